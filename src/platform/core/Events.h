// Plain data handed to component callbacks.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tv {

// A new contact between two bodies, reported once per touching pair.
struct Collision {
    ObjectRef other;       // the object whose collider touched
    std::string otherTag;  // its tag when the contact was delivered
    Vec3 point{0.0f};      // world contact point
    Vec3 relativeVelocity{0.0f};
};

// A collider entering a trigger volume, reported once per entry.
struct TriggerHit {
    ObjectRef other;
    std::string otherTag;
};

// A pointer (touch or mouse) on a UI element. Positions are in reference
// canvas pixels (1280 x 720, origin bottom-left). The mouse has id -1.
struct Pointer {
    int id = -1;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};  // movement since the previous event of this pointer
    Vec2 pressPosition{0.0f};
};

// The GUI passes of a frame: one arranging pass, one paint pass, and one per
// input event of the frame.
struct GuiEvent {
    enum class Type { Arrange, Repaint, Input };
    Type type = Type::Arrange;
};

}  // namespace tv
