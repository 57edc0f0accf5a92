// A sphere collider: `radius` and `center` in its object's frame; the
// radius grows with the largest axis of the object's world scale. Same
// rules of ownership, triggers, layers and material as BoxCollider.
#pragma once

#include "platform/physics/Collider.h"

namespace tv {

struct SphereShape {
    static constexpr ColliderKind kKind = ColliderKind::Sphere;
    float radius = 0.5f;
    Vec3 center{0.0f};

    template <class C>
    static void describe(Schema<C>& s) {
        s.template field<float>("radius", &C::radius).template field<Vec3>("center", &C::center);
    }
    void copyTo(ColliderShape& s) const {
        s.radius = radius;
        s.center = center;
    }
};
using SphereCollider = Collider<SphereShape>;

}  // namespace tv
