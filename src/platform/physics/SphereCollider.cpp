/*
 * Adds the sphere's radius and centre to the settings shared by colliders.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/ColliderCommon.h"

namespace tv {

void SphereCollider::describe(Schema<SphereCollider>& s) {
    s.field("radius", &SphereCollider::radius).field("center", &SphereCollider::center);
    describeColliderCommon(s);
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s = commonShape(*this, ColliderKind::Sphere);
    // Both values go out as stored, in the object's frame; no scale is applied here.
    s.radius = radius;
    s.center = center;
    return s;
}

}  // namespace tv
