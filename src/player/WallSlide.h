// Keeps a driven vehicle from sticking to walls. Driven into a wall at an
// angle (seen by rays ahead of its front corners), it is turned toward the
// wall's line and loses only the part of its motion that goes into the
// wall, so it scrapes along it; driven at it nearly square (within
// `HeadOn`), it stops as before and has to back away. Only scenery counts
// (static colliders), not vehicles.
#pragma once

#include "platform/core/Component.h"

class WallSlide : public tv::Component {
  public:
    static void describe(tv::Schema<WallSlide>& s);
    void update() override;

    float Front = 5.3f;      // from the origin to the front, along its forward axis
    float HalfWidth = 1.5f;  // the front corners, either side
    float RayHeight = 1.5f;  // above the origin
    float Reach = 1.5f;      // a wall this near ahead of a corner is touched
    float TurnRate = 90;     // degrees per second toward the wall's line
    float HeadOn = 15;       // degrees from square: nearer, no slide

    static constexpr float kInside = 1.5f;   // the rays start this far behind the front
    static constexpr float kStuck = 2.0f;    // slower than this along its forward axis ...
    static constexpr float kEaseOff = 2.0f;  // ... it eases off the wall, units per second
};
