/*
 * Turns the text of an input script into a time-ordered list of actions and carries out one action
 * at a time on the engine. parseScript checks each line's time, verb and argument count, then
 * readArgs checks the arguments and stores the numeric ones in typed fields. applyAction relies on
 * those checks and does not repeat them. It never looks at an action's time, so choosing when an
 * action is due is left to its caller.
 */
#include "platform/run/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/ui/Input.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {

// A number in [lo, hi]: nan, inf and anything out of range are refused.
bool toNumber(const std::string& s, double lo, double hi, double& v) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, v);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "1.5s" instead of reading it as 1.5.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(v) && v >= lo && v <= hi;
}

// The same whole-word rule for integers: "3.0" is refused because reading stops at the dot.
bool toInt(const std::string& s, int lo, int hi, int& v) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, v);
    return r.ec == std::errc() && r.ptr == end && v >= lo && v <= hi;
}

// The messages in readArgs and parseScript spell these limits out as text, so a changed limit
// needs its message changed too.
constexpr double kMaxTime = 1e6;
constexpr double kMaxAxis = 1000;
constexpr int kMaxTouchId = 9999;
constexpr double kMaxCanvas = 10000;

struct Verb {
    const char* name;
    int args;
};
// The number is the exact count of words after the verb. A verb added here also needs a branch in
// applyAction, or it would parse and then do nothing, and one in readArgs if its arguments need
// checking.
const Verb kVerbs[] = {{"press", 1},  {"down", 1},  {"up", 1},   {"key", 1}, {"axis", 2},
                       {"button", 2}, {"touch", 4}, {"call", 1}, {"quit", 0}};

// Reads the arguments into their typed fields; "" or why they are wrong.
std::string readArgs(ScriptAction& a) {
    // Indexing args needs no size test because parseScript has already matched the count against
    // kVerbs.
    if (a.verb == "axis") {
        double v;
        if (!toNumber(a.args[1], -kMaxAxis, kMaxAxis, v))
            return "axis value must be a number from -1000 to 1000";
        a.value = static_cast<float>(v);
    } else if (a.verb == "button") {
        if (a.args[1] != "0" && a.args[1] != "1") return "button state must be 0 or 1";
        a.value = a.args[1] == "1" ? 1.0f : 0.0f;
    } else if (a.verb == "touch") {
        double x, y;
        if (!toInt(a.args[0], 0, kMaxTouchId, a.touchId))
            return "touch id must be an integer from 0 to 9999";
        if (a.args[1] == "down") {
            a.touchPhase = 0;
        } else if (a.args[1] == "move") {
            a.touchPhase = 1;
        } else if (a.args[1] == "up") {
            a.touchPhase = 2;
        } else {
            return "touch phase must be down, move or up";
        }
        if (!toNumber(a.args[2], -kMaxCanvas, kMaxCanvas, x) ||
            !toNumber(a.args[3], -kMaxCanvas, kMaxCanvas, y))
            return "touch position must be two numbers from -10000 to 10000";
        a.x = static_cast<float>(x);
        a.y = static_cast<float>(y);
    } else if (a.verb == "call") {
        // Both sides of the first dot must be non-empty: "Shop.buy" passes, ".buy" and "Shop." do
        // not. Later dots stay in the operation's name.
        auto dot = a.args[0].find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == a.args[0].size())
            return "call needs COMPONENT.OPERATION";
    }
    return {};
}

