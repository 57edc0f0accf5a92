/*
 * Converts a drag round the element's centre into a virtual axis value. A press stores the
 * pointer's angle, and each drag adds the change since the last one. Everything goes through
 * setAngle, so the stored angle, the axis and the picture change together, also when release or
 * disabling resets them to 0.
 */
#include "platform/physics/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Schema.h"
#include "platform/ui/Input.h"

namespace tv {

void SteeringWheel::describe(Schema<SteeringWheel>& s) {
    s.field("axis", &SteeringWheel::axis).field("maxAngle", &SteeringWheel::maxAngle);
}

// Canvas y is up, so a counter-clockwise angle grows.
float SteeringWheel::pointerAngle(const Pointer& p) const {
    Vec2 d = p.position - Vec2(object().position());
    return std::atan2(d.y, d.x) * kRad2Deg;
}

void SteeringWheel::setAngle(float a) {
    angle = std::clamp(a, -maxAngle, maxAngle);
    // With maxAngle 135, an angle of 67.5 gives 0.5; a maxAngle of 0 gives 0 instead of a division
    // by zero.
    input().setVirtualAxis(axis, maxAngle > 0 ? angle / maxAngle : 0);
    object().setLocalEulerAngles(Vec3(0, 0, -angle));
}

void SteeringWheel::onPointerDown(const Pointer& p) {
    last_ = pointerAngle(p);
}

void SteeringWheel::onPointerDrag(const Pointer& p) {
    float now = pointerAngle(p);
    setAngle(angle - deltaAngle(last_, now));  // clockwise is a falling angle
    last_ = now;
}

void SteeringWheel::onPointerUp(const Pointer&) {
    setAngle(0);
}

void SteeringWheel::onDisable() {
    setAngle(0);
}

}  // namespace tv
