// A collider component: a shape on its object for the physics world, with
// what every collider has besides its shape (the trigger flag, the layer
// and the material) and its link to the world (attach on enable, detach on
// disable). Each kind of collider is this component with its own shape, a
// plain struct holding the shape's fields:
//
//   struct SphereShape {
//       static constexpr ColliderKind kKind = ColliderKind::Sphere;
//       float radius = 0.5f;
//       template <class C> static void describe(Schema<C>& s);  // its fields
//       void copyTo(ColliderShape& s) const;                    // into the world's form
//   };
//   using SphereCollider = Collider<SphereShape>;
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/ColliderLink.h"

namespace tv {

template <class Shape>
class Collider : public Component, public Shape {
  public:
    // The shape's fields, then the common ones.
    static void describe(Schema<Collider>& s) {
        Shape::describe(s);
        s.field("isTrigger", &Collider::isTrigger)
            .field("layer", &Collider::layer)
            .field("friction", &Collider::friction)
            .field("bounciness", &Collider::bounciness);
    }
    void onEnable() override { link_.attach(*this, Shape::kKind); }
    void onDisable() override { link_.detach(); }
    // After changing a field from code.
    void refresh() { link_.refresh(); }
    ColliderShape shape() const {
        ColliderShape s;
        s.kind = Shape::kKind;
        Shape::copyTo(s);
        s.isTrigger = isTrigger;
        s.friction = friction;
        s.bounciness = bounciness;
        s.layer = &layer;
        return s;
    }
    ColliderLink& link() { return link_; }

    bool isTrigger = false;
    std::string layer;
    float friction = 0.5f;
    float bounciness = 0;

  private:
    ColliderLink link_;
};

}  // namespace tv
