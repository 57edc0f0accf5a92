// Timed input for automated runs: one action per line,
//   SECONDS ACTION ARGS...
// with SECONDS counted in unscaled time since the start and "#" starting a
// comment. Actions:
//   press NAME | down NAME | up NAME        pointer on the UI element NAME
//   key KEY                                 a key goes down (and up)
//   axis NAME VALUE                         hold an axis (virtual and platform)
//   button NAME 0|1                         hold or release a button
//   touch ID down|move|up X Y               a raw touch, canvas pixels
//   call COMPONENT.OPERATION                as a button would
//   quit
#pragma once

#include <string>
#include <vector>

namespace tv {

class Engine;

struct ScriptAction {
    double time = 0;
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
};

// Parses the whole script; on the first malformed line returns false with
// "line N: reason" in error.
bool parseScript(const std::string& text, std::vector<ScriptAction>& out, std::string& error);

// Applies one action to the engine. Returns false for "quit". A missing or
// inactive element writes an "engine: " line and the run goes on.
bool applyAction(Engine& engine, const ScriptAction& action);

}  // namespace tv
