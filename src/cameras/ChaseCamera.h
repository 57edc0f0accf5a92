// What the two chase cameras share: the look point on the followed object,
// the placement behind it with an eased heading and height, and the screen
// sizes that the stored "Resolution" selects.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/ViewClearance.h"

namespace chase {

// a + (b - a) x f, with f first clamped to 0 to 1.
float mix(float a, float b, float f);
float clamp01(float f);

// The followed object's world position plus `offset` turned by its heading
// about the world vertical.
tv::Vec3 lookPoint(const tv::Object& followed, tv::Vec3 offset, float heading);

// Eases the camera's heading toward `targetHeading` by the fraction `f` of
// the shorter way round (exactly 180 degrees counts as +180).
float easeHeading(float cameraHeading, float targetHeading, float f);

// How far the followed body reaches from `look`: no point of its solid
// colliders (its own and its children's) lies farther away.
float bodyReach(const tv::Object& followed, tv::Vec3 look);

// Puts the camera (the object of `cam`) `distance` behind `look` along heading `yaw`, at world
// height `y`, and aims it at `look` with its up as near the world vertical
// as it gets. Scenery between the look point and that spot pulls the
// camera in (`clearance` eases it back out); the followed object's own
// colliders do not count. Pulled in so close that it would stand in the
// followed body (a bus backed against a wall), it rises over it instead.
void placeBehind(const tv::Component& cam, tv::Vec3 look, float yaw, float distance, float y,
                 tv::ViewClearance& clearance, const tv::Object& followed);

struct ScreenSize {
    int width;
    int height;
};
// The full-screen size for a stored "Resolution" of 506, 720 or 1080.
std::optional<ScreenSize> storedResolution(int value);

}  // namespace chase
