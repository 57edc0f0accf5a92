// The player's road vehicle: ramming an "enemy" kills it on the kill-count
// path (the level completes 2 s after the kill that finds "PlayerHealth" at
// 1); touching "water" fails the level half a second later.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class CarCollidedCheck : public tv::Component {
  public:
    static void describe(tv::Schema<CarCollidedCheck>& s);

    void onCollisionEnter(const tv::Collision& hit) override;
    // After delayTime: the hit effect goes home and Vehicle is removed.
    tv::Routine DestroyVehicles(tv::ObjectRef Vehicle, float delayTime);
    void LevelComplete();
    void LevelFail();

    static constexpr float kRemovalDelay = 1.5f;
    static constexpr float kCompletionDelay = 2.0f;
    static constexpr float kFailDelay = 0.5f;
};
