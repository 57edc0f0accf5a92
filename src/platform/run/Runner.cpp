/*
 * Drives one run of the engine, live or from a recording, and turns failures into exit statuses.
 * check() validates options and files, prepare() fills the store and loads the first scene, step()
 * runs one frame at a time, and finish() writes the outputs; runHeadless() calls them in that
 * order. Live input, script actions and reports pass through recorder_ on their way, and a replay
 * feeds the same things back from replay_. Most decisions hang on replaying_, which is set while
 * checking, so the later stages depend on check() having run.
 */
#include "platform/run/Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/ContentCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"
#include "platform/core/FileText.h"
#include "platform/sound/Audio.h"
#include "platform/store/Store.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

namespace tv {

Runner::Runner(Engine& engine, RunOptions options)
    : engine_(engine), options_(std::move(options)), input_(engine) {
    input_.record(&recorder_);
    // A failure is told on standard error, not in the game's log: a replay
    // of the run writes nothing, and its log must be the run's.
    reportWriter = [](const std::string& name, const std::string& text) -> std::string {
        namespace fs = std::filesystem;
        const fs::path dir = fs::path(defaultStorePath()).parent_path();
        // A failure to make the folder is not handled here: opening the file then fails as well,
        // and that is reported below.
        std::error_code ec;
        fs::create_directories(dir, ec);
        const fs::path path = dir / name;
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << text;
        // Closing before the test brings out errors that show only when buffered data is written,
        // such as a full disk.
        f.close();
        if (!f) {
            std::cerr << "torvane: cannot write the problem report " << path.string() << "\n";
            return {};
        }
        return path.string();
    };
}

// Splits at the first '=', so a value may hold more of them. Level3=5 is a number and Name="Ann" a
// text; the quotes stay in out.second, because they tell prepare() which kind it is.
bool Runner::parseSet(const std::string& text, std::pair<std::string, std::string>& out,
                      std::string& error) {
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "--set needs KEY=VALUE, got '" + text + "'";
        return false;
    }
    out.first = text.substr(0, eq);
    out.second = text.substr(eq + 1);
    for (unsigned char c : out.first) {
        if (c <= 0x20 || c == 0x7f) {
            error = "--set: the key in '" + text +
                    "' holds a blank or control character (keys are names like Level3)";
            return false;
        }
    }
    const std::string& v = out.second;
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return true;
    try {
        size_t used = 0;
        long long n = std::stoll(v, &used);
        // stoll stops quietly at the first odd character, so "12x" is caught by comparing lengths.
        // 2147483648 is one too large. The throw joins stoll's own exceptions in the handler
        // below.
        if (used != v.size() || n < INT32_MIN || n > INT32_MAX) throw std::out_of_range("");
    } catch (...) {
        error = "--set " + out.first + ": '" + v +
                "' is not a 32-bit integer (put a text in double quotes)";
        return false;
    }
    return true;
}

// Returns an empty text when the options are good. For seconds and frames, -1 means not given and
// passes.
std::string Runner::checkOptions(const RunOptions& o) {
    if (!std::isfinite(o.fps) || o.fps < kMinFps || o.fps > kMaxFps)
        return "--fps must be a number from 1 to 1000";
    // Written as "not inside the range" so that a NaN, for which each comparison is false, is
    // refused too.
    if (o.seconds != -1 && !(o.seconds >= 0 && o.seconds <= kMaxSeconds))
        return "--seconds must be a number from 0 to 1000000";
    if (o.frames != -1 && (o.frames < 0 || o.frames > kMaxFrames))
        return "--frames must be a whole number from 0 to 1000000000";
    for (const auto& [key, value] : o.sets) {
        std::pair<std::string, std::string> kv;
        std::string error;
        if (!parseSet(key + "=" + value, kv, error) || kv.first != key) return error;
    }
    return {};
}

// A recording's own scene comes first, then the option, then the manifest. The answer depends on
// replaying_, so ask only after the recording has been read.
std::string Runner::firstScene() const {
    if (replaying_) return replay_.scene;
    return options_.scene.empty() ? engine_.manifest().firstScene : options_.scene;
}

