#include "player/ThridPersonInput.h"

#include <cmath>

#include "platform/content/Schema.h"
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
    CameraAngle += TouchField->TouchDist.x * CameraAngleSpeed;

    // The offset turns with the drag only, never with the robot.
    tv::Object& view = PlayerFollowcam.object().get();
    tv::Vec3 robot = object().position();
    tv::Vec3 wanted = robot + tv::angleAxis(CameraAngle, {0, 1, 0}) * kViewOffset;
    // Scenery between the robot and the view pulls the view in.
    tv::Vec3 aim = robot + tv::Vec3(0, kAimHeight, 0);
    view.setPosition(clearance.place(physics(), aim, wanted, deltaTime(), &object()));

    // Seen from the main camera, which is this view while the robot walks.
    tv::Camera* main = mainCamera();
    if (!main) throw tv::MissingReference("no main camera");
    tv::Vec3 look = aim - main->object().position();
    if (glm::length(look) > 1e-6f) view.setRotation(tv::lookRotation(look, {0, 1, 0}));
}
