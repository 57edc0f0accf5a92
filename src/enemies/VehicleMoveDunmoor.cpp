/*
 * Runs the shared shuttle trip with this vehicle's own pair of headings, measuring the path in
 * start() and moving in update().
 */
#include "enemies/VehicleMoveDunmoor.h"

#include "enemies/ShuttleTrip.h"

namespace {
constexpr ShuttleHeadings kHeadings{.afterAToB = 180, .afterBToA = 0};
}

void VehicleMoveDunmoor::describe(tv::Schema<VehicleMoveDunmoor>& s) {
    s.field("speed", &VehicleMoveDunmoor::speed)
        .field("Ship", &VehicleMoveDunmoor::Ship)
        .field("pointA", &VehicleMoveDunmoor::pointA)
        .field("pointB", &VehicleMoveDunmoor::pointB)
        .field("reverseMove", &VehicleMoveDunmoor::reverseMove);
}

void VehicleMoveDunmoor::start() {
    startShuttle(fields());
}

void VehicleMoveDunmoor::update() {
    runShuttle(fields(), kHeadings);
}

ShuttleFields VehicleMoveDunmoor::fields() {
    // The order must match the members of ShuttleFields. speed is copied, while reverseMove and
    // the trip clock are bound by reference, so what runShuttle writes lasts into the next frame.
    return {*this, speed, Ship, pointA, pointB, reverseMove, startTime, journeyLength, firstFrame};
}
