#include "platform/physics/PlaneCollider.h"

namespace tv {

void PlaneCollider::describe(Schema<PlaneCollider>& s) {
    s.field("isTrigger", &PlaneCollider::isTrigger)
        .field("layer", &PlaneCollider::layer)
        .field("friction", &PlaneCollider::friction)
        .field("bounciness", &PlaneCollider::bounciness);
}

ColliderShape PlaneCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderKind::Plane;
    s.isTrigger = isTrigger;
    s.friction = friction;
    s.bounciness = bounciness;
    s.layer = &layer;
    return s;
}

}  // namespace tv
