// Keeps a follow camera out of scenery. The camera stands no farther from
// its look point than the first solid static collider on the line between
// them allows (a little short of it); moving bodies such as vehicles and
// bullets do not count. It pulls in at once, within the frame, and eases
// back out to where it wants to be once the way is clear. Pulled in closer
// than the followed body's reach (`bodyReach`: no point of the body is
// farther than that from the look point), it rises over the body instead:
// it keeps its way out from the look point across the ground, which the
// wall allows, and climbs until it stands that far from the look point.
#pragma once

#include "platform/core/Math.h"

namespace tv {

class Object;
class Physics;

class ViewClearance {
  public:
    static constexpr float kMargin = 0.6f;   // kept between the camera and a wall
    static constexpr float kEaseOut = 3.0f;  // fraction of the way back per second
    static constexpr float kNearest = 1.0f;  // never closer than this to the look point

    // Where the camera stands this frame, on the line from `look` to
    // `wanted`, or over the body when that line is too short for it.
    // Colliders of `ignore` (the followed body) are passed.
    Vec3 place(Physics& physics, Vec3 look, Vec3 wanted, float dt, const Object* ignore,
               float bodyReach = 0);
    // Forget the easing: the next place() starts from the clear distance.
    void reset() { reach_ = -1; }

  private:
    float reach_ = -1;  // distance used last frame; -1 before the first
};

}  // namespace tv
