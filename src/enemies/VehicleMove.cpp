#include "enemies/VehicleMove.h"

#include "enemies/WaypointLeg.h"

void VehicleMove::describe(tv::Schema<VehicleMove>& s) {
    s.field("Vehicle", &VehicleMove::Vehicle)
        .field("target1", &VehicleMove::target1)
        .field("target2", &VehicleMove::target2)
        .field("target3", &VehicleMove::target3)
        .field("target4", &VehicleMove::target4)
        .field("target5", &VehicleMove::target5)
        .field("speed", &VehicleMove::speed)
        .op("MoveToEndPoint1", &VehicleMove::MoveToEndPoint1)
        .op("MoveToEndPoint2", &VehicleMove::MoveToEndPoint2)
        .op("MoveToEndPoint3", &VehicleMove::MoveToEndPoint3)
        .op("MoveToEndPoint4", &VehicleMove::MoveToEndPoint4)
        .op("MoveToEndPoint5", &VehicleMove::MoveToEndPoint5);
}

// Each flag is tested as it stands, so a leg that ends hands the rest of the
// frame to the next one; the lap's last leg hands over to the next frame.
void VehicleMove::update() {
    if (TowardsTarget1) MoveToEndPoint1();
    if (TowardsTarget2) MoveToEndPoint2();
    if (TowardsTarget3) MoveToEndPoint3();
    if (TowardsTarget4) MoveToEndPoint4();
    if (TowardsTarget5) MoveToEndPoint5();
}

void VehicleMove::MoveToEndPoint1() {
    if (driveLeg(object(), target1, speed * deltaTime(), TowardsTarget1, TowardsTarget2))
        applyTurn(*Vehicle, ArrivalTurn::by(90));
}

void VehicleMove::MoveToEndPoint2() {
    if (driveLeg(object(), target2, speed * deltaTime(), TowardsTarget2, TowardsTarget3))
        applyTurn(*Vehicle, ArrivalTurn::by(90));
}

void VehicleMove::MoveToEndPoint3() {
    if (driveLeg(object(), target3, speed * deltaTime(), TowardsTarget3, TowardsTarget4))
        applyTurn(*Vehicle, ArrivalTurn::by(90));
}

// Waypoint 4 lies on a straight: no turn.
void VehicleMove::MoveToEndPoint4() {
    driveLeg(object(), target4, speed * deltaTime(), TowardsTarget4, TowardsTarget5);
}

// The lap's last corner resets the heading, dropping any drift of the turns.
void VehicleMove::MoveToEndPoint5() {
    if (driveLeg(object(), target5, speed * deltaTime(), TowardsTarget5, TowardsTarget1))
        applyTurn(*Vehicle, ArrivalTurn::heading(-180));
}
