/*
 * Both entry points settle a position and rotation, then share launch, which copies the template,
 * books its removal and sets its velocity.
 */
#include "player/PlayerProjectile.h"

#include <cmath>

#include "platform/physics/RigidBody.h"

namespace {

tv::ObjectRef launch(const tv::Component& by, const tv::TemplateRef& projectile, tv::Vec3 at,
                     tv::Quat turn, float speed, float lifetime) {
    tv::ObjectRef copy = by.instantiate(projectile, at, turn);
    // The lifetime first: a copy that cannot be sent flying must not stay
    // in the scene for ever.
    by.destroy(copy, lifetime);
    copy->require<tv::RigidBody>().setVelocity(copy->forward() * speed);
    return copy;
}

}  // namespace

tv::ObjectRef launchProjectileAt(const tv::Component& by, const tv::TemplateRef& projectile,
                                 const tv::Object& from, tv::Vec3 target, float speed,
                                 float lifetime) {
    tv::Vec3 way = target - from.position();
    // Too close to give a direction: keep the firing point's rotation.
    if (glm::length(way) < 1e-4f) return launchProjectile(by, projectile, from, speed, lifetime);
    // At speed -50 the copy faces away, and forward times -50 heads for the target.
    if (speed < 0) way = -way;
    // Within about 8 degrees of vertical, world up is nearly parallel to the way and cannot fix
    // the roll.
    tv::Vec3 up = std::abs(glm::normalize(way).y) > 0.99f ? tv::Vec3(0, 0, 1) : tv::Vec3(0, 1, 0);
    return launch(by, projectile, from.position(), tv::lookRotation(way, up), speed, lifetime);
}

tv::ObjectRef launchProjectile(const tv::Component& by, const tv::TemplateRef& projectile,
                               const tv::Object& from, float speed, float lifetime) {
    return launch(by, projectile, from.position(), from.rotation(), speed, lifetime);
}
