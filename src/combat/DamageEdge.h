// A hit on the player reddens the edge of the screen on the shooter's
// side, seen from the main camera: the top edge for a shot from ahead, the
// bottom for one from behind, left or right for the sides. The red fades
// out within about half a second.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class DamageEdge : public tv::Component {
  public:
    static void describe(tv::Schema<DamageEdge>& s);
    void update() override;

    tv::Ref<tv::Image> Top;
    tv::Ref<tv::Image> Bottom;
    tv::Ref<tv::Image> Left;
    tv::Ref<tv::Image> Right;
    float FadeRate = 1.8f;  // opacity per second
    float Strength = 0.8f;  // opacity of a fresh hit

    // The player was hit by a shot travelling along `shotVelocity`: tells
    // the level's DamageEdge, if it has one.
    static void hitBy(const tv::Component& by, tv::Vec3 shotVelocity);
    // Reddens the edge toward the shooter, the shot having come from
    // `towardShooter` (any length, world axes).
    void showFrom(tv::Vec3 towardShooter);
};
