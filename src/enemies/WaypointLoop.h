// The five-waypoint loop movers: an enemy vehicle that drives an endless
// loop through five waypoints at a constant speed. Its model never follows
// the direction of travel: on each arrival it is given the fixed turn of
// its route, and a route may log a line there too. Each mover is this
// component with its own route:
//
//   struct VehicleLoop {
//       static constexpr WaypointArrival kArrivals[5] = {...};  // at waypoints 1 to 5
//   };
//   using VehicleMove = WaypointLoop<VehicleLoop>;
#pragma once

#include "enemies/WaypointLeg.h"
#include "platform/core/Component.h"

template <class Route>
class WaypointLoop : public tv::Component {
  public:
    static void describe(tv::Schema<WaypointLoop>& s) {
        using W = WaypointLoop;
        s.field("Vehicle", &W::Vehicle)
            .field("target1", &W::target1)
            .field("target2", &W::target2)
            .field("target3", &W::target3)
            .field("target4", &W::target4)
            .field("target5", &W::target5)
            .field("speed", &W::speed)
            .op("MoveToEndPoint1", &W::MoveToEndPoint1)
            .op("MoveToEndPoint2", &W::MoveToEndPoint2)
            .op("MoveToEndPoint3", &W::MoveToEndPoint3)
            .op("MoveToEndPoint4", &W::MoveToEndPoint4)
            .op("MoveToEndPoint5", &W::MoveToEndPoint5);
    }

    // Each flag is tested as it stands, so a leg that ends hands the rest of
    // the frame to the next one; the lap's last leg hands over to the next
    // frame.
    void update() override {
        if (TowardsTarget1) MoveToEndPoint1();
        if (TowardsTarget2) MoveToEndPoint2();
        if (TowardsTarget3) MoveToEndPoint3();
        if (TowardsTarget4) MoveToEndPoint4();
        if (TowardsTarget5) MoveToEndPoint5();
    }

    void MoveToEndPoint1() { leg(target1, TowardsTarget1, TowardsTarget2, Route::kArrivals[0]); }
    void MoveToEndPoint2() { leg(target2, TowardsTarget2, TowardsTarget3, Route::kArrivals[1]); }
    void MoveToEndPoint3() { leg(target3, TowardsTarget3, TowardsTarget4, Route::kArrivals[2]); }
    void MoveToEndPoint4() { leg(target4, TowardsTarget4, TowardsTarget5, Route::kArrivals[3]); }
    void MoveToEndPoint5() { leg(target5, TowardsTarget5, TowardsTarget1, Route::kArrivals[4]); }

    tv::ObjectRef Vehicle;  // the model turned on arrival
    tv::ObjectRef target1;
    tv::ObjectRef target2;
    tv::ObjectRef target3;
    tv::ObjectRef target4;
    tv::ObjectRef target5;
    float speed = 0;  // units per second, on every leg

  private:
    void leg(const tv::ObjectRef& waypoint, bool& towards, bool& towardsNext,
             const WaypointArrival& arrival) {
        if (driveLeg(object(), waypoint, speed * deltaTime(), towards, towardsNext))
            arrive(*this, Vehicle, arrival);
    }

    // The active leg: exactly one is true at the start of every frame.
    bool TowardsTarget1 = true;
    bool TowardsTarget2 = false;
    bool TowardsTarget3 = false;
    bool TowardsTarget4 = false;
    bool TowardsTarget5 = false;
};
