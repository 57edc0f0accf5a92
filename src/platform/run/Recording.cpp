/*
 * Writes a run as lines of text and reads such text back under strict bounds. Recorder holds input
 * lines in pending_ until frame() closes them with an F line, and folds frames that have no input
 * and the same step into one counted line. parseRecording() walks the same order of parts, gathers
 * input until the F line that owns it, and stops at the first fault. The small helpers come in
 * pairs, one writing a form and one reading it, so a change to either side needs the same change
 * in the other.
 */
#include "platform/run/Recording.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <torvane_build_id.h>

namespace tv {

namespace {

constexpr const char* kMagic = "torvane-recording";
constexpr int kVersion = 1;
// Shared by both sides: the parser refuses a longer line, and Recorder::input() drops an input
// whose line would be longer.
constexpr std::size_t kMaxLine = 4096;
constexpr float kMaxCanvas = 10000;
constexpr float kMaxAxis = 1000;
constexpr float kMaxStep = 1;  // seconds: the front ends clamp a frame to 0.1
// Bounds both the count on one F line and the sum of all frames.
constexpr long kMaxRun = 1000000000;

// Eight hex digits, zeros in front included, because floatOf() takes no other length: 1.0 is
// written as 3f800000.
std::string bitsOf(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", bits);
    return buf;
}

// Reads what bitsOf() writes. Bits that spell infinity or a NaN, such as 7f800000, are refused, so
// later range checks can compare plain numbers.
bool floatOf(std::string_view s, float& out) {
    if (s.size() != 8) return false;
    std::uint32_t bits = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), bits, 16);
    // The digits must reach the end of the word; a valid start followed by other characters is not
    // enough.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    std::memcpy(&out, &bits, sizeof out);
    return std::isfinite(out);
}

// The whole word must be a number between lo and hi. A number outside the range has already been
// stored in `out` when this returns false, so a caller must not use `out` after a failure.
template <class T>
bool intOf(std::string_view s, T lo, T hi, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= lo && out <= hi;
}

// A name is printable and has no blank: keys, axes, scenes, store keys.
bool isName(std::string_view s) {
    // The parser tests the word as it stands in the file, so the 256 bytes count the escaped form,
    // where one blank takes three.
    if (s.empty() || s.size() > 256) return false;
    for (unsigned char c : s)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

// Text values: every byte outside printable ASCII, and '%', as %XX.
std::string escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        // Blanks are escaped so that a value stays one word, and '%' so that reading back is
        // unambiguous: "a b%" becomes "a%20b%25". The loop's unsigned char keeps bytes from 0x80
        // up from turning negative, which would spoil both the test and the two digits.
        if (c <= 0x20 || c >= 0x7f || c == '%') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool unescaped(std::string_view s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        unsigned v = 0;
        // Two digits must follow the '%'. For "%2" at the very end, i + 3 is one past the size and
        // the text is refused.
        if (i + 3 > s.size()) return false;
        auto r = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
        if (r.ec != std::errc() || r.ptr != s.data() + i + 3) return false;
        out += static_cast<char>(v);
        // Steps over the two digits; the loop's own step passes the '%'.
        i += 2;
    }
    return true;
}

// The letters must match those in pointerOf(). A kind other than Down or Move is written as "u".
const char* pointerName(PointerEvent::Kind k) {
    return k == PointerEvent::Kind::Down ? "d" : k == PointerEvent::Kind::Move ? "m" : "u";
}

bool pointerOf(std::string_view s, PointerEvent::Kind& k) {
    if (s == "d")
        k = PointerEvent::Kind::Down;
    else if (s == "m")
        k = PointerEvent::Kind::Move;
    else if (s == "u")
        k = PointerEvent::Kind::Up;
    else
        return false;
    return true;
}

// Splits at blanks, and several blanks in a row count as one. The words are views into `line`, so
// they are good only while the text behind it lives.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        if (j > i) w.push_back(line.substr(i, j - i));
        i = j;
    }
    return w;
}

