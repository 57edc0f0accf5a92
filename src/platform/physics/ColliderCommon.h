// What every collider component describes and copies the same way: the
// trigger flag, the layer and the material.
#pragma once

#include "platform/Reflection.h"
#include "platform/physics/ColliderLink.h"

namespace tv {

template <class C>
void describeColliderCommon(Schema<C>& s) {
    s.field("isTrigger", &C::isTrigger)
        .field("layer", &C::layer)
        .field("friction", &C::friction)
        .field("bounciness", &C::bounciness);
}

template <class C>
ColliderShape commonShape(const C& c, ColliderKind kind) {
    ColliderShape s;
    s.kind = kind;
    s.isTrigger = c.isTrigger;
    s.friction = c.friction;
    s.bounciness = c.bounciness;
    s.layer = &c.layer;
    return s;
}

}  // namespace tv
