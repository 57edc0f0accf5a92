// A walker of the game's own, driven by the platform axes "Horizontal" and
// "Vertical" in its own frame, jumping while "Jump" is held, under its own
// gravity. Its motion is applied to its object with ground contact from
// the physics: it lands on solid colliders below it (and then counts as
// grounded) and stops short of those in its way.
#pragma once

#include "platform/core/Component.h"

class CharacterController : public tv::Component {
  public:
    static void describe(tv::Schema<CharacterController>& s);

    float speed = 6;
    float jumpSpeed = 8;
    float gravity = 20;
    bool isGrounded = false;  // standing on ground: steering and jumping only then

    void update() override;

    static constexpr float kStepHeight = 0.5f;  // rays start this far above the feet
    static constexpr float kSkin = 0.05f;       // kept between the walker and a wall
    static constexpr float kGroundSnap = 0.05f;

  private:
    void move(tv::Vec3 motion);

    tv::Vec3 moveDirection{0.0f};
};
