#include "player/FixedTouchField.h"

#include "platform/content/Schema.h"
#include "platform/ui/Input.h"

void FixedTouchField::describe(tv::Schema<FixedTouchField>& s) {
    s.field("TouchDist", &FixedTouchField::TouchDist)
        .field("PointerOld", &FixedTouchField::PointerOld)
        .field("Pressed", &FixedTouchField::Pressed);
}

void FixedTouchField::onPointerDown(const tv::Pointer& p) {
    Pressed = true;
    PointerId = p.id;
    PointerOld = p.position;
}

void FixedTouchField::onPointerUp(const tv::Pointer&) {
    Pressed = false;
}

// A hidden area never hears its finger come up: let go of it when hidden,
// so it does not jump when it is shown again.
void FixedTouchField::onDisable() {
    Pressed = false;
    TouchDist = {0, 0};
}

void FixedTouchField::update() {
    if (!Pressed) {
        TouchDist = {0, 0};
        return;
    }
    tv::Vec2 p = holdingPointerPosition();
    TouchDist = p - PointerOld;
    PointerOld = p;
}

// The finger that pressed the area, found by its id among the current
// touches (another finger lifting reorders the list); the mouse when that
// finger is not among them.
tv::Vec2 FixedTouchField::holdingPointerPosition() const {
    if (PointerId >= 0)
        for (const tv::Touch& t : input().touches())
            if (t.id == PointerId) return t.position;
    return input().pointerPosition();
}
