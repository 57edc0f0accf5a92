// A ring floating in the level: the player's body passing into its trigger
// volume removes it half a second later. Rings give no score.
#pragma once

#include "platform/core/Component.h"

class RingCollection : public tv::Component {
  public:
    static void describe(tv::Schema<RingCollection>& s);
    void onTriggerEnter(const tv::TriggerHit& hit) override;

    static constexpr float kRemovalDelay = 0.5f;
};