// Returns 0 or the exit status 2. A caller may check early: once it has passed, prepare() calls it
// again at no cost and the files are not read twice.
int Runner::check() {
    if (checked_) return 0;
    if (std::string error = checkOptions(options_); !error.empty()) {
        std::cerr << "torvane: " << error << "\n";
        return 2;
    }
    if (!options_.scriptFile.empty()) {
        std::string text, error;
        if (readFileBounded(options_.scriptFile, kMaxScriptBytes, text, error) != FileRead::ok) {
            std::cerr << "torvane: script: " << error << "\n";
            return 2;
        }
        // An earlier call that failed may have left actions here.
        script_.clear();
        if (!parseScript(text, script_, error)) {
            std::cerr << "torvane: " << options_.scriptFile << ": " << error << "\n";
            return 2;
        }
    }
    if (!options_.replayFile.empty()) {
        // Must come before firstScene() is asked below, since this sets replaying_ and the
        // recorded scene.
        if (int rc = readReplay(); rc != 0) return rc;
    }
    std::error_code ec;
    if (!options_.dumpSceneFile.empty() &&
        std::filesystem::is_directory(options_.dumpSceneFile, ec)) {
        std::cerr << "torvane: --dump-scene " << options_.dumpSceneFile
                  << " is a folder, not a file\n";
        return 2;
    }
    if (!options_.scene.empty() && !engine_.sceneExists(options_.scene)) {
        std::cerr << "torvane: --scene: unknown scene '" << options_.scene << "' (no file "
                  << engine_.options().contentDir << "/scenes/" << options_.scene << ".json)\n";
        return 2;
    }
    if (firstScene().empty()) {
        std::cerr << "torvane: no scene to start: " << engine_.options().contentDir
                  << "/game.json names no firstScene\n";
        return 2;
    }
    // Every scene, template and clip is checked before anything is written.
    std::vector<std::string> errors;
    if (!checkAllContent(engine_, errors)) {
        std::cerr << "torvane: broken content:\n";
        for (auto& e : errors) std::cerr << "  " << e << "\n";
        return 2;
    }
    // A frame count wins over seconds. Headless steps are all the same length, so seconds become
    // frames there: 2.5 s at 60 fps is 150. A window's steps vary, so its limit stays in seconds.
    if (options_.frames >= 0)
        frameLimit_ = options_.frames;
    else if (options_.seconds >= 0 && options_.headless)
        frameLimit_ = std::lround(options_.seconds * options_.fps);
    else if (options_.seconds >= 0)
        timeLimit_ = options_.seconds;
    checked_ = true;
    return 0;
}

// Loads and checks the recording, and returns 0 or 2. replaying_ is set only at the end, so a
// refused file never counts as a replay.
int Runner::readReplay() {
    const std::string& file = options_.replayFile;
    if (!options_.scriptFile.empty() || !options_.sets.empty() || !options_.scene.empty()) {
        std::cerr << "torvane: --replay plays a recording as it was: it takes no --script, "
                     "--set or --scene\n";
        return 2;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        std::cerr << "torvane: recording " << file << " is a folder, not a file\n";
        return 2;
    }
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        std::cerr << "torvane: cannot read recording " << file << "\n";
        return 2;
    }
    // Read at most one byte past the bound, so /dev/zero or a huge file is
    // refused without being read whole.
    std::string text(kMaxRecordingBytes + 1, '\0');
    // Reaching the end of the file early is the normal case and sets the stream's fail flag, so
    // only bad() counts as an error and gcount() gives the true length.
    f.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(f.gcount()));
    if (f.bad()) {
        std::cerr << "torvane: cannot read recording " << file << "\n";
        return 2;
    }
    std::string error;
    if (!parseRecording(text, replay_, error)) {
        std::cerr << "torvane: recording " << file << ": " << error << "\n";
        return 2;
    }
    // The same input leads to the same state only in the same code, so another build is refused
    // even if the file reads well.
    if (replay_.build != buildId()) {
        std::cerr << "torvane: recording " << file << " was made by build " << replay_.build
                  << "; this is build " << buildId()
                  << ": a replay needs the build that recorded it\n";
        return 2;
    }
    replaying_ = true;
    replayTotal_ = replay_.frameCount();
    for (const RecordedFrame& f : replay_.frames) replaySeconds_ += double(f.dt) * double(f.count);
    return 0;
}

