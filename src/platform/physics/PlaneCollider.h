// An infinite ground plane through its object's position, facing the
// object's up axis. Always static, even below a RigidBody.
#pragma once

#include "platform/physics/Collider.h"

namespace tv {

struct PlaneShape {
    static constexpr ColliderKind kKind = ColliderKind::Plane;

    template <class C>
    static void describe(Schema<C>&) {}
    void copyTo(ColliderShape&) const {}
};
using PlaneCollider = Collider<PlaneShape>;

}  // namespace tv
