// A gun that fires at the player robot: keeps facing the first object
// tagged "PlayerRobot" and, from two seconds after it comes to life, fires
// a bullet every 0.15 s backwards along its muzzle, heard when the player's
// view is near. The chain ends for good
// at the first shot time that finds the gun switched off. Each gun is this
// component with its own kind, which says whether a scene without a player
// robot is expected, whether the player hears its shots and whether it
// hunts the player's form that is out:
//
//   struct GroundGunner {
//       static constexpr bool kPlayerMayBeMissing = true;
//       static constexpr bool kHeardByPlayer = true;
//       static constexpr bool kHunts = true;
//   };
//   using ShootAtPlayer = PlayerRobotGunner<GroundGunner>;
//
// A hunting gun in a level with a PlayerTracker aims at the form that is out
// (robot, bus or craft), turning about the upright only, and leads its
// motion; the level layout's enemy fire gives the bullets' speed and reach,
// the aim's stray and the lead. Such a gun holds its fire while the player
// is well out of its reach; the chain of shot times runs on all the same.
#pragma once

#include <cstdint>
#include <string>

#include "combat/NearbySound.h"
#include "combat/Projectile.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "player/PlayerTracker.h"
#include "state/EnemyFire.h"
#include "state/LevelLayout.h"

// The aim of a hunting gun: where to send a bullet from `muzzle` at the
// tracked player, shot number `shot` of a gun whose stray is drawn from
// `seed`. Empty when the player is beyond `holdBeyond` of the muzzle.
struct HuntingAim {
    bool fire = false;
    tv::Vec3 direction{0, 0, 1};
};
HuntingAim huntingAim(const PlayerTracker& tracker, const EnemyFire& fire, tv::Vec3 muzzle,
                      std::uint32_t seed, std::uint32_t shot, float holdBeyond);
// A gun's own seed for its stray, from its name and place (the same on
// every build).
std::uint32_t strayingSeed(const std::string& name, tv::Vec3 place);
// Where a gun at `from` turns to face: the tracked player, led.
tv::Vec3 huntingLook(const PlayerTracker& tracker, const EnemyFire& fire, tv::Vec3 from);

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
        if constexpr (Kind::kHunts) {
            tracker_ = findComponent<PlayerTracker>();
            if (const LevelLayout* layout = findComponent<LevelLayout>().tryGet())
                fire_ = layout->enemyFire();
            const tv::Vec3 p = object().position();
            seed_ = strayingSeed(object().name(), p);
        }
        invoke("ShootFromPoint1", kFirstShotDelay);
    }

    // Without a player robot the gun keeps its aim and fires along it.
    void update() override {
        if (const PlayerTracker* t = tracker_.tryGet()) {
            tv::Vec3 look = huntingLook(*t, fire_, object().position());
            look.y = object().position().y;
            if (look != object().position()) object().lookAt(look, tv::Vec3(0, 1, 0));
            return;
        }
        if (Kind::kPlayerMayBeMissing && !Player) return;
        object().lookAt(Player->position(), tv::Vec3(0, 1, 0));
    }

    void ShootFromPoint1() {
        if (!object().activeInHierarchy()) return;
        if (const PlayerTracker* t = tracker_.tryGet()) {
            HuntingAim aim = huntingAim(*t, fire_, BulletShootPoint1->position(), seed_, shots_++,
                                        fire_.reach() * kHoldBeyond);
            if (aim.fire) {
                fireProjectileAlong(*this, BulletPrefab, *BulletShootPoint1, aim.direction,
                                    fire_.bulletSpeed, fire_.lifetime);
                playNearPlayer(*this, "enemygun", BulletShootPoint1->position(), kHeardWithin);
            }
        } else {
            // The bullets fly backwards along the muzzle's forward axis.
            fireProjectile(*this, BulletPrefab, *BulletShootPoint1, -kBulletSpeed, kBulletLifetime);
            if constexpr (Kind::kHeardByPlayer)
                playNearPlayer(*this, "enemygun", BulletShootPoint1->position(), kHeardWithin);
        }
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
    // A hunting gun opens fire a little before its bullets can reach.
    static constexpr float kHoldBeyond = 1.2f;

  private:
    tv::Ref<PlayerTracker> tracker_;
    EnemyFire fire_;
    std::uint32_t seed_ = 0;
    std::uint32_t shots_ = 0;
};
