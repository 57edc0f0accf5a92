// A walking character driven by the virtual-input layer, relative to the
// main camera's heading.
//
// Each physics step, before the world advances: "Vertical" walks along the
// camera's forward direction flattened onto the ground, "Horizontal" along
// its right (together at most moveSpeed); the character turns to face the
// way it walks at turnSpeed degrees per second; in the frame the virtual
// "Jump" button goes down it jumps jumpHeight high, if it stands on ground.
// With no main camera the world axes stand in for the camera's (+z forward).
//
// Its body is the RigidBody on its object, kept upright (freezeRotation).
// An object without one gets a RigidBody and, if it has no collider, a
// frictionless CapsuleCollider of `radius` and `height` standing on the
// object's origin. Walls stop it and gravity holds it to the ground.
//
// Clips: "Walking" while it walks, "Idle" while it stands, on the first
// ClipPlayer of its object or a child that has them.
#pragma once

#include "platform/core/Component.h"

namespace tv {

class RigidBody;

class ThirdPersonCharacter : public Component {
  public:
    static void describe(Schema<ThirdPersonCharacter>& s);
    ~ThirdPersonCharacter() override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // A jump pressed in a frame that ran no physics step waits for the next.
    void update() override;
    // One physics step of walking (called by the physics world).
    void fixedStep(float dt);

    bool grounded() const { return grounded_; }

    float moveSpeed = 6;      // units per second
    float turnSpeed = 720;    // degrees per second
    float jumpHeight = 1.5f;  // units
    float radius = 0.5f;      // of the capsule it makes
    float height = 2.0f;

  private:
    bool jumpWanted();
    void playClip(const char* clip);

    RigidBody* body_ = nullptr;
    bool grounded_ = false;
    bool jumpPending_ = false;
    long jumpFrame_ = -1;  // the frame whose Jump press was taken
    bool registered_ = false;
};

}  // namespace tv
