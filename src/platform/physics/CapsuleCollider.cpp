#include "platform/physics/CapsuleCollider.h"

namespace tv {

void CapsuleCollider::describe(Schema<CapsuleCollider>& s) {
    s.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("center", &CapsuleCollider::center)
        .field("isTrigger", &CapsuleCollider::isTrigger)
        .field("layer", &CapsuleCollider::layer)
        .field("friction", &CapsuleCollider::friction)
        .field("bounciness", &CapsuleCollider::bounciness);
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.center = center;
    s.isTrigger = isTrigger;
    s.friction = friction;
    s.bounciness = bounciness;
    s.layer = &layer;
    return s;
}

}  // namespace tv
