// The chase camera of a body that moves under physics, such as the flying
// craft. It stands behind a look point like the follow camera, but its
// heading follows the body only as fast as the body moves: a hovering
// craft turns under it, a fast one pulls it round. At the end of its first
// frame it finds its body, applies the stored "Resolution" and, by the key
// "Loaded", loads its scene once more. It stays out of scenery, and when
// the followed object is shown again (a transformation ends) it starts
// right behind it. Its height never lags the wanted one by more than
// kHeightLag, so a fast climb still looks down over the craft.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/ViewClearance.h"

class HeliCamFollow : public tv::Component {
  public:
    static void describe(tv::Schema<HeliCamFollow>& s);
    void start() override;
    void update() override;

    tv::ObjectRef target;       // the followed object; the "Player" when unset
    float distance = 10;        // horizontal, behind the look point
    float height = 5;           // above the look point, reached gradually
    float heightDamping = 2;    // per second
    float rotationDamping = 3;  // per second; recomputed from the speed
    tv::Vec3 offset{0.0f};      // look point, turned with the followed heading

    static constexpr float kHeightLag = 2.5f;  // never farther than this from the wanted height

  private:
    tv::Routine startUp();

    tv::Ref<tv::RigidBody> CarRigidBody;  // the followed object's body
    int targetShown = -1;                 // the followed object was shown last frame (1), not (0)
    tv::ViewClearance clearance;
};
