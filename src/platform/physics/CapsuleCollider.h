// A capsule collider along its object's y axis: `height` is the whole
// length, caps included (at least 2 x radius), `center` in the object's
// frame. The radius scales with the larger of the x and z world scale, the
// height with y. Same rules of ownership, triggers, layers and material as
// BoxCollider.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/physics/ColliderLink.h"

namespace tv {

class CapsuleCollider : public Component {
  public:
    static void describe(Schema<CapsuleCollider>& s);
    void onEnable() override { link_.attach(*this, ColliderKind::Capsule); }
    void onDisable() override { link_.detach(); }
    void refresh() { link_.refresh(); }
    ColliderShape shape() const;
    ColliderLink& link() { return link_; }

    float radius = 0.5f;
    float height = 2.0f;
    Vec3 center{0.0f};
    bool isTrigger = false;
    std::string layer;
    float friction = 0.5f;
    float bounciness = 0;

  private:
    ColliderLink link_;
};

}  // namespace tv
