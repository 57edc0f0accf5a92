#include "cameras/BusFlyCamera.h"

#include "platform/content/Schema.h"
#include "platform/scene/Scene3d.h"
#include "platform/ui/Input.h"
#include "state/DeviceSettings.h"

namespace {
const tv::Vec3 kUp{0, 1, 0};
const tv::Vec3 kCameraOffset{0, 5, 13};  // at angle 0: out along +z, and above
const tv::Vec3 kAimAbove{0, 2, 0};
}  // namespace

void BusFlyCamera::describe(tv::Schema<BusFlyCamera>& s) {
    s.field("LeftJoystick", &BusFlyCamera::LeftJoystick)
        .field("TouchField", &BusFlyCamera::TouchField);
}

// The angle turns before the camera is looked up, so a drag still counts in
// a frame without a main camera.
void BusFlyCamera::update() {
    CameraAngle += (TouchField->TouchDist.x * CameraAngleSpeed +
                    input().axis("Look X") * DeviceSettings::kStickTurn * deltaTime()) *
                   DeviceSettings::LookScale;

    tv::Camera* main = mainCamera();
    if (!main) throw tv::MissingReference("no main camera in the scene");
    tv::Object& camera = main->object();
    tv::Vec3 centre = object().position();
    camera.setPosition(centre + tv::angleAxis(CameraAngle, kUp) * kCameraOffset);
    camera.lookAt(centre + kAimAbove, kUp);
}
