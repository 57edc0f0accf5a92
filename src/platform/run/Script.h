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
// Every value is read once, at load, to its final type and checked against
// its range: a time from 0 to 1e6 s, an axis value from -1000 to 1000, a
// touch id from 0 to 9999, a touch position from -10000 to 10000 canvas
// pixels; nan and inf are refused. A UTF-8 byte-order mark at the start is
// skipped; any other unprintable byte in a message is shown as \xNN.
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
    // The arguments as read: the axis value or button state (1 or 0), the
    // touch id, phase (0 down, 1 move, 2 up) and position.
    float value = 0;
    int touchId = 0;
    int touchPhase = 0;
    float x = 0, y = 0;
};

// Parses the whole script; on the first malformed line returns false with
// "line N: reason" in error.
bool parseScript(const std::string& text, std::vector<ScriptAction>& out, std::string& error);

// Applies one action to the engine. Returns false for "quit". A missing or
// inactive element writes an "engine: " line and the run goes on.
bool applyAction(Engine& engine, const ScriptAction& action);

}  // namespace tv
