// A chase camera that follows the player from behind and above: each frame
// it stands `distance` behind a look point on the followed object, eases
// its heading toward the object's (a fixed fraction per frame) and its
// height toward `height` above the look point, aims at the look point and
// eases its field of view toward `minFov`. At the end of its first frame it
// takes the object tagged "Player" as the followed one and applies the
// stored "Resolution". It stays out of scenery, and each time it is shown
// again it starts right behind the followed object.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/Scene3d.h"
#include "platform/scene/ViewClearance.h"

class SmoothFollowNew : public tv::Component {
  public:
    static void describe(tv::Schema<SmoothFollowNew>& s);
    void start() override;
    void update() override;
    void onEnable() override { justShown = followedBefore; }

    tv::ObjectRef target;       // the followed object
    float distance = 10;        // horizontal, behind the look point
    float height = 5;           // above the look point, reached gradually
    float heightDamping = 2;    // per second
    float rotationDamping = 3;  // a tenth of it: the heading fraction per frame
    tv::Vec3 offset{0.0f};      // look point, turned with the followed heading
    float minFov = 60;
    float maxFov = 74;
    float brakeFov = 44;     // held for a braking view
    bool isBraking = false;  // held for a braking view
    float speedDamp = 30;    // per second, field-of-view easing

  private:
    tv::Routine startUp();

    tv::Ref<tv::Camera> currentCamera;  // the camera on this object
    float speed = 0;                    // speed term of the field-of-view target; stays 0
    bool justShown = false;             // shown again since its last frame: start behind
    bool followedBefore = false;        // has placed itself behind the target once
    tv::ViewClearance clearance;
};
