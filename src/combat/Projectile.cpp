/*
 * Both functions copy a template at the muzzle, set the copy's velocity once and schedule its
 * removal through the shooter; neither steers the bullet afterwards.
 */
#include "combat/Projectile.h"

#include "platform/physics/RigidBody.h"

tv::ObjectRef fireProjectile(const tv::Component& shooter, const tv::TemplateRef& projectile,
                             const tv::Object& muzzle, float speed, float lifetime) {
    tv::ObjectRef copy = shooter.instantiate(projectile, muzzle.position(), muzzle.rotation());
    copy->require<tv::RigidBody>().setVelocity(copy->forward() * speed);
    shooter.destroy(copy, lifetime);
    return copy;
}

tv::ObjectRef fireProjectileAlong(const tv::Component& shooter, const tv::TemplateRef& projectile,
                                  const tv::Object& muzzle, tv::Vec3 direction, float speed,
                                  float lifetime) {
    tv::Vec3 from = muzzle.position();
    tv::ObjectRef copy = shooter.instantiate(projectile, from, muzzle.rotation());
    // Looking at a point behind the muzzle makes the copy's forward axis the reverse of its
    // travel: a shot along +z faces -z, like bullets fired with a negative speed.
    copy->lookAt(from - direction);
    copy->require<tv::RigidBody>().setVelocity(direction * speed);
    shooter.destroy(copy, lifetime);
    return copy;
}