// Called before each live frame, and queues a line only when the size or the full-screen flag
// differs from the last one recorded. The flag travels in `down`.
void Runner::recordScreen() {
    const Screen& s = engine_.screen();
    if (s.width == screenRecorded_.width && s.height == screenRecorded_.height &&
        s.fullScreen == screenRecorded_.full)
        return;
    screenRecorded_ = {s.width, s.height, s.fullScreen};
    RecordedInput in;
    in.kind = RecordedInput::Kind::Screen;
    in.width = s.width;
    in.height = s.height;
    in.down = s.fullScreen;
    recorder_.input(in);
}

// The canvas's place on the screen, when it is not the reference screen's
// or has changed: anchored UI follows it, so a replay needs it.
void Runner::recordCanvas() {
    const Screen& s = engine_.screen();
    const std::array<float, 9> now{s.viewMin.x, s.viewMin.y, s.viewMax.x, s.viewMax.y,
                                   s.safeMin.x, s.safeMin.y, s.safeMax.x, s.safeMax.y,
                                   s.pointsPerUnit};
    const std::array<float, 9> reference{0, 0, 1280, 720, 0, 0, 1280, 720, 1};
    if (now == (canvasRecorded_[8] > 0 ? canvasRecorded_ : reference)) return;
    canvasRecorded_ = now;
    RecordedInput in;
    in.kind = RecordedInput::Kind::Canvas;
    in.canvas = now;
    recorder_.input(in);
}

// Replaces the caller's step and focus flag with the recorded ones and adds the frame's scripted
// actions to `script`. The caller must first make sure that replayFrame_ is inside the list.
void Runner::applyRecordedFrame(float& dt, bool& focusLost, std::vector<ScriptAction>& script) {
    const RecordedFrame& f = replay_.frames[replayFrame_];
    dt = f.dt;
    focusLost = false;
    // A run of frames carries its input on none of them.
    if (replayInRun_ == 0) {
        for (const RecordedInput& in : f.inputs) {
            using K = RecordedInput::Kind;
            if (in.kind == K::Screen) {
                Screen& s = engine_.screen();
                s.width = in.width;
                s.height = in.height;
                s.fullScreen = in.down;
            } else if (in.kind == K::Canvas) {
                Screen& s = engine_.screen();
                const auto& c = in.canvas;
                s.viewMin = {c[0], c[1]};
                s.viewMax = {c[2], c[3]};
                s.safeMin = {c[4], c[5]};
                s.safeMax = {c[6], c[7]};
                s.pointsPerUnit = c[8];
            } else if (in.kind == K::FocusLost) {
                focusLost = true;
            } else if (in.kind == K::Script) {
                std::vector<ScriptAction> one;
                std::string error;
                // The script parser wants a time in front of the action. The 0 only fills that
                // place, as the frame that holds the action already says when it runs; the line
                // number is put back afterwards.
                if (parseScript("0 " + in.name, one, error) && one.size() == 1) {
                    one[0].line = in.line;
                    script.push_back(std::move(one[0]));
                } else
                    engine_.log().engine("replay: a scripted action that no longer reads: " +
                                         error);
            } else if (in.kind == K::Report) {
                // Kept until the engine asks for a report; the reporter set in prepare() then
                // hands these out in order.
                reportsShown_.push_back(in.name);
            } else {
                input_.replay(in);
            }
        }
    }
    // An entry with count 3 serves three calls: replayInRun_ goes 1, 2, then reaches 3, and the
    // next entry follows.
    if (++replayInRun_ >= f.count) {
        replayInRun_ = 0;
        ++replayFrame_;
    }
}

