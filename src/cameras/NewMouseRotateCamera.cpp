/*
 * Turns the target with the mouse, then rebuilds the camera's position from the target's yaw and
 * the offset stored by start().
 */
#include "cameras/NewMouseRotateCamera.h"

#include "platform/content/Schema.h"
#include "platform/ui/Input.h"

void NewMouseRotateCamera::describe(tv::Schema<NewMouseRotateCamera>& s) {
    s.field("target", &NewMouseRotateCamera::target)
        .field("rotateSpeed", &NewMouseRotateCamera::rotateSpeed);
}

void NewMouseRotateCamera::start() {
    offset = target->position() - object().position();
}

void NewMouseRotateCamera::lateUpdate() {
    tv::Object& t = *target;
    t.rotate({0, input().axis("Mouse X") * rotateSpeed, 0});
    // Read after the turn above, so the camera follows this frame's heading, not the previous one.
    float heading = t.eulerAngles().y;
    object().setPosition(t.position() - tv::quatFromEuler({0, heading, 0}) * offset);
    object().lookAt(t.position(), {0, 1, 0});
}
