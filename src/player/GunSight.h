// The reticle on the HUD: it stands where the shown form's guns aim, seen
// through the main camera, and shows its lock mark while the aim assist
// has an enemy (the guns then fire at it). It hides while no form is shown
// (a transformation) and when the aim point is behind the camera.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class GunSight : public tv::Component {
  public:
    static void describe(tv::Schema<GunSight>& s);
    void lateUpdate() override;

    tv::ObjectRef Sight;       // the reticle, a HUD element (its centre is the aim)
    tv::ObjectRef Lock;        // shown over it while an enemy is locked
    float FreeDistance = 120;  // how far along the guns' line the free reticle stands

    // Canvas point (1280 x 720 reference, origin bottom-left) of a world
    // point seen by `camera`, the canvas fitted into a screen of `aspect`
    // (width / height) keeping its own; none behind the camera.
    static std::optional<tv::Vec2> canvasPoint(const tv::Object& camera, float fieldOfView,
                                               float aspect, tv::Vec3 world);
};