// The order matters: the store must be open before keys are written, all keys must be in before
// the recording copies them, and the hooks must be in place before the first scene loads. Returns
// 0 or an exit status.
int Runner::prepare() {
    if (int rc = check(); rc != 0) return rc;
    if (openStore) openStore();
    if (replaying_) {
        // The screen is what the recording says it was: a resolution the
        // game asks for changes it only where the recorded run's window did.
        if (!engine_.screen().apply) engine_.screen().apply = [](int, int, bool) {};
        for (const auto& [key, value] : replay_.store) {
            if (auto* i = std::get_if<std::int32_t>(&value))
                engine_.store().setInt(key, *i);
            else
                engine_.store().setText(key, std::get<std::string>(value));
        }
    }
    // These conversions check nothing themselves and rely on check(). "Ann" in quotes is stored as
    // the three letters; anything else goes through stoll.
    for (auto& [key, value] : options_.sets) {
        if (value.size() >= 2 && value.front() == '"')
            engine_.store().setText(key, value.substr(1, value.size() - 2));
        else
            engine_.store().setInt(key, static_cast<std::int32_t>(std::stoll(value)));
    }

    // Added before the first scene is loaded, so that a load reported for that scene is traced and
    // can meet --until-scene as well.
    engine_.addSceneLoadedHook([this](const std::string& name) {
        if (options_.traceScenes) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.3f", engine_.time());
            engine_.log().engine("scene " + name + " t=" + buf);
        }
        if (!options_.untilScene.empty() && name == options_.untilScene) untilHit_ = true;
    });
    const std::string first = firstScene();
    std::vector<std::string> errors;
    // The recording starts from the store as the run found it, with the
    // --set keys written.
    std::vector<std::pair<std::string, std::variant<std::int32_t, std::string>>> stored;
    for (auto& e : engine_.store().all()) stored.emplace_back(e.key, e.value);
    // Starts before the scene loads, because the recorder drops input while it is off and a report
    // could come during loading.
    recorder_.start(first, stored);
    // The engine keeps a function that uses this Runner, so the Runner must live as long as the
    // engine may ask for a report.
    engine_.problemReporter = [this] {
        RecordedInput in;
        in.kind = RecordedInput::Kind::Report;
        if (replaying_) {
            // What the recorded run was told; the replay writes nothing.
            if (reportsShown_.empty()) return std::string();
            in.name = reportsShown_.front();
            reportsShown_.erase(reportsShown_.begin());
            return in.name;
        }
        // The file is written first and the event queued after it, so a report does not contain
        // the line about itself.
        in.name = writeReport();
        recorder_.input(in);
        return in.name;
    };
    if (!engine_.loadSceneNow(first, &errors)) {
        std::cerr << "torvane: cannot start scene '" << first << "':\n";
        for (auto& e : errors) std::cerr << "  " << e << "\n";
        return 2;
    }
    // The wanted scene was the first one: step() will return false at once and no frame runs.
    if (untilHit_) stop_ = true;
    return 0;
}

// A window's frames are as long as the machine makes them (up to a tenth
// of a second each): counting them would run a loaded machine's game many
// times longer than asked, past what a test meant to look at.
bool Runner::limitReached() const {
    if (frameLimit_ >= 0 && frames_ >= frameLimit_) return true;
    // The millionth of a second absorbs rounding in the summed time, which could otherwise cost
    // one extra frame.
    return timeLimit_ >= 0 && engine_.unscaledTime() >= timeLimit_ - 1e-6;
}

// Writes at most one line a frame, however many tenths it crossed: with the next mark at 0.1 and
// the time at 0.35, one line appears and the mark moves on to 0.4.
void Runner::traceClock() {
    if (!options_.traceClock || engine_.unscaledTime() < nextClock_ - 1e-6) return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "clock t=%.3f", engine_.unscaledTime());
    engine_.log().engine(buf);
    while (nextClock_ <= engine_.unscaledTime() + 1e-6) nextClock_ += 0.1;
}

