/*
 * Lists a capsule collider's fields for the schema and copies them, still unscaled, into the
 * ColliderShape; the world scale and the caps are dealt with where the Bullet shape is built.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/ColliderCommon.h"

namespace tv {

void CapsuleCollider::describe(Schema<CapsuleCollider>& s) {
    s.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("center", &CapsuleCollider::center);
    describeColliderCommon(s);
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s = commonShape(*this, ColliderKind::Capsule);
    s.radius = radius;
    s.height = height;
    s.center = center;
    return s;
}

}  // namespace tv
