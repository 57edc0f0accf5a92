// Pops its own object in, then keeps it wobbling: every half second a new
// two-second elastic scale toward the other of two sizes replaces the one
// running, so it never settles.
#pragma once

#include "platform/core/Component.h"

class Pingpong : public tv::Component {
  public:
    static void describe(tv::Schema<Pingpong>& s);
    void start() override;
    void youBlink1();
    void youBlink2();
    // For an on-screen control or an animation event: shrink away.
    void OnComplete();
    void OnComplete1();

  private:
    void shrinkAway();
};
