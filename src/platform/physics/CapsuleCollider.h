// A capsule collider along its object's y axis: `height` is the whole
// length, caps included (at least 2 x radius), `center` in the object's
// frame. The radius scales with the larger of the x and z world scale, the
// height with y. Same rules of ownership, triggers, layers and material as
// BoxCollider.
#pragma once

#include "platform/physics/Collider.h"

namespace tv {

struct CapsuleShape {
    static constexpr ColliderKind kKind = ColliderKind::Capsule;
    float radius = 0.5f;
    float height = 2.0f;
    Vec3 center{0.0f};

    template <class C>
    static void describe(Schema<C>& s) {
        s.template field<float>("radius", &C::radius)
            .template field<float>("height", &C::height)
            .template field<Vec3>("center", &C::center);
    }
    void copyTo(ColliderShape& s) const {
        s.radius = radius;
        s.height = height;
        s.center = center;
    }
};
using CapsuleCollider = Collider<CapsuleShape>;

}  // namespace tv
