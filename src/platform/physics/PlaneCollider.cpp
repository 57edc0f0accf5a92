/*
 * Gives the plane only the settings common to colliders, since it has no dimensions to store.
 */
#include "platform/physics/PlaneCollider.h"

#include "platform/physics/ColliderCommon.h"

namespace tv {

void PlaneCollider::describe(Schema<PlaneCollider>& s) { describeColliderCommon(s); }

ColliderShape PlaneCollider::shape() const { return commonShape(*this, ColliderKind::Plane); }

}  // namespace tv