// Reads one input line of the frames part into `in`; "" or why it is wrong.
std::string readInput(const std::vector<std::string_view>& w, RecordedInput& in) {
    using K = RecordedInput::Kind;
    // The caller has to pass at least one word; parseRecording() refuses empty lines before it
    // gets here.
    const std::string_view tag = w[0];
    auto count = [&](std::size_t n) { return w.size() == n; };
    if (tag == "k" || tag == "b") {
        in.kind = tag == "k" ? K::Key : K::Button;
        // The name is tested while still escaped, since isName() would refuse a blank that the
        // escape rightly carries.
        if (!count(3) || !isName(w[1]) || (w[2] != "0" && w[2] != "1") || !unescaped(w[1], in.name))
            return "a key or button needs a name and 0 or 1";
        in.down = w[2] == "1";
    } else if (tag == "m" || tag == "f") {
        in.kind = tag == "m" ? K::Mouse : K::Finger;
        // Where the pointer's kind stands: word 1 for the mouse, word 2 for a finger, whose id
        // comes first.
        const std::size_t at = tag == "m" ? 1 : 2;
        if (!count(at + 3)) return "a pointer needs its kind and position";
        if (tag == "f" && !intOf<std::int64_t>(w[1], INT64_MIN, INT64_MAX, in.finger))
            return "a finger needs a whole-number id";
        if (!pointerOf(w[at], in.pointer)) return "a pointer's kind is d, m or u";
        if (!floatOf(w[at + 1], in.x) || !floatOf(w[at + 2], in.y) ||
            std::fabs(in.x) > kMaxCanvas || std::fabs(in.y) > kMaxCanvas)
            return "a pointer's position is two finite floats within 10000 canvas pixels";
    } else if (tag == "a") {
        in.kind = K::Axis;
        if (!count(3) || !isName(w[1]) || !unescaped(w[1], in.name) || !floatOf(w[2], in.x) ||
            std::fabs(in.x) > kMaxAxis)
            return "an axis needs a name and a finite value within 1000";
    } else if (tag == "s") {
        in.kind = K::Screen;
        if (!count(4) || !intOf(w[1], 1, 16384, in.width) || !intOf(w[2], 1, 16384, in.height) ||
            (w[3] != "0" && w[3] != "1"))
            return "a screen needs a width and height from 1 to 16384 and 0 or 1";
        in.down = w[3] == "1";
    } else if (tag == "L") {
        in.kind = K::FocusLost;
        if (!count(1)) return "a lost focus takes nothing after it";
    } else if (tag == "S") {
        in.kind = K::Script;
        if (w.size() < 3 || !intOf(w[1], 0, INT32_MAX, in.line))
            return "a scripted action needs its line and its words";
        for (std::size_t i = 2; i < w.size(); ++i) {
            std::string word;
            if (!unescaped(w[i], word)) return "a scripted action has a broken %-escape";
            in.name += (i > 2 ? " " : "") + word;
        }
    } else if (tag == "R") {
        in.kind = K::Report;
        // A report that could not be saved went nowhere: "R" alone.
        if (w.size() > 2 || (count(2) && !unescaped(w[1], in.name)))
            return "a report takes the place it went";
    } else {
        return "unknown record '" + escaped(std::string(tag)) + "'";
    }
    return {};
}

}  // namespace

// One entry can stand for many frames, so this differs from frames.size(): entries with counts 1,
// 300 and 1 make 302.
long Recording::frameCount() const {
    long n = 0;
    for (const RecordedFrame& f : frames) n += f.count;
    return n;
}

std::string buildId() {
    return TORVANE_BUILD_ID;
}

