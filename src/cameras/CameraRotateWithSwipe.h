// While the pointer is held, pointer motion orbits a camera about a pivot:
// horizontal motion about the world vertical, then vertical motion about
// the world x axis, without limits (it can go over the top).
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/Scene3d.h"

class CameraRotateWithSwipe : public tv::Component {
  public:
    static void describe(tv::Schema<CameraRotateWithSwipe>& s);
    void update() override;

    tv::Ref<tv::Camera> cameraObj;  // the camera that is moved
    tv::ObjectRef myGameObj;        // the pivot
    float speed = 2;                // degrees per unit of axis
};
