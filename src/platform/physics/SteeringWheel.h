// An on-screen steering wheel: turning it with a finger (dragging round its
// centre) sets the virtual axis `axis` from -1 (full left) to 1 (full
// right) at `maxAngle` degrees; let go, it springs back to the middle. The
// element turns on screen with it.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace tv {

class SteeringWheel : public Component {
  public:
    static void describe(Schema<SteeringWheel>& s);
    bool wantsPointer() const override { return true; }
    void onPointerDown(const Pointer& p) override;
    void onPointerDrag(const Pointer& p) override;
    void onPointerUp(const Pointer& p) override;
    void onDisable() override;

    std::string axis = "Steering";
    float maxAngle = 135;  // degrees of wheel for a full turn of the wheels
    float angle = 0;       // degrees, clockwise (to the right) positive

  private:
    float pointerAngle(const Pointer& p) const;
    void setAngle(float a);
    float last_ = 0;
};

}  // namespace tv
