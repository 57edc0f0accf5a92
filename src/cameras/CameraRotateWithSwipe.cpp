/*
 * Orbits the camera by rotating it in place about the pivot each frame. No angle is stored, so the
 * camera's own position and rotation are the only state.
 */
#include "cameras/CameraRotateWithSwipe.h"

#include "platform/content/Schema.h"
#include "platform/ui/Input.h"

void CameraRotateWithSwipe::describe(tv::Schema<CameraRotateWithSwipe>& s) {
    s.field("cameraObj", &CameraRotateWithSwipe::cameraObj)
        .field("myGameObj", &CameraRotateWithSwipe::myGameObj)
        .field("speed", &CameraRotateWithSwipe::speed);
}

void CameraRotateWithSwipe::update() {
    if (!input().pointerHeld()) return;
    tv::Object& camera = cameraObj->object();
    tv::Vec3 pivot = myGameObj->position();
    // With speed 2, an axis value of 0.5 turns the camera by -1 degree.
    camera.rotateAround(pivot, {0, 1, 0}, -(input().axis("Mouse X") * speed));
    // About the world x axis, not the camera's own right axis.
    camera.rotateAround(pivot, {1, 0, 0}, -(input().axis("Mouse Y") * speed));
}
