// An anti-air gunner: turns its gun toward the player's flying craft while
// the craft is within `Range` (50 unless content says otherwise) and starts
// a firing chain one second after each entry into range. A chain never
// tests the range again, so every new entry adds a chain beside the running
// ones. In a level with a PlayerTracker the gun leads the craft's motion by
// the level's enemy fire.
#pragma once

#include "platform/core/Component.h"
#include "player/PlayerTracker.h"
#include "state/EnemyFire.h"

class ShootAtPlayerFlight : public tv::Component {
  public:
    static void describe(tv::Schema<ShootAtPlayerFlight>& s);
    void start() override;

    void update() override;
    void ShootFromPoint1();

    tv::ObjectRef PlayerUfo;  // the player's flying craft
    tv::TemplateRef BulletPrefab;
    tv::ObjectRef Gun;                // the part that turns to aim
    tv::ObjectRef BulletShootPoint1;  // the muzzle
    bool isshootingcalled = false;    // a chain was started for this stay in range
    float Range = kRange;

    static constexpr float kRange = 50.0f;
    static constexpr float kFirstShotDelay = 1.0f;
    static constexpr float kShotInterval = 0.15f;
    static constexpr float kBulletSpeed = 100.0f;
    static constexpr float kBulletLifetime = 2.0f;
    static constexpr float kHeardWithin = 70.0f;  // its shots, from the player's view

  private:
    tv::Ref<PlayerTracker> tracker_;
    EnemyFire fire_;
};
