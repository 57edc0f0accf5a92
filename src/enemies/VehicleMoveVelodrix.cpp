/*
 * Drives an object between two waypoints with one leg active at a time. The two flags are the
 * whole state: driveLeg clears the finished leg's flag and sets the other, so exactly one is true
 * whenever update begins.
 */
#include "enemies/VehicleMoveVelodrix.h"

#include "enemies/WaypointLeg.h"
#include "platform/content/Schema.h"

void VehicleMoveVelodrix::describe(tv::Schema<VehicleMoveVelodrix>& s) {
    s.field("Vehicle", &VehicleMoveVelodrix::Vehicle)
        .field("target1", &VehicleMoveVelodrix::target1)
        .field("target2", &VehicleMoveVelodrix::target2)
        .field("speed", &VehicleMoveVelodrix::speed)
        .op("MoveToEndPoint1", &VehicleMoveVelodrix::MoveToEndPoint1)
        .op("MoveToEndPoint2", &VehicleMoveVelodrix::MoveToEndPoint2);
}

// Reaching waypoint 1 hands the rest of the frame to the way back; reaching
// waypoint 2 waits for the next frame.
void VehicleMoveVelodrix::update() {
    // Arriving here sets TowardsTarget2 before the next test, so the way back takes its own full
    // step in the same frame.
    if (TowardsTarget1) MoveToEndPoint1();
    if (TowardsTarget2) MoveToEndPoint2();
}

void VehicleMoveVelodrix::MoveToEndPoint1() {
    if (driveLeg(object(), target1, speed * deltaTime(), TowardsTarget1, TowardsTarget2))
        applyTurn(*Vehicle, ArrivalTurn::by(180));
}

void VehicleMoveVelodrix::MoveToEndPoint2() {
    if (driveLeg(object(), target2, speed * deltaTime(), TowardsTarget2, TowardsTarget1))
        applyTurn(*Vehicle, ArrivalTurn::by(-180));
}