// Clears `out` first and fills it as it goes, so after a failure it may hold the part read before
// the fault. Callers must look at the result before using it.
bool parseRecording(const std::string& text, Recording& out, std::string& error) {
    out = {};
    std::size_t offset = 0;
    int lineNo = 0;
    // Takes offset and lineNo by reference, so the message names the line being read at that
    // moment; offset is where that line starts.
    auto fail = [&](const std::string& why) {
        error =
            "offset " + std::to_string(offset) + " (line " + std::to_string(lineNo) + "): " + why;
        return false;
    };
    if (text.size() > kMaxRecordingBytes)
        return fail("the file is larger than " + std::to_string(kMaxRecordingBytes) + " bytes");
    // The parts only move forward, and each accepts just its own kinds of line, so a missing or
    // misplaced header line is an error at the place where it shows.
    enum class Part { Magic, Build, Scene, Store, Frames, Done } part = Part::Magic;
    // Collects input lines until an F line closes the frame.
    RecordedFrame frame;
    long ended = -1;
    long frameCount = 0;
    while (offset < text.size()) {
        const std::size_t nl = text.find('\n', offset);
        // Each line, the last included, must end in a newline. Without this a file cut in the
        // middle of a number could read as a shorter, valid one.
        if (nl == std::string::npos) {
            ++lineNo;
            return fail("the last line has no end: the file was cut short");
        }
        const std::string_view line(text.data() + offset, nl - offset);
        ++lineNo;
        if (line.size() > kMaxLine) return fail("a line longer than 4096 bytes");
        // Runs before notes are skipped, so a note must be free of control bytes too, tabs and
        // carriage returns among them.
        for (unsigned char c : line)
            if (c < 0x20 || c == 0x7f) return fail("a control byte in a line");
        // Notes (a problem report's log) stand anywhere after the first line.
        if (part != Part::Magic && line.starts_with('#')) {
            offset = nl + 1;
            continue;
        }
        const auto w = words(line);
        if (w.empty()) return fail("an empty line");
        switch (part) {
            case Part::Magic: {
                int version = 0;
                if (w.size() != 2 || w[0] != kMagic)
                    return fail("not a recording (it starts without 'torvane-recording')");
                // Only the current format passes, older numbers included; there is no conversion.
                if (!intOf(w[1], 1, 1 << 20, version) || version != kVersion)
                    return fail("a recording of format " + escaped(std::string(w[1])) +
                                "; this build reads format " + std::to_string(kVersion));
                part = Part::Build;
                break;
            }
            case Part::Build:
                if (w.size() != 2 || w[0] != "build" || !isName(w[1]))
                    return fail("expected 'build ID'");
                out.build = w[1];
                part = Part::Scene;
                break;
            case Part::Scene:
                if (w.size() != 2 || w[0] != "scene" || !isName(w[1]))
                    return fail("expected 'scene NAME'");
                out.scene = w[1];
                part = Part::Store;
                break;
            case Part::Store:
                if (w[0] == "frames" && w.size() == 1) {
                    // A text key may stand without a value: an empty text is written as nothing
                    // after the key, which words() sees as two words.
                    part = Part::Frames;
                } else if ((w[0] == "i" || w[0] == "t") && (w.size() == 3 || w.size() == 2) &&
                           isName(w[1])) {
                    // This `text` hides the parameter of the same name. The words still point into
                    // the parameter, so the value can be read into it without harm.
                    std::string key, text;
                    std::int32_t v = 0;
                    if (!unescaped(w[1], key)) return fail("a stored key has a broken %-escape");
                    if (w[0] == "i") {
                        if (w.size() != 3 || !intOf<std::int32_t>(w[2], INT32_MIN, INT32_MAX, v))
                            return fail("a stored number is a 32-bit integer");
                        out.store.emplace_back(key, v);
                    } else {
                        if (w.size() == 3 && !unescaped(w[2], text))
                            return fail("a stored text has a broken %-escape");
                        out.store.emplace_back(key, text);
                    }
                } else {
                    return fail("expected a stored key (i KEY N, t KEY TEXT) or 'frames'");
                }
                break;
            case Part::Frames:
                if (w[0] == "F") {
                    long n = 1;
                    if (w.size() < 2 || w.size() > 3 || !floatOf(w[1], frame.dt) || frame.dt < 0 ||
                        frame.dt > kMaxStep || (w.size() == 3 && !intOf(w[2], 1L, kMaxRun, n)))
                        return fail("a frame needs a step from 0 to 1 s and a count");
                    // The inputs belong to one exact frame, and a count above 1 would leave open
                    // which one.
                    if (n > 1 && !frame.inputs.empty())
                        return fail("a run of frames cannot carry input");
                    // Each side is at most 1000000000, so the sum is at most 2000000000 and fits
                    // even a 32-bit long.
                    if (frameCount + n > kMaxRun) return fail("more than 1000000000 frames in all");
                    frame.count = n;
                    out.frames.push_back(std::move(frame));
                    frameCount += n;
                    // The frame was moved from, so it is set afresh before the next input line is
                    // added to it.
                    frame = {};
                } else if (w[0] == "end") {
                    if (w.size() != 2 || !intOf(w[1], 0L, kMaxRun, ended))
                        return fail("expected 'end FRAMES'");
                    // Input with no F line after it would never be played.
                    if (!frame.inputs.empty()) return fail("input after the last frame");
                    // Catches whole lines lost from the middle, which leave each remaining line
                    // valid: "F DT" and "F DT 3" need "end 4".
                    if (ended != frameCount)
                        return fail("the end says " + std::to_string(ended) +
                                    " frames, the file has " + std::to_string(frameCount));
                    part = Part::Done;
                } else {
                    RecordedInput in;
                    if (std::string why = readInput(w, in); !why.empty()) return fail(why);
                    frame.inputs.push_back(std::move(in));
                }
                break;
            case Part::Done:
                return fail("a line after the end");
        }
        offset = nl + 1;
    }
    ++lineNo;
    // The text may stop neatly after a newline and still lack its end; an empty text fails here as
    // well.
    if (part != Part::Done) return fail("the file ends before its 'end' line: it was cut short");
    return true;
}

void Recorder::start(
    const std::string& scene,
    const std::vector<std::pair<std::string, std::variant<std::int32_t, std::string>>>& store) {
    // Resets all state, so one Recorder can start again. Input and frames that come before start()
    // are dropped, because on_ is still false.
    on_ = true;
    full_ = false;
    frames_ = 0;
    runLength_ = 0;
    pending_.clear();
    text_.assign(kMagic);
    text_.append(" ").append(std::to_string(kVersion)).append("\n");
    text_.append("build ").append(buildId()).append("\n");
    text_.append("scene ").append(scene).append("\n");
    for (const auto& [key, value] : store) {
        const std::string name = escaped(key);
        if (name.empty() || name.size() > 256) continue;  // no game writes such a key
        if (auto* i = std::get_if<std::int32_t>(&value))
            text_ += "i " + name + " " + std::to_string(*i) + "\n";
        else
            text_ += "t " + name + " " + escaped(std::get<std::string>(value)) + "\n";
    }
    text_ += "frames\n";
}

