// A box collider: `size` and `center` in its object's frame, times the
// object's world scale. It belongs to the nearest RigidBody on its object
// or a parent; with none it is static (ground, walls, scenery). A trigger
// reports entries and does not push. `layer` applies to static colliders
// and triggers (empty: the body's layer, or "Default"); a body's solid
// colliders all collide on the body's layer. A body takes its friction and
// bounciness from its first solid collider; two touching objects combine
// them by multiplying.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/physics/ColliderLink.h"

namespace tv {

class BoxCollider : public Component {
  public:
    static void describe(Schema<BoxCollider>& s);
    void onEnable() override { link_.attach(*this, ColliderKind::Box); }
    void onDisable() override { link_.detach(); }
    // After changing a field from code.
    void refresh() { link_.refresh(); }
    ColliderShape shape() const;
    ColliderLink& link() { return link_; }

    Vec3 size{1.0f};
    Vec3 center{0.0f};
    bool isTrigger = false;
    std::string layer;
    float friction = 0.5f;
    float bounciness = 0;

  private:
    ColliderLink link_;
};

}  // namespace tv
