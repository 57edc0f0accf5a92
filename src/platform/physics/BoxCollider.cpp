/*
 * Hands a box collider's size and centre to the schema, and into the ColliderShape from which the
 * world builds its Bullet shape.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/ColliderCommon.h"

namespace tv {

void BoxCollider::describe(Schema<BoxCollider>& s) {
    s.field("size", &BoxCollider::size).field("center", &BoxCollider::center);
    describeColliderCommon(s);
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s = commonShape(*this, ColliderKind::Box);
    s.size = size;
    s.center = center;
    return s;
}

}  // namespace tv