// Only queues the line. It reaches the file when frame() closes the frame it belongs to.
void Recorder::input(const RecordedInput& in) {
    if (!on_) return;
    using K = RecordedInput::Kind;
    std::string line;
    switch (in.kind) {
        case K::Key:
            line = "k " + escaped(in.name) + (in.down ? " 1" : " 0");
            break;
        case K::Button:
            line = "b " + escaped(in.name) + (in.down ? " 1" : " 0");
            break;
        case K::Mouse:
            line = std::string("m ") + pointerName(in.pointer) + " " + bitsOf(in.x) + " " +
                   bitsOf(in.y);
            break;
        case K::Finger:
            line = "f " + std::to_string(in.finger) + " " + pointerName(in.pointer) + " " +
                   bitsOf(in.x) + " " + bitsOf(in.y);
            break;
        case K::Axis:
            line = "a " + escaped(in.name) + " " + bitsOf(in.x);
            break;
        case K::Screen:
            line = "s " + std::to_string(in.width) + " " + std::to_string(in.height) +
                   (in.down ? " 1" : " 0");
            break;
        case K::FocusLost:
            line = "L";
            break;
        case K::Report:
            line = in.name.empty() ? "R" : "R " + escaped(in.name);
            break;
        case K::Script: {
            // Words of the action, each escaped (a script's words hold no blank).
            line = "S " + std::to_string(in.line);
            std::size_t i = 0;
            // Blanks separate the words here and must stay plain, so each word is escaped on its
            // own; escaping the whole name would make it one word.
            while (i < in.name.size()) {
                std::size_t j = in.name.find(' ', i);
                if (j == std::string::npos) j = in.name.size();
                if (j > i) line += " " + escaped(in.name.substr(i, j - i));
                i = j + 1;
            }
            break;
        }
    }
    // One line that the parser refuses would make the whole file unreadable, so an overlong one,
    // or a key, button, axis or script action with no name, is left out.
    if (line.size() > kMaxLine ||
        (in.kind != K::FocusLost && in.kind != K::Screen && in.kind != K::Mouse &&
         in.kind != K::Finger && in.kind != K::Report && in.name.empty()))
        return;
    pending_ += line + "\n";
}

// Writes the open run as one line and closes it. The count is left out for a single frame, which
// the parser reads as 1.
void Recorder::flushRun() {
    if (runLength_ == 0) return;
    float dt;
    std::memcpy(&dt, &runBits_, sizeof dt);
    text_ += "F " + bitsOf(dt) + (runLength_ > 1 ? " " + std::to_string(runLength_) : "") + "\n";
    runLength_ = 0;
}

// Three frames of 0.1 s with no input, then one with a key, become "F 3dcccccd 3", the key's line
// and "F 3dcccccd". Call it once for each engine frame, after that frame's input.
void Recorder::frame(float dt) {
    if (!on_) return;
    std::uint32_t bits;
    std::memcpy(&bits, &dt, sizeof bits);
    // Compares bits, not float values, so that only exactly equal steps share a line and a replay
    // gets each step back unchanged.
    if (pending_.empty() && runLength_ > 0 && bits == runBits_) {
        ++runLength_;
        ++frames_;
        return;
    }
    // Room for this frame and the closing line, or the recording stops here.
    if (text_.size() + pending_.size() + 64 > kMaxRecordingBytes) {
        on_ = false;
        full_ = true;
        pending_.clear();
        return;
    }
    // The open run happened before this frame, so it must be written before the frame's input.
    flushRun();
    if (pending_.empty()) {
        runBits_ = bits;
        runLength_ = 1;
    } else {
        text_ += pending_;
        pending_.clear();
        text_ += "F " + bitsOf(dt) + "\n";
    }
    ++frames_;
}

// Works on a copy and leaves the open run open, so it can be called in the middle of a run. Input
// still pending is left out, because the parser refuses input after the last frame.
std::string Recorder::text() const {
    std::string out = text_;
    if (runLength_ > 0) {
        float dt;
        std::memcpy(&dt, &runBits_, sizeof dt);
        out += "F " + bitsOf(dt) + (runLength_ > 1 ? " " + std::to_string(runLength_) : "") + "\n";
    }
    out += "end " + std::to_string(frames_) + "\n";
    return out;
}

}  // namespace tv