// The text as it can be shown in a message: unprintable bytes as \xNN.
std::string shown(const std::string& s) {
    std::string out;
    // Unsigned, so that UTF-8 bytes of 0x80 and above are copied as they are; as negative chars
    // they would count as below 0x20 and be escaped. A tab comes out as \x09.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

// Appends to out without clearing it and stops at the first bad line, so after a false return out
// still holds the actions read before that line.
bool parseScript(const std::string& text, std::vector<ScriptAction>& out, std::string& error) {
    // A byte-order mark some editors put first is not part of the first line.
    const std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(bom) ? text.substr(bom.size()) : text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before empty lines are skipped, so messages give the line's real place in the
        // file.
        ++n;
        // A '#' starts a comment anywhere, even inside a word, so no name in a script can contain
        // one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        ScriptAction a;
        a.line = n;
        if (!toNumber(w[0], 0, kMaxTime, a.time)) {
            error = "line " + std::to_string(n) + ": expected a time in seconds (0 to 1e6), got '" +
                    shown(w[0]) + "'";
            return false;
        }
        if (w.size() < 2) {
            error = "line " + std::to_string(n) + ": missing action";
            return false;
        }
        a.verb = w[1];
        a.args.assign(w.begin() + 2, w.end());
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs)
            if (a.verb == v.name) verb = &v;
        if (!verb) {
            error = "line " + std::to_string(n) + ": unknown action '" + shown(a.verb) + "'";
            return false;
        }
        if (static_cast<int>(a.args.size()) != verb->args) {
            error = "line " + std::to_string(n) + ": " + a.verb + " takes " +
                    std::to_string(verb->args) + " argument(s)";
            return false;
        }
        if (std::string why = readArgs(a); !why.empty()) {
            error = "line " + std::to_string(n) + ": " + why;
            return false;
        }
        out.push_back(std::move(a));
    }
    // Lines may be written in any order, but those with equal times must keep theirs: "2 down A",
    // "1 key X", "2 up A" runs as key, down, up. An unstable sort could put the release before the
    // press.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
    return true;
}

// Returns false only for quit. A name that is not found is logged with its script line and the run
// goes on.
bool applyAction(Engine& engine, const ScriptAction& a) {
    Input& input = engine.input();
    auto element = [&](const std::string& name) -> Object* {
        Object* o = engine.find(name).tryGet();
        if (!o)
            engine.log().engine("script line " + std::to_string(a.line) + ": no active element '" +
                                name + "'");
        return o;
    };
    if (a.verb == "quit") return false;
    if (a.verb == "press") {
        if (Object* o = element(a.args[0])) {
            engine.ui().pointerDownOn(*o, -1);
            // The press may have destroyed the element, leaving o dangling, so its handle is
            // resolved again before the release.
            if (engine.resolve(o->handle())) engine.ui().pointerUpOn(*o, -1);
        }
    } else if (a.verb == "down") {
        if (Object* o = element(a.args[0])) engine.ui().pointerDownOn(*o, -1);
    } else if (a.verb == "up") {
        // The element held down hears its release even if it was hidden
        // since the press.
        Object* o = engine.find(a.args[0]).tryGet();
        // Searches every object by name; the !o test keeps the first match, since the walk goes on
        // after it.
        if (!o)
            engine.forEachObject([&](Object& each) {
                if (!o && each.name() == a.args[0]) o = &each;
            });
        // Reached when no object has the name; going through element() logs that.
        if (!o) o = element(a.args[0]);
        if (o) engine.ui().pointerUpOn(*o, -1);
    } else if (a.verb == "key") {
        input.pressKey(a.args[0]);
    } else if (a.verb == "axis") {
        input.setAxis(a.args[0], a.value);
        input.setVirtualAxis(a.args[0], a.value);
    } else if (a.verb == "button") {
        bool held = a.value != 0;
        input.setButton(a.args[0], held);
        input.setVirtualButton(a.args[0], held);
    } else if (a.verb == "touch") {
        PointerEvent e;
        e.id = a.touchId;
        // The phases set by readArgs: 0 is down, 1 is move, 2 is up.
        e.kind = a.touchPhase == 0   ? PointerEvent::Kind::Down
                 : a.touchPhase == 1 ? PointerEvent::Kind::Move
                                     : PointerEvent::Kind::Up;
        e.position = {a.x, a.y};
        input.pushPointer(e);
    } else if (a.verb == "call") {
        // For a parsed action the dot is there, as readArgs refused the line otherwise.
        auto dot = a.args[0].find('.');
        std::string cls = a.args[0].substr(0, dot), op = a.args[0].substr(dot + 1);
        if (Component* c = engine.findComponent(cls))
            engine.callOp(*c, op);
        else
            engine.log().engine("script line " + std::to_string(a.line) + ": no active component " +
                                cls);
    }
    return true;
}

}  // namespace tv
