// A ray cast that sees only scenery: the first solid collider along `dir`
// within `reach`, and whether it is scenery (a collider with no body of its
// own: buildings, the world's walls). Vehicles, robots and bullets have
// bodies, and the contacts see to those. Bodies of `ignore` are skipped.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

inline bool sceneryAlong(const tv::Component& by, tv::Vec3 from, tv::Vec3 dir, float reach,
                         tv::RayHit& hit, const tv::Object* ignore) {
    if (!by.physics().raycast(from, dir, reach, hit, ignore)) return false;
    const tv::Object* o = hit.object.tryGet();
    return !(o && o->get<tv::RigidBody>());
}
