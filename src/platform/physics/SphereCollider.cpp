#include "platform/physics/SphereCollider.h"

namespace tv {

void SphereCollider::describe(Schema<SphereCollider>& s) {
    s.field("radius", &SphereCollider::radius)
        .field("center", &SphereCollider::center)
        .field("isTrigger", &SphereCollider::isTrigger)
        .field("layer", &SphereCollider::layer)
        .field("friction", &SphereCollider::friction)
        .field("bounciness", &SphereCollider::bounciness);
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderKind::Sphere;
    s.radius = radius;
    s.center = center;
    s.isTrigger = isTrigger;
    s.friction = friction;
    s.bounciness = bounciness;
    s.layer = &layer;
    return s;
}

}  // namespace tv
