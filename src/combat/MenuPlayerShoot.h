// The mock player behind the menu: fires a missile at the mock enemy every
// second, from one second after it comes to life, until the enemy is gone.
#pragma once

#include "platform/core/Component.h"

class MenuPlayerShoot : public tv::Component {
  public:
    static void describe(tv::Schema<MenuPlayerShoot>& s);

    void start() override;
    void ShootFromPoint1();

    tv::ObjectRef Player;  // the target: the first "enemy", found at start
    tv::TemplateRef Missile;
    tv::ObjectRef BulletShootPoint1;  // the muzzle

    static constexpr float kShotInterval = 1.0f;
    static constexpr float kMissileSpeed = 100.0f;
    static constexpr float kMissileLifetime = 2.0f;
};
