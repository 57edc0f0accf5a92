#include "platform/physics/BoxCollider.h"

namespace tv {

void BoxCollider::describe(Schema<BoxCollider>& s) {
    s.field("size", &BoxCollider::size)
        .field("center", &BoxCollider::center)
        .field("isTrigger", &BoxCollider::isTrigger)
        .field("layer", &BoxCollider::layer)
        .field("friction", &BoxCollider::friction)
        .field("bounciness", &BoxCollider::bounciness);
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderKind::Box;
    s.size = size;
    s.center = center;
    s.isTrigger = isTrigger;
    s.friction = friction;
    s.bounciness = bounciness;
    s.layer = &layer;
    return s;
}

}  // namespace tv