// Runs one frame and tells whether another may follow. In a replay both arguments are overwritten
// from the recording. Input goes in first, then scripted actions, then the engine's frame, and
// only then the recorder's; a replay repeats that order, so a change here must hold for both.
bool Runner::step(float dt, bool focusLost) {
    if (stop_ || engine_.quitRequested()) return false;
    if (limitReached()) return false;
    std::vector<ScriptAction> due;
    if (replaying_) {
        // The recording is used up, which ends a replay even without a limit.
        if (replayFrame_ >= replay_.frames.size()) return false;
        applyRecordedFrame(dt, focusLost, due);
    } else {
        recordScreen();
        recordCanvas();
        if (focusLost) {
            RecordedInput in;
            in.kind = RecordedInput::Kind::FocusLost;
            recorder_.input(in);
        }
    }
    if (focusLost) input_.releaseAll();
    input_.flush();
    if (focusLost) engine_.focusLost();
    if (!replaying_) {
        // An action runs in the frame that reaches its time: at 0.9 with a step of 0.1, one set
        // for 1.0 is due now. The loop stops at the first later action, so script_ has to be in
        // order of time.
        const double frameEnd = engine_.unscaledTime() + dt;
        while (nextAction_ < script_.size() && script_[nextAction_].time <= frameEnd + 1e-9)
            due.push_back(script_[nextAction_++]);
    }
    std::vector<std::string> keys;
    for (const ScriptAction& a : due) {
        if (!replaying_) {
            // Queued before the action is applied, so that an action which ends the run is in the
            // recording too.
            RecordedInput in;
            in.kind = RecordedInput::Kind::Script;
            in.name = a.verb;
            in.line = a.line;
            for (const std::string& arg : a.args) in.name += " " + arg;
            recorder_.input(in);
        }
        // A scripted key is held for this one frame; the names are kept so that it can be released
        // after the frame.
        if (a.verb == "key") keys.push_back(a.args[0]);
        if (!applyAction(engine_, a)) {
            // Without a closing frame the action would stay pending and be missing from the file,
            // as text() writes only closed frames.
            recorder_.frame(0);  // the quit ends the run here, as it does on replay
            stop_ = true;
            return false;
        }
    }
    engine_.frame(dt);
    // Comes after the engine's frame so that a report made during it is still stored as that
    // frame's input.
    recorder_.frame(dt);
    if (recorder_.full() && !fullNoted_) {
        // The recorder stays full, so this flag keeps the message to a single line.
        fullNoted_ = true;
        engine_.log().engine("recording: full at frame " + std::to_string(recorder_.frames()) +
                             "; the rest of the run is not recorded");
    }
    for (auto& k : keys) engine_.input().releaseKey(k);
    ++frames_;
    traceClock();
    if (untilHit_) stop_ = true;
    return !stop_ && !engine_.quitRequested() && !limitReached();
}

// Returns 0, or 2 at the first file that cannot be written; what comes after that file is then
// skipped.
int Runner::finish() {
    if (options_.dumpStore) std::cout << dumpStore(engine_) << std::flush;
    if (!options_.recordFile.empty()) {
        // Written beside, then moved over, so a run that dies mid-write
        // leaves no half file under the name.
        const std::string tmp = options_.recordFile + ".part";
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << recorder_.text();
        f.close();
        std::error_code ec;
        // The move happens only if writing went well, and the comma hands its error code to the
        // test. Either failure removes the partial file and leaves an earlier recording under the
        // name as it was.
        if (!f || (std::filesystem::rename(tmp, options_.recordFile, ec), ec)) {
            std::filesystem::remove(tmp, ec);
            std::cerr << "torvane: cannot write recording " << options_.recordFile << "\n";
            return 2;
        }
    }
    if (!options_.dumpSceneFile.empty()) {
        std::ofstream f(options_.dumpSceneFile);
        f << dumpScene(engine_);
        if (!f) {
            std::cerr << "torvane: cannot write " << options_.dumpSceneFile << "\n";
            return 2;
        }
    }
    return 0;
}

// Steps with a fixed 1/fps, which a replay replaces with its own steps. Errors from prepare() are
// returned without calling finish().
int Runner::runHeadless() {
    if (int rc = prepare(); rc != 0) return rc;
    if (frameLimit_ < 0 && options_.untilScene.empty() && script_.empty() && !replaying_)
        engine_.log().engine("running until quit (use --seconds or --frames to stop)");
    float dt = 1.0f / options_.fps;
    while (step(dt)) {
    }
    return finish();
}

