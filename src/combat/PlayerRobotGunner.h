// A gun that fires at the player robot: keeps facing the first object
// tagged "PlayerRobot" and, from two seconds after it comes to life, fires
// a bullet every 0.15 s backwards along its muzzle, heard when the player's
// view is near. The chain ends for good
// at the first shot time that finds the gun switched off. Each gun is this
// component with its own kind, which says whether a scene without a player
// robot is expected and whether the player hears its shots:
//
//   struct GroundGunner {
//       static constexpr bool kPlayerMayBeMissing = true;
//       static constexpr bool kHeardByPlayer = true;
//   };
//   using ShootAtPlayer = PlayerRobotGunner<GroundGunner>;
#pragma once

#include "combat/NearbySound.h"
#include "combat/Projectile.h"
#include "platform/core/Component.h"

template <class Kind>
class PlayerRobotGunner : public tv::Component {
  public:
    static void describe(tv::Schema<PlayerRobotGunner>& s) {
        s.field("Player", &PlayerRobotGunner::Player)
            .field("BulletPrefab", &PlayerRobotGunner::BulletPrefab)
            .field("BulletShootPoint1", &PlayerRobotGunner::BulletShootPoint1)
            .op("ShootFromPoint1", &PlayerRobotGunner::ShootFromPoint1);
    }

    void start() override {
        Player = findWithTag("PlayerRobot");
        invoke("ShootFromPoint1", kFirstShotDelay);
    }

    // Without a player robot the gun keeps its aim and fires along it.
    void update() override {
        if (Kind::kPlayerMayBeMissing && !Player) return;
        object().lookAt(Player->position(), tv::Vec3(0, 1, 0));
    }

    void ShootFromPoint1() {
        if (!object().activeInHierarchy()) return;
        // The bullets fly backwards along the muzzle's forward axis.
        fireProjectile(*this, BulletPrefab, *BulletShootPoint1, -kBulletSpeed, kBulletLifetime);
        if constexpr (Kind::kHeardByPlayer)
            playNearPlayer(*this, "enemygun", BulletShootPoint1->position(), kHeardWithin);
        invoke("ShootFromPoint1", kShotInterval);
    }

    tv::ObjectRef Player;  // the first "PlayerRobot", found at start
    tv::TemplateRef BulletPrefab;
    tv::ObjectRef BulletShootPoint1;  // the muzzle

    static constexpr float kFirstShotDelay = 2.0f;
    static constexpr float kShotInterval = 0.15f;
    static constexpr float kBulletSpeed = 50.0f;
    static constexpr float kBulletLifetime = 1.0f;
    // The shots are heard from a little beyond where they can hit.
    static constexpr float kHeardWithin = 70.0f;
};
