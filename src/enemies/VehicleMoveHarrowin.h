// The Harrowin enemy's five-waypoint loop: the same drive as VehicleMove,
// but its last corner sets heading 0, and each arrival is logged as
// "destination N reached".
#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

struct ArrivalTurn;

class VehicleMoveHarrowin : public tv::Component {
  public:
    static void describe(tv::Schema<VehicleMoveHarrowin>& s);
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
    // The line is written before the turn, so it is logged even when the
    // model is missing.
    void arrived(const char* line, ArrivalTurn turn);

    bool TowardsTarget1 = true;
    bool TowardsTarget2 = false;
    bool TowardsTarget3 = false;
    bool TowardsTarget4 = false;
    bool TowardsTarget5 = false;
};
