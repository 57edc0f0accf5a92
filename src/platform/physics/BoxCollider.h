// A box collider: `size` and `center` in its object's frame, times the
// object's world scale. It belongs to the nearest RigidBody on its object
// or a parent; with none it is static (ground, walls, scenery). A trigger
// reports entries and does not push. `layer` applies to static colliders
// and triggers (empty: the body's layer, or "Default"); a body's solid
// colliders all collide on the body's layer. A body takes its friction and
// bounciness from its first solid collider; two touching objects combine
// them by multiplying.
#pragma once

#include "platform/physics/Collider.h"

namespace tv {

struct BoxShape {
    static constexpr ColliderKind kKind = ColliderKind::Box;
    Vec3 size{1.0f};
    Vec3 center{0.0f};

    // The fields are the shape's, the schema the collider's: hence the type.
    template <class C>
    static void describe(Schema<C>& s) {
        s.template field<Vec3>("size", &C::size).template field<Vec3>("center", &C::center);
    }
    void copyTo(ColliderShape& s) const {
        s.size = size;
        s.center = center;
    }
};
using BoxCollider = Collider<BoxShape>;

}  // namespace tv
