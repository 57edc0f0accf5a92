// The mock enemy's gun behind the menu: faces the mock player and, from two
// seconds after it comes to life, fires a bullet every 0.15 s, as a ground
// gunner does, until it is gone or switched off.
#pragma once

#include "platform/Component.h"
#include "platform/Reflection.h"

class menuShootingAi : public tv::Component {
  public:
    static void describe(tv::Schema<menuShootingAi>& s);

    void start() override;
    void update() override;
    void ShootFromPoint1();

    tv::ObjectRef Player;  // the first "PlayerRobot", found at start
    tv::TemplateRef BulletPrefab;
    tv::ObjectRef BulletShootPoint1;  // the muzzle

    static constexpr float kFirstShotDelay = 2.0f;
    static constexpr float kShotInterval = 0.15f;
    static constexpr float kBulletSpeed = 50.0f;
    static constexpr float kBulletLifetime = 1.0f;
};