// A whole recording followed by notes. The parser accepts notes even after the end line, so a
// report can be replayed as it is while it stays within kMaxRecordingBytes.
std::string Runner::reportText() const {
    std::string out = recorder_.text();
    out += "# problem report: build " + buildId() + ", scene " + engine_.activeSceneName() +
           ", frame " + std::to_string(engine_.frameCount()) + "\n";
    out += "# the log's last lines:\n";
    for (const std::string& line : engine_.log().recent()) {
        std::string shown;
        // The parser refuses control bytes in notes too, so a tab in the log becomes '?'.
        for (unsigned char c : line) shown += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
        // With the two characters in front, 4000 bytes stay under the parser's limit of 4096 a
        // line.
        out += "# " + shown.substr(0, 4000) + "\n";
    }
    return out;
}

// Returns what the writer says, or an empty text when there is no writer. Frame 1234 gives
// torvane-report-00001234.txt.
std::string Runner::writeReport() {
    if (!reportWriter) return {};
    // Named by the frame, not the clock: a replay of the run names it alike.
    char name[64];
    std::snprintf(name, sizeof name, "torvane-report-%08ld.txt", engine_.frameCount());
    return reportWriter(name, reportText());
}

// One KEY=VALUE line for each entry, in the store's order. Only texts are quoted, so the number 5
// and the text "5" can be told apart; quotes inside a text are not escaped.
std::string Runner::dumpStore(Engine& engine) {
    std::string out;
    for (auto& e : engine.store().all()) {
        out += e.key + "=";
        if (auto* i = std::get_if<std::int32_t>(&e.value))
            out += std::to_string(*i);
        else
            out += "\"" + std::get<std::string>(e.value) + "\"";
        out += "\n";
    }
    return out;
}

// Gives the scene's state as JSON indented by two. Keys such as text, sliderValue and fillAmount
// appear only on objects that have the component, so a reader must allow for their absence.
std::string Runner::dumpScene(Engine& engine) {
    auto v3 = [](Vec3 v) { return Json::array({v.x, v.y, v.z}); };
    Json objects = Json::array();
    engine.forEachObject([&](Object& o) {
        if (o.isDestroyed()) return;
        Json j;
        j["path"] = o.path();
        j["name"] = o.name();
        j["tag"] = o.tag();
        Json comps = Json::array();
        for (auto& c : o.components()) comps.push_back(c->className());
        j["components"] = comps;
        j["activeSelf"] = o.activeSelf();
        j["activeInHierarchy"] = o.activeInHierarchy();
        j["position"] = v3(o.position());
        j["rotation"] = v3(o.eulerAngles());
        j["localPosition"] = v3(o.localPosition());
        j["localScale"] = v3(o.localScale());
        if (auto* t = o.get<Text>()) j["text"] = t->text;
        if (auto* s = o.get<Slider>()) j["sliderValue"] = s->value;
        if (auto* i = o.get<Image>()) {
            j["fillAmount"] = i->fillAmount;
            j["opacity"] = i->color.a;
        }
        objects.push_back(std::move(j));
    });
    Json scene;
    scene["scene"] = engine.activeSceneName();
    scene["time"] = engine.time();
    scene["timeScale"] = engine.timeScale();
    scene["volume"] = engine.audio().volume();
    scene["music"] = engine.audio().music();
    // Starts as an object on purpose: a JSON value with nothing in it would be written as null
    // instead of {}.
    Json played = Json::object();
    for (auto& [name, n] : engine.audio().playCounts()) played[name] = n;
    scene["soundsPlayed"] = played;
    Json looping = Json::array();
    for (auto& [name, loop] : engine.audio().loops())
        if (loop.gain > 0) looping.push_back(name);
    scene["loopsPlaying"] = looping;
    Screen& s = engine.screen();
    scene["screen"] = {{"width", s.width},
                       {"height", s.height},
                       {"fullScreen", s.fullScreen},
                       {"requestedWidth", s.requestedWidth},
                       {"requestedHeight", s.requestedHeight},
                       {"requestedFullScreen", s.requestedFullScreen}};
    // The render block is left out while quality is 0.
    if (s.quality != 0) {
        const float* c = s.shadowCentre;
        scene["render"] = {{"quality", s.quality},
                           {"shadowSize", s.shadowSize},
                           {"shadowCentre", {c[0], c[1], c[2]}},
                           {"shadowHalfExtent", s.shadowHalfExtent}};
    }
    scene["objects"] = std::move(objects);
    return scene.dump(2) + "\n";
}

}  // namespace tv
