/*
 * Walks a rigid body by overwriting its horizontal velocity each physics step, while the vertical
 * part is left to gravity except at a jump. awake provides the body and, if needed, a collider;
 * enabling registers the character with the physics world. update runs per frame and only
 * remembers a jump press, which the next fixedStep uses up.
 */
#include "platform/physics/ThirdPersonCharacter.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Schema.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/ClipPlayer.h"
#include "platform/scene/Scene3d.h"
#include "platform/ui/Input.h"

namespace tv {

void ThirdPersonCharacter::describe(Schema<ThirdPersonCharacter>& s) {
    s.field("moveSpeed", &ThirdPersonCharacter::moveSpeed)
        .field("turnSpeed", &ThirdPersonCharacter::turnSpeed)
        .field("jumpHeight", &ThirdPersonCharacter::jumpHeight)
        .field("radius", &ThirdPersonCharacter::radius)
        .field("height", &ThirdPersonCharacter::height);
}

ThirdPersonCharacter::~ThirdPersonCharacter() {
    if (registered_) physicsOf(engine()).removeCharacter(*this);
}

void ThirdPersonCharacter::awake() {
    Object& o = object();
    body_ = o.get<RigidBody>();
    bool hasCollider = o.getInChildren<CapsuleCollider>() || o.getInChildren<BoxCollider>() ||
                       o.getInChildren<SphereCollider>();
    if (!hasCollider) {
        auto* capsule = o.add<CapsuleCollider>();
        capsule->radius = radius;
        // The height includes both round ends, so it cannot be below twice the radius: radius 0.5
        // needs at least 1. Centring at half the height puts the bottom on the origin.
        capsule->height = std::max(height, 2 * radius);
        capsule->center = Vec3(0, capsule->height / 2, 0);
        // With friction, walking against a wall could hold the character up in mid-air.
        capsule->friction = 0;
        capsule->refresh();
    }
    if (!body_) body_ = o.add<RigidBody>();
    body_->freezeRotation = true;
    body_->refresh();
}

void ThirdPersonCharacter::onEnable() {
    physicsOf(engine()).addCharacter(*this);
    registered_ = true;
    jumpPending_ = false;
}

void ThirdPersonCharacter::onDisable() {
    physicsOf(engine()).removeCharacter(*this);
    registered_ = false;
}

bool ThirdPersonCharacter::jumpWanted() {
    long frame = engine().frameCount();
    // Both update and fixedStep ask, and one frame may run several steps; noting the frame makes
    // one press count once.
    if (jumpFrame_ != frame && input().virtualButtonDown("Jump")) {
        jumpFrame_ = frame;
        return true;
    }
    return false;
}

void ThirdPersonCharacter::update() {
    if (jumpWanted()) jumpPending_ = true;
}

void ThirdPersonCharacter::fixedStep(float dt) {
    if (!body_ || !body_->inWorld()) return;
    Physics::Impl& world = physicsOf(engine());
    btRigidBody* b = world.built(*body_);
    if (!b) return;

    // The camera's heading, flattened onto the ground.
    Vec3 forward(0, 0, 1);
    if (Camera* cam = Camera::main(engine())) {
        Quat q = cam->object().rotation();
        Vec3 f = forwardOf(q);
        f.y = 0;
        if (glm::length(f) < 1e-4f) {  // looking straight down: its up is ahead
            f = upOf(q);
            f.y = 0;
        }
        if (glm::length(f) >= 1e-4f) forward = glm::normalize(f);
    }
    // Forward (0, 0, 1) gives right (1, 0, 0).
    Vec3 right(forward.z, 0, -forward.x);
    Vec3 move =
        forward * input().virtualAxis("Vertical") + right * input().virtualAxis("Horizontal");
    float amount = glm::length(move);
    // Both axes at 1 make a length of 1.41, cut back to 1 so that diagonals are no faster. Shorter
    // inputs stay as they are and walk slower.
    if (amount > 1) {
        move /= amount;
        amount = 1;
    }

    // On the ground: a short ray down from the middle of its body.
    btVector3 lo, hi;
    b->getAabb(lo, hi);
    Vec3 middle = toVec((lo + hi) * 0.5f);
    float toFeet = middle.y - lo.y();
    RayHit ground;
    Vec3 v = toVec(b->getLinearVelocity());
    // The ray reaches 0.1 below the body's box. The limit on upward speed keeps the steps just
    // after a jump, with the ground still in reach, from counting as standing.
    grounded_ =
        v.y < 0.5f && world.raycast(middle, Vec3(0, -1, 0), toFeet + 0.1f, ground, &object());

    // jumpWanted stands first so that it runs even with a jump pending; skipped, it would leave
    // this frame's press for update to take as a second jump.
    bool jump = jumpWanted() || jumpPending_;
    // Cleared in the air as well, so a press there is dropped instead of firing on landing.
    jumpPending_ = false;
    if (jump && grounded_) {
        float g = std::abs(toVec(world.world->getGravity()).y);
        // From v * v = 2 * g * h: gravity 9.81 and height 1.5 give about 5.4 units per second.
        v.y = std::sqrt(2 * g * std::max(jumpHeight, 0.0f));
        grounded_ = false;
    }
    v.x = move.x * moveSpeed;
    v.z = move.z * moveSpeed;
    b->setLinearVelocity(toBt(v));
    // Setting a velocity does not wake a sleeping Bullet body, so a character at rest would not
    // start walking.
    b->activate(true);

    if (amount > 0.01f) {
        Vec3 f = object().forward();
        float heading = std::atan2(f.x, f.z) * kRad2Deg;
        float target = std::atan2(move.x, move.z) * kRad2Deg;
        // At 720 degrees per second, a step of 1/60 second turns it by at most 12 degrees.
        float turn = std::clamp(deltaAngle(heading, target), -turnSpeed * dt, turnSpeed * dt);
        object().setRotation(angleAxis(heading + turn, Vec3(0, 1, 0)));
    }
    playClip(amount > 0.1f ? "Walking" : "Idle");
}

void ThirdPersonCharacter::playClip(const char* clip) {
    auto* anim = object().getInChildren<ClipPlayer>();
    // This is asked every step, so play is called only when the clip changes.
    if (!anim || !anim->hasClip(clip) || anim->current() == clip) return;
    anim->play(clip);
}

}  // namespace tv
