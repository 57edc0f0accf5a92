// A camera that keeps the offset it had from its target at start-up, in
// the target's heading frame. Horizontal pointer motion turns the target
// itself, and the camera swings round with it; it is placed after all
// movement, so a target turned by other means drags it along too.
#pragma once

#include "platform/core/Component.h"

class NewMouseRotateCamera : public tv::Component {
  public:
    static void describe(tv::Schema<NewMouseRotateCamera>& s);
    void start() override;
    void lateUpdate() override;

    tv::ObjectRef target;   // turned and looked at
    float rotateSpeed = 5;  // degrees per unit of "Mouse X"

  private:
    tv::Vec3 offset{0.0f};  // target minus camera, at start-up
};
