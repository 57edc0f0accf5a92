// The robot's orbiting view: the robot's camera stands 5 units above the
// robot and 13 away, turned about it by the touch field's horizontal drag,
// and looks at a point 3 units above the robot. Recomputed from scratch
// each frame, so it moves rigidly with the robot. Scenery in the way pulls
// the view in toward the robot; each time the robot is shown again (the end of
// a transformation) the view's angle is set behind the robot.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/ThirdPersonCharacter.h"
#include "platform/scene/Scene3d.h"
#include "platform/scene/ViewClearance.h"
#include "platform/ui/Ui.h"
#include "player/FixedTouchField.h"

class ThridPersonInput : public tv::Component {
  public:
    static void describe(tv::Schema<ThridPersonInput>& s);

    tv::Ref<tv::Joystick> LeftJoystick;  // feeds the walking; held, not read
    tv::Ref<FixedTouchField> TouchField;

  protected:
    tv::Ref<tv::ThirdPersonCharacter> Control;
    float CameraAngle = 0;          // degrees about the robot; grows without bound
    float CameraAngleSpeed = 0.2f;  // degrees per pixel of drag

  public:
    tv::Ref<tv::Camera> PlayerFollowcam;

    void start() override;
    void onEnable() override;
    void update() override;

    static constexpr tv::Vec3 kViewOffset{0, 5, 13};  // at angle 0, on the robot's +z side
    static constexpr float kAimHeight = 3;

  private:
    tv::ViewClearance clearance;
    bool shownBefore = false;  // the level's first showing keeps the scene's angle
    bool placeBehind = false;  // shown again: the next frame sets the angle behind it
};
