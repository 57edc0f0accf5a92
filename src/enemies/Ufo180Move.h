// A flying craft that shuttles between two end points, a fixed time per
// trip, facing heading 180 on the way from pointA to pointB and 0 on the
// way back.
#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

struct ShuttleFields;

class Ufo180Move : public tv::Component {
  public:
    static void describe(tv::Schema<Ufo180Move>& s);
    void start() override;
    void update() override;

    float speed = 0;           // units per second, with the path length measured at start-up
    tv::ObjectRef Ship;        // the model given a fixed heading at each end
    tv::ObjectRef pointA;      // first end point
    tv::ObjectRef pointB;      // second end point
    bool reverseMove = false;  // false: travelling from pointA to pointB

  private:
    ShuttleFields fields();

    float startTime = 0;      // game clock when the current trip began
    float journeyLength = 0;  // between the end points, measured once at start-up
    bool firstFrame = true;
};
