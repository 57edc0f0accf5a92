// An infinite ground plane through its object's position, facing the
// object's up axis. Always static, even below a RigidBody.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/physics/ColliderLink.h"

namespace tv {

class PlaneCollider : public Component {
  public:
    static void describe(Schema<PlaneCollider>& s);
    void onEnable() override { link_.attach(*this, ColliderKind::Plane); }
    void onDisable() override { link_.detach(); }
    void refresh() { link_.refresh(); }
    ColliderShape shape() const;
    ColliderLink& link() { return link_; }

    bool isTrigger = false;
    std::string layer;
    float friction = 0.5f;
    float bounciness = 0;

  private:
    ColliderLink link_;
};

}  // namespace tv
