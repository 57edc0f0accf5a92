// A rigid body: its object moves under gravity, forces and contacts (or, if
// kinematic, only where code puts it). Its colliders are the colliders on
// its object and on child objects that have no nearer RigidBody.
//
// The body enters the world when its object becomes active and leaves it at
// once when the object is hidden or destroyed (or the component disabled);
// shown again, it starts where its object now stands, at rest. Setting the
// object's (or a parent's) position or rotation from code teleports the
// body there before the next step, keeping its velocity.
//
// velocity() is the body's own velocity plus that of the motion code gives
// it: a body moved by code (kinematic or not) reports how fast it is being
// moved, measured over the frames in which the code moved it. A body put
// more than 5 units away at once has been put there: that reports none.
//
// Velocities are in units per second (angular: radians per second, world
// axes); a body not in the world has none, and setting one is ignored. Small bodies that move more
// than their own radius in one step are swept (continuous collision), so fast projectiles do not
// pass through what they hit; `continuous` sweeps the body on every step.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace tv {

struct BodyRec;

class RigidBody : public Component {
  public:
    static void describe(Schema<RigidBody>& s);
    ~RigidBody() override;
    void onEnable() override;
    void onDisable() override;

    float mass = 1;  // above 0
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;  // slows the body by drag x velocity per second
    float angularDrag = 0.05f;
    bool freezeRotation = false;  // contacts never turn it
    std::string layer = "Default";
    bool continuous = false;

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 v);
    void setKinematic(bool kinematic);
    // A force for the next step (units: mass x units per second squared).
    void addForce(Vec3 force);
    void setUseGravity(bool on);
    // Apply fields changed from code (mass, drag, layer, ...).
    void refresh();
    // Whether the body is in the world now.
    bool inWorld() const { return rec_ != nullptr; }

  private:
    friend struct Physics::Impl;
    BodyRec* rec_ = nullptr;
};

}  // namespace tv
