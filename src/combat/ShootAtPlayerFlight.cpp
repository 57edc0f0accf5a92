#include "combat/ShootAtPlayerFlight.h"

#include <glm/geometric.hpp>

#include "combat/NearbySound.h"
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
        .op("ShootFromPoint1", &ShootAtPlayerFlight::ShootFromPoint1);
}

void ShootAtPlayerFlight::update() {
    tv::Vec3 craft = PlayerUfo->position();
    float distance = glm::distance(object().position(), craft);
    if (distance <= kRange) {
        log().write("Looks like working");
        Gun->lookAt(craft);
        if (!isshootingcalled) {
            isshootingcalled = true;
            invoke("ShootFromPoint1", kFirstShotDelay);
        }
    } else {
        isshootingcalled = false;
    }
}

void ShootAtPlayerFlight::ShootFromPoint1() {
    if (!object().activeInHierarchy()) return;
    fireProjectile(*this, BulletPrefab, *BulletShootPoint1, -kBulletSpeed, kBulletLifetime);
    playNearPlayer(*this, sounds::EnemyGun, BulletShootPoint1->position(), kHeardWithin);
    invoke("ShootFromPoint1", kShotInterval);
}
