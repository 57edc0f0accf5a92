// Rigid-body physics on Bullet.
//
// The engine calls step() once per fixed step of 0.02 s game time (none
// while the time scale is 0). A step runs, in this order:
//   1. bodies and colliders enabled since the last step enter the world;
//   2. characters and vehicles read their input and drive their bodies;
//   3. bodies whose object was moved or turned from code since the last
//      step are teleported there, keeping their velocity (the object and
//      all its parents count);
//   4. the simulation advances; moving bodies write their place back to
//      their objects;
//   5. the step's new contacts, then its new trigger entries, are delivered.
//
// Bodies and colliders are components (platform/physics/): RigidBody,
// BoxCollider, SphereCollider, CapsuleCollider, PlaneCollider,
// PhysicsSettings, ThirdPersonCharacter, RoadVehicle.
//
// Contacts. An entry is reported once when two bodies start touching, not
// again while they keep touching. Each side's body object gets
// onCollisionEnter, and so does the object of the collider that touched
// when that collider sits on a child object. The other side is described
// by its body's object and tag; when the collider that touched sits on a
// child object carrying a tag of its own (not "Untagged") that differs from
// its body's tag, a second event follows with that child object and its
// tag. So a body tagged "PlayerBullet" with a child collider tagged
// "bullet" is seen as a "PlayerBullet" and then as a "bullet".
//
// Triggers (isTrigger colliders) report onTriggerEnter once per entry, by
// the same rule, to both sides. Triggers do not push; two triggers never
// meet. Static colliders (no RigidBody above them) meet moving bodies only;
// kinematic bodies meet each other, dynamic bodies and triggers, but not
// static colliders.
//
// A Collision's point is where the two touched; its relativeVelocity is
// the other body's velocity minus the receiver's, just before the step.
// Swept (fast) bodies stop at solid colliders; a trigger thinner than one
// step of a fast body's travel can be passed without an entry.
//
// Before each delivery the receiving object and the other body are checked:
// a body destroyed or hidden (even by an earlier handler of the same step)
// gets and causes no further events.
//
// Layers. Every collision object has a layer by name ("Default" unless
// set); a PhysicsSettings component in a scene says which layers ignore
// each other. Up to 32 layers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tv {

class Engine;
class Object;

struct RayHit {
    ObjectRef object;    // the body's object (a static collider's own object)
    ObjectRef collider;  // the object of the collider that was hit
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0;
};

class Physics {
  public:
    explicit Physics(Engine& engine);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One fixed step, then the step's new contacts and trigger entries.
    void step(float dt);

    // The nearest solid collider along `dir` (need not be unit length)
    // within maxDist; triggers are not hit. Bodies of `ignore` (the bodies
    // on that object) are skipped. False when nothing is hit.
    bool raycast(Vec3 from, Vec3 dir, float maxDist, RayHit& hit, const Object* ignore = nullptr);

    Vec3 gravity() const;
    void setGravity(Vec3 g);

    // Layers: the index of a layer name (a new name gets the next free
    // index; once all 32 are taken, new names are logged and collide as
    // "Default", index 0).
    int layer(std::string_view name);
    // Whether bodies on these two layers pass through each other. Changing
    // it takes effect for pairs that meet from the next step on.
    void setIgnore(std::string_view layerA, std::string_view layerB, bool ignore);
    bool ignores(std::string_view layerA, std::string_view layerB);
    // Every pair of layers meets again.
    void clearIgnores();

    // Collision objects in the world (bodies waiting to enter are built
    // first), for tests and benchmarks.
    int bodyCount();

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tv
