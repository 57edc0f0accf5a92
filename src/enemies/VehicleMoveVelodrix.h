// The Velodrix enemy: drives out and back between two waypoints, turning its
// model about at each end (+180 at waypoint 1, -180 at waypoint 2, so a
// round trip brings it back to its starting rotation).
#pragma once

#include "platform/core/Component.h"

class VehicleMoveVelodrix : public tv::Component {
  public:
    static void describe(tv::Schema<VehicleMoveVelodrix>& s);
    void update() override;

    void MoveToEndPoint1();
    void MoveToEndPoint2();

    tv::ObjectRef Vehicle;  // the model turned on arrival
    tv::ObjectRef target1;
    tv::ObjectRef target2;
    float speed = 0;  // units per second, both ways

  private:
    bool TowardsTarget1 = true;
    bool TowardsTarget2 = false;
};
