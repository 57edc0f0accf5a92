// The flying bus's view: horizontal drags on a touch field orbit the
// scene's main camera about this object, 13 units out and 5 up, looking at
// the point 2 units above the object. The object's own rotation plays no
// part.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"
#include "player/FixedTouchField.h"

class BusFlyCamera : public tv::Component {
  public:
    static void describe(tv::Schema<BusFlyCamera>& s);
    void update() override;

    tv::Ref<tv::Joystick> LeftJoystick;   // held for the flying controls
    tv::Ref<FixedTouchField> TouchField;  // the drag area

  protected:
    float CameraAngle = 0;          // degrees about the world vertical, unwrapped
    float CameraAngleSpeed = 0.2f;  // degrees per pixel of drag
};
