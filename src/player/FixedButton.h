// An on-screen button that reports whether it is held.
#pragma once

#include "platform/core/Component.h"

class FixedButton : public tv::Component {
  public:
    static void describe(tv::Schema<FixedButton>& s);

    bool Pressed = false;

    bool wantsPointer() const override { return true; }
    void onPointerDown(const tv::Pointer&) override { Pressed = true; }
    void onPointerUp(const tv::Pointer&) override { Pressed = false; }
    // A hidden button never hears its finger come up.
    void onDisable() override { Pressed = false; }
};
