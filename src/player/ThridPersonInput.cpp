#include "player/ThridPersonInput.h"

#include "platform/Engine.h"
#include "platform/Reflection.h"

void ThridPersonInput::describe(tv::Schema<ThridPersonInput>& s) {
    s.field("LeftJoystick", &ThridPersonInput::LeftJoystick)
        .field("TouchField", &ThridPersonInput::TouchField)
        .field("PlayerFollowcam", &ThridPersonInput::PlayerFollowcam);
}

void ThridPersonInput::start() {
    Control = tv::Ref<tv::ThirdPersonCharacter>(object().get<tv::ThirdPersonCharacter>());
}

void ThridPersonInput::update() {
    CameraAngle += TouchField->TouchDist.x * CameraAngleSpeed;

    // The offset turns with the drag only, never with the robot.
    tv::Object& view = PlayerFollowcam.object().get();
    tv::Vec3 robot = object().position();
    view.setPosition(robot + tv::angleAxis(CameraAngle, {0, 1, 0}) * kViewOffset);

    // Seen from the main camera, which is this view while the robot walks.
    tv::Camera* main = tv::Camera::main(engine());
    if (!main) throw tv::MissingReference("no main camera");
    tv::Vec3 aim = robot + tv::Vec3(0, kAimHeight, 0);
    tv::Vec3 look = aim - main->object().position();
    if (glm::length(look) > 1e-6f) view.setRotation(tv::lookRotation(look, {0, 1, 0}));
}
