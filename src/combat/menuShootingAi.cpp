/*
 * Aiming and firing run separately: update turns the gun toward the object found once in start,
 * while ShootFromPoint1 books its own successor.
 */
#include "combat/menuShootingAi.h"

#include "combat/Projectile.h"

void menuShootingAi::describe(tv::Schema<menuShootingAi>& s) {
    s.field("Player", &menuShootingAi::Player)
        .field("BulletPrefab", &menuShootingAi::BulletPrefab)
        .field("BulletShootPoint1", &menuShootingAi::BulletShootPoint1)
        .op("ShootFromPoint1", &menuShootingAi::ShootFromPoint1);
}

void menuShootingAi::start() {
    Player = findWithTag("PlayerRobot");
    invoke("ShootFromPoint1", kFirstShotDelay);
}

void menuShootingAi::update() {
    object().lookAt(Player->position());
}

void menuShootingAi::ShootFromPoint1() {
    if (!object().activeInHierarchy()) return;
    fireProjectile(*this, BulletPrefab, *BulletShootPoint1, -kBulletSpeed, kBulletLifetime);
    // Booked after each shot, so the inactive check above ends the chain, and nothing here starts
    // it again.
    invoke("ShootFromPoint1", kShotInterval);
}
