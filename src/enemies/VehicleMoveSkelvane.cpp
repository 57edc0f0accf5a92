/*
 * Shuttles a vehicle on a timeline, with the trip's state held in the component and its logic in
 * the shared functions.
 */
#include "enemies/VehicleMoveSkelvane.h"

#include "enemies/ShuttleTrip.h"

namespace {
constexpr ShuttleHeadings kHeadings{.afterAToB = 180, .afterBToA = 0};
}

void VehicleMoveSkelvane::describe(tv::Schema<VehicleMoveSkelvane>& s) {
    s.field("speed", &VehicleMoveSkelvane::speed)
        .field("Ship", &VehicleMoveSkelvane::Ship)
        .field("pointA", &VehicleMoveSkelvane::pointA)
        .field("pointB", &VehicleMoveSkelvane::pointB)
        .field("reverseMove", &VehicleMoveSkelvane::reverseMove);
}

void VehicleMoveSkelvane::start() {
    startShuttle(fields());
}

void VehicleMoveSkelvane::update() {
    // A path measured at 20 units with speed 5 takes 4 seconds. Moving an end point later changes
    // the route but not that duration.
    runShuttle(fields(), kHeadings);
}

ShuttleFields VehicleMoveSkelvane::fields() {
    return {*this, speed, Ship, pointA, pointB, reverseMove, startTime, journeyLength, firstFrame};
}
