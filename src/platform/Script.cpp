/*
 * Turns a text script into timed actions and carries them out on the engine. parseScript splits
 * each line into time, verb and arguments, checks them, and sorts the result by time; applyAction
 * then performs one action through the input, the UI or a component. applyAction indexes and
 * converts the arguments without checking their count or form again, so an action built by other
 * means must meet the parser's rules.
 */
#include "platform/Script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Ui.h"

namespace tv {

namespace {

// The whole text must be the number: "1.5" passes, while "1.5s" and "+1" fail.
bool toDouble(const std::string& s, double& v) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

bool toInt(const std::string& s, int& v) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

struct Verb {
    const char* name;
    int args;
};
// A new verb needs a row here and a branch in applyAction; with the row alone it would parse and
// then do nothing.
const Verb kVerbs[] = {{"press", 1},  {"down", 1},  {"up", 1},   {"key", 1}, {"axis", 2},
                       {"button", 2}, {"touch", 4}, {"call", 1}, {"quit", 0}};

// Gives the reason for a refusal, or an empty string when the arguments are acceptable. The
// argument count must have been checked first, since args is indexed directly.
std::string checkArgs(const ScriptAction& a) {
    if (a.verb == "axis") {
        double v;
        if (!toDouble(a.args[1], v)) return "axis value must be a number";
    } else if (a.verb == "button") {
        if (a.args[1] != "0" && a.args[1] != "1") return "button state must be 0 or 1";
    } else if (a.verb == "touch") {
        int id;
        double x, y;
        if (!toInt(a.args[0], id)) return "touch id must be an integer";
        if (a.args[1] != "down" && a.args[1] != "move" && a.args[1] != "up")
            return "touch phase must be down, move or up";
        if (!toDouble(a.args[2], x) || !toDouble(a.args[3], y))
            return "touch position must be two numbers";
    } else if (a.verb == "call") {
        auto dot = a.args[0].find('.');
        // Both sides of the first dot must be non-empty: "Menu.Open" passes, ".Open" and "Menu."
        // do not.
        if (dot == std::string::npos || dot == 0 || dot + 1 == a.args[0].size())
            return "call needs COMPONENT.OPERATION";
    }
    return {};
}

}  // namespace

// Appends to out. On failure the actions of earlier lines remain there unsorted.
bool parseScript(const std::string& text, std::vector<ScriptAction>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // The cut comes before the split into words, so a # ends the line even inside a name. A
        // line left blank is skipped but still counted, which keeps reported line numbers true.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        ScriptAction a;
        a.line = n;
        if (!toDouble(w[0], a.time) || a.time < 0) {
            error =
                "line " + std::to_string(n) + ": expected a time in seconds, got '" + w[0] + "'";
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
            error = "line " + std::to_string(n) + ": unknown action '" + a.verb + "'";
            return false;
        }
        if (static_cast<int>(a.args.size()) != verb->args) {
            error = "line " + std::to_string(n) + ": " + a.verb + " takes " +
                    std::to_string(verb->args) + " argument(s)";
            return false;
        }
        if (std::string why = checkArgs(a); !why.empty()) {
            error = "line " + std::to_string(n) + ": " + why;
            return false;
        }
        out.push_back(std::move(a));
    }
    // Stable, so actions with equal times run in the order they were written, such as a down and
    // an up both at 2.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
    return true;
}

bool applyAction(Engine& engine, const ScriptAction& a) {
    Input& input = engine.input();
    auto element = [&](const std::string& name) -> Object* {
        Object* o = engine.find(name).tryGet();
        if (!o)
            engine.log().engine("script line " + std::to_string(a.line) + ": no active element '" +
                                name + "'");
        return o;
    };
    // False ends the run; other verbs return true even when their element or component was not
    // found.
    if (a.verb == "quit") return false;
    if (a.verb == "press") {
        if (Object* o = element(a.args[0])) {
            engine.ui().pointerDownOn(*o, -1);
            // The press may destroy the element, so its handle is resolved again before o is used
            // a second time.
            if (engine.resolve(o->handle())) engine.ui().pointerUpOn(*o, -1);
        }
    } else if (a.verb == "down") {
        if (Object* o = element(a.args[0])) engine.ui().pointerDownOn(*o, -1);
    } else if (a.verb == "up") {
        if (Object* o = element(a.args[0])) engine.ui().pointerUpOn(*o, -1);
    } else if (a.verb == "key") {
        input.pressKey(a.args[0]);
    } else if (a.verb == "axis") {
        float v = std::stof(a.args[1]);
        // Both the plain and the virtual axis are set, so code reading either one sees the value;
        // buttons work the same way.
        input.setAxis(a.args[0], v);
        input.setVirtualAxis(a.args[0], v);
    } else if (a.verb == "button") {
        bool held = a.args[1] == "1";
        input.setButton(a.args[0], held);
        input.setVirtualButton(a.args[0], held);
    } else if (a.verb == "touch") {
        PointerEvent e;
        e.id = std::stoi(a.args[0]);
        // checkArgs admits three phases only, so what is neither down nor move is up.
        e.kind = a.args[1] == "down"   ? PointerEvent::Kind::Down
                 : a.args[1] == "move" ? PointerEvent::Kind::Move
                                       : PointerEvent::Kind::Up;
        e.position = {std::stof(a.args[2]), std::stof(a.args[3])};
        input.pushPointer(e);
    } else if (a.verb == "call") {
        auto dot = a.args[0].find('.');
        // Splits at the first dot; a later dot stays in the operation name.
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
