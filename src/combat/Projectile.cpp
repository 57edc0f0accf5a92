/*
 * Copies the template, gives the copy its velocity, then books its removal; the returned reference
 * is useful only until that lifetime ends.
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
