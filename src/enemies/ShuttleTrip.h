// What the back-and-forth movers share: the start-up measure and one frame
// of a trip between two end points on a timeline. The fraction of a trip
// done is the time since it began times the speed, over the length of the
// path measured at start-up; at either end the model is given the heading
// that goes with the trip just ended, and the next trip starts.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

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
