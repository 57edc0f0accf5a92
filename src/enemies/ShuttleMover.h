// The back-and-forth movers: a vehicle that shuttles between two end points
// on a timeline, snapping its model to a fixed heading at each end. The
// fraction of a trip done is the time since it began times the speed, over
// the length of the path measured at start-up; at either end the model is
// given the heading that goes with the trip just ended, and the next trip
// starts. Each mover is this component with its own pair of headings:
//
//   struct DunmoorShuttle {
//       static constexpr ShuttleHeadings kHeadings{.afterAToB = 180, .afterBToA = 0};
//   };
//   using VehicleMoveDunmoor = ShuttleMover<DunmoorShuttle>;
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The heading (y Euler angle) a shuttle's model gets on ending a trip.
struct ShuttleHeadings {
    float afterAToB;  // on ending a trip from pointA to pointB
    float afterBToA;  // on ending a trip from pointB to pointA
};

// A shuttle's own fields, as the trip reads and changes them.
struct ShuttleFields {
    tv::Component& mover;
    float speed;
    const tv::ObjectRef& Ship;
    const tv::ObjectRef& pointA;
    const tv::ObjectRef& pointB;
    bool& reverseMove;
    float& startTime;
    float& journeyLength;
    bool& firstFrame;
};

// Before the first frame: start the trip clock and measure the path once.
// End points at the same place give no trip: that is logged once, and the
// mover is then held on pointA.
void startShuttle(const ShuttleFields& s);

// One frame: place the mover on the timeline; at an end, set the heading,
// turn about and restart the trip clock.
void runShuttle(const ShuttleFields& s, ShuttleHeadings headings);

template <class Kind>
class ShuttleMover : public tv::Component {
  public:
    static void describe(tv::Schema<ShuttleMover>& s) {
        s.field("speed", &ShuttleMover::speed)
            .field("Ship", &ShuttleMover::Ship)
            .field("pointA", &ShuttleMover::pointA)
            .field("pointB", &ShuttleMover::pointB)
            .field("reverseMove", &ShuttleMover::reverseMove);
    }
    void start() override { startShuttle(fields()); }
    void update() override { runShuttle(fields(), Kind::kHeadings); }

    float speed = 0;           // units per second, with the path length measured at start-up
    tv::ObjectRef Ship;        // the model given a fixed heading at each end
    tv::ObjectRef pointA;      // first end point
    tv::ObjectRef pointB;      // second end point
    bool reverseMove = false;  // false: travelling from pointA to pointB

  private:
    ShuttleFields fields() {
        return {*this,       speed,     Ship,          pointA,    pointB,
                reverseMove, startTime, journeyLength, firstFrame};
    }

    float startTime = 0;      // game clock when the current trip began
    float journeyLength = 0;  // between the end points, measured once at start-up
    bool firstFrame = true;
};
