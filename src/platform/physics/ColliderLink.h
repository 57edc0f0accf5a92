// What every collider component shares: the description of its shape and
// its link to the physics world (attach on enable, detach on disable).
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace tv {

class Component;
class Engine;
struct ColliderRec;

enum class ColliderKind : std::uint8_t { Box, Sphere, Capsule, Plane };

// A collider's shape as its component describes it, in its object's frame
// (the object's world scale is applied on top).
struct ColliderShape {
    ColliderKind kind = ColliderKind::Box;
    Vec3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    Vec3 center{0.0f};
    bool isTrigger = false;
    float friction = 0.5f;
    float bounciness = 0.0f;
    const std::string* layer = nullptr;  // empty: the body's, or "Default"
};

class ColliderLink {
  public:
    ColliderLink() = default;
    ColliderLink(const ColliderLink&) = delete;
    ColliderLink& operator=(const ColliderLink&) = delete;
    ~ColliderLink();

    void attach(Component& collider, ColliderKind kind);
    void detach();
    // Rebuild the shape after a field changed from code.
    void refresh();
    bool attached() const { return rec != nullptr; }

    Engine* engine = nullptr;
    ColliderRec* rec = nullptr;
};

}  // namespace tv
