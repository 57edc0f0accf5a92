#include "combat/ShootAtPlayer.h"

#include "combat/Projectile.h"

void ShootAtPlayer::describe(tv::Schema<ShootAtPlayer>& s) {
    s.field("Player", &ShootAtPlayer::Player)
        .field("BulletPrefab", &ShootAtPlayer::BulletPrefab)
        .field("BulletShootPoint1", &ShootAtPlayer::BulletShootPoint1)
        .op("ShootFromPoint1", &ShootAtPlayer::ShootFromPoint1);
}

void ShootAtPlayer::start() {
    Player = findWithTag("PlayerRobot");
    invoke("ShootFromPoint1", kFirstShotDelay);
}

void ShootAtPlayer::update() {
    // Without a player robot the gunner keeps its aim and fires along it.
    if (Player) object().lookAt(Player->position(), tv::Vec3(0, 1, 0));
}

void ShootAtPlayer::ShootFromPoint1() {
    if (!object().activeInHierarchy()) return;
    // The bullets fly backwards along the muzzle's forward axis.
    fireProjectile(*this, BulletPrefab, *BulletShootPoint1, -kBulletSpeed, kBulletLifetime);
    invoke("ShootFromPoint1", kShotInterval);
}
