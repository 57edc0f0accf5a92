#include "player/PlayerProjectile.h"

#include "platform/physics/RigidBody.h"

tv::ObjectRef launchProjectile(const tv::Component& by, const tv::TemplateRef& projectile,
                               const tv::Object& from, float speed, float lifetime) {
    tv::ObjectRef copy = by.instantiate(projectile, from.position(), from.rotation());
    // The lifetime first: a copy that cannot be sent flying must not stay
    // in the scene for ever.
    by.destroy(copy, lifetime);
    copy->require<tv::RigidBody>().setVelocity(copy->forward() * speed);
    return copy;
}
