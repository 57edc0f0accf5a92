/*
 * Moves an object in straight steps toward a waypoint and carries out what follows an arrival.
 * driveLeg takes one step per call and switches the leg flags once stepTowardWaypoint reports
 * arrival; its caller then turns the model. The flags belong to the caller and are changed by
 * reference.
 */
#include "enemies/WaypointLeg.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

bool stepTowardWaypoint(tv::Object& mover, const tv::Object& waypoint, float step) {
    tv::Vec3 current = mover.position();
    tv::Vec3 target = waypoint.position();
    tv::Vec3 d = target - current;
    // Squared distance: from (0,0,0) to (3,4,0) it is 25, so a step of 5 lands and a step of 1
    // moves to (0.6,0.8,0). Zero is tested apart because a negative step would otherwise divide by
    // it.
    float s = d.x * d.x + d.y * d.y + d.z * d.z;
    // Within one step the mover lands on the waypoint; the rest of the step
    // is dropped rather than overshooting.
    if (s == 0 || (step >= 0 && s <= step * step))
        mover.setPosition(target);
    else
        mover.setPosition(current + d / std::sqrt(s) * step);

    // Read both back: a parent's transform may round the written position.
    tv::Vec3 e = mover.position() - waypoint.position();
    return e.x * e.x + e.y * e.y + e.z * e.z < kWaypointArrivalSqr;
}

bool driveLeg(tv::Object& mover, const tv::ObjectRef& waypoint, float step, bool& towards,
              bool& towardsNext) {
    // Short of the waypoint both flags stay as they are, so the same leg goes on next frame.
    if (!stepTowardWaypoint(mover, *waypoint, step)) return false;
    towards = false;
    towardsNext = true;
    return true;
}

void applyTurn(tv::Object& model, ArrivalTurn turn) {
    switch (turn.kind) {
        case ArrivalTurn::Kind::None:
            break;
        case ArrivalTurn::Kind::Relative:
            model.rotate({0, turn.yaw, 0});
            break;
        case ArrivalTurn::Kind::Absolute:
            model.setEulerAngles({0, turn.yaw, 0});
            break;
    }
}

void arrive(tv::Component& mover, const tv::ObjectRef& model, const WaypointArrival& arrival) {
    if (arrival.logLine) mover.log().write(arrival.logLine);
    if (arrival.turn.kind != ArrivalTurn::Kind::None) applyTurn(*model, arrival.turn);
}
