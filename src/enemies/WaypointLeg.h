// What the waypoint loop movers share: one leg's step toward its waypoint
// with the arrival test and the hand-over to the next leg, and what a mover
// does on arrival: the fixed turn it gives its model, and a log line.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace tv {
class Component;
}

// Two points count as one when the sum of the squares of their coordinate
// differences is below this: 1e-5 squared, as it rounds in single precision.
inline constexpr float kWaypointArrivalSqr = 9.9999994e-11f;

// Moves `mover` toward the world position of `waypoint` by at most `step`
// units along the straight line, landing exactly on the waypoint when it is
// within the step (a negative step moves away). Returns whether the mover
// now lies closer than 1e-5 units to the waypoint.
bool stepTowardWaypoint(tv::Object& mover, const tv::Object& waypoint, float step);

// One frame of the leg toward `waypoint`. On arrival the leg hands over:
// `towards` is cleared and `towardsNext` set, and the result is true.
bool driveLeg(tv::Object& mover, const tv::ObjectRef& waypoint, float step, bool& towards,
              bool& towardsNext);

// The model's turn on reaching a waypoint.
struct ArrivalTurn {
    enum class Kind { None, Relative, Absolute };
    Kind kind = Kind::None;
    float yaw = 0;  // Relative: degrees turned; Absolute: the heading set

    static constexpr ArrivalTurn none() { return {}; }
    static constexpr ArrivalTurn by(float degrees) { return {Kind::Relative, degrees}; }
    static constexpr ArrivalTurn heading(float degrees) { return {Kind::Absolute, degrees}; }
};

// A relative turn yaws the model about its own up axis and keeps its tilt;
// an absolute one replaces its world rotation by (0, yaw, 0).
void applyTurn(tv::Object& model, ArrivalTurn turn);

// What a mover does on reaching one waypoint.
struct WaypointArrival {
    ArrivalTurn turn;
    const char* logLine = nullptr;  // none when null
};

// The line is written before the turn, so it is logged even when the model
// is missing; a turn of none leaves the model alone without reading it.
void arrive(tv::Component& mover, const tv::ObjectRef& model, const WaypointArrival& arrival);
