#include "enemies/VehicleMoveHarrowin.h"

#include "enemies/WaypointLeg.h"
#include "platform/Log.h"

void VehicleMoveHarrowin::describe(tv::Schema<VehicleMoveHarrowin>& s) {
    s.field("Vehicle", &VehicleMoveHarrowin::Vehicle)
        .field("target1", &VehicleMoveHarrowin::target1)
        .field("target2", &VehicleMoveHarrowin::target2)
        .field("target3", &VehicleMoveHarrowin::target3)
        .field("target4", &VehicleMoveHarrowin::target4)
        .field("target5", &VehicleMoveHarrowin::target5)
        .field("speed", &VehicleMoveHarrowin::speed)
        .op("MoveToEndPoint1", &VehicleMoveHarrowin::MoveToEndPoint1)
        .op("MoveToEndPoint2", &VehicleMoveHarrowin::MoveToEndPoint2)
        .op("MoveToEndPoint3", &VehicleMoveHarrowin::MoveToEndPoint3)
        .op("MoveToEndPoint4", &VehicleMoveHarrowin::MoveToEndPoint4)
        .op("MoveToEndPoint5", &VehicleMoveHarrowin::MoveToEndPoint5);
}

// Each flag is tested as it stands, so a leg that ends hands the rest of the
// frame to the next one; the lap's last leg hands over to the next frame.
void VehicleMoveHarrowin::update() {
    if (TowardsTarget1) MoveToEndPoint1();
    if (TowardsTarget2) MoveToEndPoint2();
    if (TowardsTarget3) MoveToEndPoint3();
    if (TowardsTarget4) MoveToEndPoint4();
    if (TowardsTarget5) MoveToEndPoint5();
}

void VehicleMoveHarrowin::MoveToEndPoint1() {
    if (driveLeg(object(), target1, speed * deltaTime(), TowardsTarget1, TowardsTarget2))
        arrived("destination 1 reached", ArrivalTurn::by(90));
}

void VehicleMoveHarrowin::MoveToEndPoint2() {
    if (driveLeg(object(), target2, speed * deltaTime(), TowardsTarget2, TowardsTarget3))
        arrived("destination 2 reached", ArrivalTurn::by(90));
}

void VehicleMoveHarrowin::MoveToEndPoint3() {
    if (driveLeg(object(), target3, speed * deltaTime(), TowardsTarget3, TowardsTarget4))
        arrived("destination 3 reached", ArrivalTurn::by(90));
}

// Waypoint 4 lies on a straight: no turn.
void VehicleMoveHarrowin::MoveToEndPoint4() {
    if (driveLeg(object(), target4, speed * deltaTime(), TowardsTarget4, TowardsTarget5))
        arrived("destination 4 reached", ArrivalTurn::none());
}

// The lap's last corner resets the heading, dropping any drift of the turns.
void VehicleMoveHarrowin::MoveToEndPoint5() {
    if (driveLeg(object(), target5, speed * deltaTime(), TowardsTarget5, TowardsTarget1))
        arrived("destination 5 reached", ArrivalTurn::heading(0));
}

void VehicleMoveHarrowin::arrived(const char* line, ArrivalTurn turn) {
    log().write(line);
    if (turn.kind != ArrivalTurn::Kind::None) applyTurn(*Vehicle, turn);
}
