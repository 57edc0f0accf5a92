// An enemy the player destroys for points. Bullets wear it down, a missile
// or a touch of the player robot destroys it at once, and its destruction
// adds 500 to the level's points, once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class PlayerBulletHit : public tv::Component {
  public:
    static void describe(tv::Schema<PlayerBulletHit>& s);

    void onCollisionEnter(const tv::Collision& hit) override;
    // Removes Vehicle 0.2 s from now behind an explosion, adds the points
    // once, and moves the hit effect home after delayTime.
    tv::Routine DestroyVehicle(tv::ObjectRef Vehicle, float delayTime);

    tv::TemplateRef BlastVehicle;  // the explosion copied where the enemy was
    bool targetupdated = false;    // this enemy's 500 points have been added
    int helath = 100;              // bullet hits left

    static constexpr float kRemovalDelay = 0.2f;
    static constexpr float kBlastLifetime = 2.0f;
    static constexpr float kEffectDelay = 0.1f;
};
