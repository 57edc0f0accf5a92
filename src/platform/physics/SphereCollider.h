// A sphere collider: `radius` and `center` in its object's frame; the
// radius grows with the largest axis of the object's world scale. Same
// rules of ownership, triggers, layers and material as BoxCollider.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/physics/ColliderLink.h"

namespace tv {

class SphereCollider : public Component {
  public:
    static void describe(Schema<SphereCollider>& s);
    void onEnable() override { link_.attach(*this, ColliderKind::Sphere); }
    void onDisable() override { link_.detach(); }
    void refresh() { link_.refresh(); }
    ColliderShape shape() const;
    ColliderLink& link() { return link_; }

    float radius = 0.5f;
    Vec3 center{0.0f};
    bool isTrigger = false;
    std::string layer;
    float friction = 0.5f;
    float bounciness = 0;

  private:
    ColliderLink link_;
};

}  // namespace tv
