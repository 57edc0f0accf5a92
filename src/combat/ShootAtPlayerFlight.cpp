/*
 * Each update measures the distance from this object to the craft and, within range, turns the gun
 * and starts a chain of shots, which then keeps itself going as each shot invokes the next. The
 * isshootingcalled flag belongs to update() alone: the shots never read it, so clearing it allows
 * a new chain but stops none. The tracker and fire settings found in start() affect only where the
 * gun looks.
 */
#include "combat/ShootAtPlayerFlight.h"

#include <glm/geometric.hpp>

#include "combat/NearbySound.h"
#include "combat/PlayerRobotGunner.h"
#include "combat/Projectile.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "state/SoundNames.h"

void ShootAtPlayerFlight::describe(tv::Schema<ShootAtPlayerFlight>& s) {
    s.field("PlayerUfo", &ShootAtPlayerFlight::PlayerUfo)
        .field("BulletPrefab", &ShootAtPlayerFlight::BulletPrefab)
        .field("Gun", &ShootAtPlayerFlight::Gun)
        .field("BulletShootPoint1", &ShootAtPlayerFlight::BulletShootPoint1)
        .field("isshootingcalled", &ShootAtPlayerFlight::isshootingcalled)
        .field("Range", &ShootAtPlayerFlight::Range)
        .op("ShootFromPoint1", &ShootAtPlayerFlight::ShootFromPoint1);
}

void ShootAtPlayerFlight::start() {
    tracker_ = findComponent<PlayerTracker>();
    if (const LevelLayout* layout = findComponent<LevelLayout>().tryGet()) {
        fire_ = layout->enemyFire();
        // Its own bullets' speed: only the lead and the stray follow the level.
        fire_.bulletSpeed = kBulletSpeed;
    }
}

void ShootAtPlayerFlight::update() {
    tv::Vec3 craft = PlayerUfo->position();
    float distance = glm::distance(object().position(), craft);
    if (distance <= Range) {
        log().write("Looks like working");
        const PlayerTracker* t = tracker_.tryGet();
        // Lead the craft only while it is the form that is out.
        bool led = t && t->out() == PlayerUfo.tryGet();
        Gun->lookAt(led ? huntingLook(*t, fire_, Gun->position()) : craft);
        if (!isshootingcalled) {
            isshootingcalled = true;
            invoke("ShootFromPoint1", kFirstShotDelay);
        }
    } else {
        isshootingcalled = false;
    }
}

void ShootAtPlayerFlight::ShootFromPoint1() {
    // The chain lives only through the invoke at the end, so returning here ends it.
    if (!object().activeInHierarchy()) return;
    // The negative speed sends the bullet against the muzzle's forward axis; 100 units a second
    // for 2 seconds gives it a reach of about 200.
    fireProjectile(*this, BulletPrefab, *BulletShootPoint1, -kBulletSpeed, kBulletLifetime);
    playNearPlayer(*this, sounds::EnemyGun, BulletShootPoint1->position(), kHeardWithin);
    invoke("ShootFromPoint1", kShotInterval);
}
