// The robot's orbiting view: the robot's camera stands kViewOffset from the
// robot (above it and behind it), turned about it by the touch field's
// horizontal drag, and looks over the robot's head at a point on the road
// ahead of it, so the robot stands in the lower half of the view and the
// way ahead shows. Recomputed from scratch each frame, so it moves rigidly
// with the robot. Scenery in the way pulls the view in toward a point above
// the robot's head, never into the robot; each time the robot is shown
// again (the end of a transformation) the view's angle is set behind the
// robot.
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

    static constexpr tv::Vec3 kViewOffset{0, 8, 14};  // at angle 0, on the robot's +z side
    static constexpr float kAimHeight = 2.5f;         // the point looked at, above the ground ...
    static constexpr float kLookAhead = 10;           // ... and this far beyond the robot
    static constexpr float kPivotHeight = 6;          // above the robot's head (4.7)
    static constexpr float kOverHead = 2;             // pulled nearer than this, the view rises

  private:
    tv::ViewClearance clearance;
    bool shownBefore = false;  // the level's first showing keeps the scene's angle
    bool placeBehind = false;  // shown again: the next frame sets the angle behind it
};
