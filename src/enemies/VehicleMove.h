// An enemy vehicle that drives an endless loop through five waypoints at a
// constant speed. Its model never follows the direction of travel: on each
// arrival it is turned right by 90 degrees (waypoints 1 to 3), left alone
// (4) or set to heading -180 (5), so routes are laid out as clockwise
// rectangles with waypoint 4 on the straight between 3 and 5.
#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

class VehicleMove : public tv::Component {
  public:
    static void describe(tv::Schema<VehicleMove>& s);
    void update() override;

    void MoveToEndPoint1();
    void MoveToEndPoint2();
    void MoveToEndPoint3();
    void MoveToEndPoint4();
    void MoveToEndPoint5();

    tv::ObjectRef Vehicle;  // the model turned on arrival
    tv::ObjectRef target1;
    tv::ObjectRef target2;
    tv::ObjectRef target3;
    tv::ObjectRef target4;
    tv::ObjectRef target5;
    float speed = 0;  // units per second, on every leg

  private:
    // The active leg: exactly one is true at the start of every frame.
    bool TowardsTarget1 = true;
    bool TowardsTarget2 = false;
    bool TowardsTarget3 = false;
    bool TowardsTarget4 = false;
    bool TowardsTarget5 = false;
};
