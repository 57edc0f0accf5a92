/*
 * Fires in a chain: each shot aims, launches a missile and books the next, so one call that finds
 * no target ends it.
 */
#include "combat/MenuPlayerShoot.h"

#include "combat/Projectile.h"
#include "platform/content/Schema.h"

void MenuPlayerShoot::describe(tv::Schema<MenuPlayerShoot>& s) {
    s.field("Player", &MenuPlayerShoot::Player)
        .field("Missile", &MenuPlayerShoot::Missile)
        .field("BulletShootPoint1", &MenuPlayerShoot::BulletShootPoint1)
        .op("ShootFromPoint1", &MenuPlayerShoot::ShootFromPoint1);
}

void MenuPlayerShoot::start() {
    // Replaces any target set through the schema field.
    Player = findWithTag("enemy");
    invoke("ShootFromPoint1", kShotInterval);
}

void MenuPlayerShoot::ShootFromPoint1() {
    // No target left (or switched off): the mock battle is over for good.
    if (!object().activeInHierarchy() || !Player) return;
    // Turned before firing, to face where the target is at this moment.
    object().lookAt(Player->position());
    fireProjectile(*this, Missile, *BulletShootPoint1, kMissileSpeed, kMissileLifetime);
    invoke("ShootFromPoint1", kShotInterval);
}
