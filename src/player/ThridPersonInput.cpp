#include "player/ThridPersonInput.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Schema.h"
#include "platform/ui/Input.h"
#include "state/DeviceSettings.h"
#include "platform/physics/Physics.h"

void ThridPersonInput::describe(tv::Schema<ThridPersonInput>& s) {
    s.field("LeftJoystick", &ThridPersonInput::LeftJoystick)
        .field("TouchField", &ThridPersonInput::TouchField)
        .field("PlayerFollowcam", &ThridPersonInput::PlayerFollowcam);
}

void ThridPersonInput::start() {
    Control = tv::Ref<tv::ThirdPersonCharacter>(object().get<tv::ThirdPersonCharacter>());
}

// The robot stepping out of a transformation is seen from behind: the
// view's angle puts it on the side the robot turns its back to.
// The robot is placed after it is shown, so the angle is taken in its
// first frame.
void ThridPersonInput::onEnable() {
    clearance.reset();
    placeBehind = shownBefore;
    shownBefore = true;
}

void ThridPersonInput::update() {
    if (placeBehind) {
        placeBehind = false;
        CameraAngle = std::fmod(object().eulerAngles().y + 180.0f, 360.0f);
    }
    CameraAngle += (TouchField->TouchDist.x * CameraAngleSpeed +
                    input().axis("Look X") * DeviceSettings::kStickTurn * deltaTime()) *
                   DeviceSettings::LookScale;

    // The offset turns with the drag only, never with the robot.
    tv::Object& view = PlayerFollowcam.object().get();
    tv::Vec3 robot = object().position();
    tv::Quat turn = tv::angleAxis(CameraAngle, {0, 1, 0});
    tv::Vec3 wanted = robot + turn * kViewOffset;
    // Scenery between the robot and the view pulls the view in along the
    // line from a point above the robot's head, so it never ends up inside
    // the robot.
    tv::Vec3 pivot = robot + tv::Vec3(0, kPivotHeight, 0);
    tv::Vec3 placed = clearance.place(physics(), pivot, wanted, deltaTime(), &object());
    // Backed right up against a wall, the view rises over the robot's head
    // instead of touching the wall.
    float pulled = glm::distance(placed, pivot);
    if (pulled < kOverHead) {
        float keep = std::clamp(pulled - (kOverHead - 1), 0.0f, 1.0f);
        tv::Vec3 across = placed - pivot;
        placed = pivot + tv::Vec3(across.x * keep, 0, across.z * keep) +
                 tv::Vec3(0, kViewOffset.y - kPivotHeight, 0);
    }
    view.setPosition(placed);

    // Over the robot's head, at the road ahead of it; seen from the main
    // camera, which is this view while the robot walks.
    tv::Vec3 ahead = turn * tv::Vec3(0, 0, -1);
    tv::Vec3 aim = robot + tv::Vec3(0, kAimHeight, 0) + ahead * kLookAhead;
    tv::Camera* main = mainCamera();
    if (!main) throw tv::MissingReference("no main camera");
    tv::Vec3 look = aim - main->object().position();
    if (glm::length(look) > 1e-6f) view.setRotation(tv::lookRotation(look, {0, 1, 0}));
}
