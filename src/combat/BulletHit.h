// A target of the kill-count path: the first "bullet" that touches it
// destroys it, advances the on-screen kill counter "DoneTarget" and counts
// the key "PlayerHealth" down; the kill that finds it at 1 completes the
// level a second later.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class BulletHit : public tv::Component {
  public:
    static void describe(tv::Schema<BulletHit>& s);

    void start() override;
    void onCollisionEnter(const tv::Collision& hit) override;
    // Removes Vehicle 0.2 s from now behind an explosion and moves the hit
    // effect home after delayTime.
    tv::Routine DestroyVehicle(tv::ObjectRef Vehicle, float delayTime);
    void LevelComplete();

    int HitCount = 0;  // "bullet" contacts so far; only the first counts
    tv::TemplateRef BlastVehicle;

    static constexpr float kRemovalDelay = 0.2f;
    static constexpr float kBlastLifetime = 2.0f;
    static constexpr float kEffectDelay = 0.1f;
    static constexpr float kCompletionDelay = 1.0f;

  private:
    void advanceKillCounter();
    void scheduleLevelComplete();
};
