// One water rule for every form: a form that goes into the harbour (stands
// or falls within `Wade` of its surface, anywhere over it) splashes and
// fails the level half a second later, as the bus does when it touches the
// water. The craft flies too high to reach it. The water is the box of
// `Water`'s box collider (an unturned box); its top is the surface.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class IntoWater : public tv::Component {
  public:
    static void describe(tv::Schema<IntoWater>& s);
    void update() override;
    void LevelFail();

    std::vector<tv::ObjectRef> Forms;  // the player's form objects
    tv::ObjectRef Water;               // carries the harbour's box collider
    float Wade = 0.5f;                 // above the surface that still counts as in

    static constexpr float kFailDelay = 0.5f;

  private:
    bool sinking = false;
};
