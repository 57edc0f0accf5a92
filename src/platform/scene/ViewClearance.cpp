#include "platform/scene/ViewClearance.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace tv {

namespace {

// The distance along the ray to the first static collider, or `maxDist`.
float clearDistance(Physics& physics, Vec3 from, Vec3 dir, float maxDist, const Object* ignore) {
    float travelled = 0;
    for (int tries = 0; tries < 8 && travelled < maxDist; ++tries) {
        RayHit hit;
        if (!physics.raycast(from + dir * travelled, dir, maxDist - travelled, hit, ignore))
            return maxDist;
        Object* o = hit.object.tryGet();
        if (!o || !o->get<RigidBody>()) return travelled + hit.distance;
        travelled += hit.distance + 0.05f;  // a moving body: look past it
    }
    return maxDist;
}

}  // namespace

Vec3 ViewClearance::place(Physics& physics, Vec3 look, Vec3 wanted, float dt, const Object* ignore,
                          float bodyReach) {
    Vec3 toCamera = wanted - look;
    float full = glm::length(toCamera);
    if (full < 1e-4f) return wanted;
    Vec3 dir = toCamera / full;
    float clear = clearDistance(physics, look, dir, full, ignore);
    float allowed = clear >= full ? full : std::max(kNearest, clear - kMargin);
    if (reach_ < 0 || allowed <= reach_)
        reach_ = allowed;
    else
        reach_ += (allowed - reach_) * std::clamp(kEaseOut * dt, 0.0f, 1.0f);
    reach_ = std::min(reach_, full);
    Vec3 out = dir * reach_;
    const float keep = bodyReach + kMargin;
    if (bodyReach <= 0 || glm::length(out) >= keep) return look + out;
    // Over the body: the same way out across the ground, as high as it takes.
    Vec3 across{out.x, 0, out.z};
    float side = std::min(glm::length(across), keep);
    return look + across + Vec3(0, std::sqrt(keep * keep - side * side), 0);
}

}  // namespace tv
