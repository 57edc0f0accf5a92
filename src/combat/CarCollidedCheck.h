// The player's road vehicle: ramming an "enemy" kills it on the kill-count
// path (the level completes 2 s after the kill that finds "PlayerHealth" at
// 1); touching "water" fails the level half a second later. The rammed
// wreck burns for 1.5 s and goes, whether or not the bus is still out.
#pragma once

#include "platform/core/Component.h"

class CarCollidedCheck : public tv::Component {
  public:
    static void describe(tv::Schema<CarCollidedCheck>& s);

    void onCollisionEnter(const tv::Collision& hit) override;
    // 1.5 s after a ram: the hit effect goes home (the wreck is removed
    // then too, by the engine).
    void HideHitEffect();
    void LevelComplete();
    void LevelFail();

    static constexpr float kRemovalDelay = 1.5f;
    static constexpr float kCompletionDelay = 2.0f;
    static constexpr float kFailDelay = 0.5f;
};
