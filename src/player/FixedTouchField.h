// A touch area that reports how far the finger holding it has moved since
// the previous frame, in canvas pixels. The robot's orbiting view and the
// fly camera turn by its horizontal drag.
#pragma once

#include "platform/core/Component.h"

class FixedTouchField : public tv::Component {
  public:
    static void describe(tv::Schema<FixedTouchField>& s);

    tv::Vec2 TouchDist{0.0f};   // movement since the previous frame; (0, 0) when free
    tv::Vec2 PointerOld{0.0f};  // the holding pointer at the previous frame

  protected:
    int PointerId = 0;  // the touch holding the area; negative: the mouse

  public:
    bool Pressed = false;

    bool wantsPointer() const override { return true; }
    void onPointerDown(const tv::Pointer& p) override;
    void onPointerUp(const tv::Pointer& p) override;
    void onDisable() override;
    void update() override;

  private:
    tv::Vec2 holdingPointerPosition() const;
};
