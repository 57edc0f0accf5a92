/*
 * Drives a four-wheeled car through Bullet's raycast vehicle. Waking makes sure the object has a
 * collider and a body, and enabling registers the car with the physics world and shows its
 * on-screen controls. Each fixed step then fetches the Bullet vehicle, gives a new one its wheels,
 * turns keys and controls into steering, engine force and brake, and places the wheel visuals.
 * Disabling drops the Bullet vehicle, so the wheels are added afresh after the next enable.
 */
#include "platform/physics/RoadVehicle.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/Store.h"
#include "platform/ui/Input.h"

namespace tv {

namespace {
constexpr int kWheels = 4;                   // front-left, front-right, rear-left, rear-right
constexpr float kRollingResistance = 0.05f;  // of full braking, with no pedal down
}  // namespace

void RoadVehicle::describe(Schema<RoadVehicle>& s) {
    s.field("acceleration", &RoadVehicle::acceleration)
        .field("braking", &RoadVehicle::braking)
        .field("maxSpeed", &RoadVehicle::maxSpeed)
        .field("maxSteerAngle", &RoadVehicle::maxSteerAngle)
        .field("steerSpeed", &RoadVehicle::steerSpeed)
        .field("wheelRadius", &RoadVehicle::wheelRadius)
        .field("wheelBase", &RoadVehicle::wheelBase)
        .field("track", &RoadVehicle::track)
        .field("wheelHeight", &RoadVehicle::wheelHeight)
        .field("suspensionRest", &RoadVehicle::suspensionRest)
        .field("suspensionStiffness", &RoadVehicle::suspensionStiffness)
        .field("suspensionDamping", &RoadVehicle::suspensionDamping)
        .field("suspensionCompression", &RoadVehicle::suspensionCompression)
        .field("grip", &RoadVehicle::grip)
        .field("rollInfluence", &RoadVehicle::rollInfluence)
        .field("wheels", &RoadVehicle::wheels)
        .field("steeringControls", &RoadVehicle::steeringControls)
        .field("arrowControls", &RoadVehicle::arrowControls)
        .field("buildControls", &RoadVehicle::buildControls);
}

RoadVehicle::~RoadVehicle() {
    // onDisable clears the flag, so a car that was disabled first is not removed twice.
    if (registered_) physicsOf(engine()).removeVehicle(*this);
}

void RoadVehicle::awake() {
    Object& o = object();
    body_ = o.get<RigidBody>();
    // Only these three kinds count: a car with just another kind of collider still gets the box.
    bool hasCollider = o.getInChildren<BoxCollider>() || o.getInChildren<SphereCollider>() ||
                       o.getInChildren<CapsuleCollider>();
    if (!hasCollider) {
        auto* chassis = o.add<BoxCollider>();
        // With a track of 1.6 and a wheel base of 2.6 the box is 1.8 wide and 3.8 long. Its centre
        // is half its height above wheelHeight, so its underside is level with the points the
        // wheels hang from.
        chassis->size = Vec3(track + 0.2f, 1.0f, wheelBase + 1.2f);
        chassis->center = Vec3(0, wheelHeight + 0.5f, 0);
        chassis->refresh();
    }
    // A body already on the object keeps its own mass.
    if (!body_) {
        body_ = o.add<RigidBody>();
        body_->mass = 1000;
        body_->refresh();
    }
}

void RoadVehicle::onEnable() {
    physicsOf(engine()).addVehicle(*this);
    registered_ = true;
    steerAngle_ = 0;
    showControls(true);
}

void RoadVehicle::onDisable() {
    physicsOf(engine()).removeVehicle(*this);
    registered_ = false;
    if (body_) physicsOf(engine()).dropVehicle(*body_);
    showControls(false);
}

void RoadVehicle::onDestroy() {
    if (Object* root = own_.root.tryGet()) engine().destroy(root->ref());
}

void RoadVehicle::showControls(bool shown) {
    // A stored 1 picks the steering wheel, and any other value the arrows.
    bool wheel = store().getInt("Controll") == 1;
    // Controls assigned in the fields come first: with either one set, none are built here.
    if (steeringControls.isSet() || arrowControls.isSet()) {
        if (Object* o = steeringControls.tryGet()) o->setActive(shown && wheel);
        if (Object* o = arrowControls.tryGet()) o->setActive(shown && !wheel);
        return;
    }
    if (!buildControls) return;
    // Built on the first show, then only hidden and shown again while the root lives.
    if (shown && !own_.root.alive()) own_ = buildVehicleControls(engine());
    Object* root = own_.root.tryGet();
    if (!root || root->isDestroyed()) return;
    if (shown) {
        if (Object* w = own_.wheel.tryGet()) w->setActive(wheel);
        if (Object* a = own_.arrows.tryGet()) a->setActive(!wheel);
    }
    root->setActive(shown);
}

float RoadVehicle::axisOrKeys(const char* axis, const char* minus1, const char* minus2,
                              const char* plus1, const char* plus2) const {
    // An on-screen axis away from zero wins over the keys. Opposite keys held together cancel to
    // 0.
    float a = input().virtualAxis(axis);
    if (a != 0) return a;
    const Input& in = input();
    return (in.key(plus1) || in.key(plus2) ? 1.0f : 0.0f) -
           (in.key(minus1) || in.key(minus2) ? 1.0f : 0.0f);
}

float RoadVehicle::speed() const {
    if (!body_) return 0;
    // Signed: negative when rolling backward, and sideways sliding adds nothing. Moving at 10, 60
    // degrees off forward, gives 5.
    return glm::dot(body_->velocity(), object().forward());
}

void RoadVehicle::fixedStep(float dt) {
    if (!body_ || !body_->inWorld()) return;
    Physics::Impl& world = physicsOf(engine());
    btRigidBody* chassis = world.built(*body_);
    if (!chassis || chassis->getInvMass() <= 0) return;  // kinematic: code moves it
    float mass = 1.0f / chassis->getInvMass();

    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = suspensionStiffness;
    tuning.m_suspensionCompression = suspensionCompression;
    tuning.m_suspensionDamping = suspensionDamping;
    tuning.m_frictionSlip = grip;
    // Bullet takes the travel in centimetres, either way from rest: a rest length of 0.3 gives 30,
    // so the spring can range from 0 to 0.6.
    tuning.m_maxSuspensionTravelCm = suspensionRest * 100.0f;
    tuning.m_maxSuspensionForce = mass * 40.0f;
    bool created = false;
    btRaycastVehicle* v = world.vehicleFor(*body_, tuning, created);
    if (!v) return;
    // addWheel copies the tuning and sizes into the wheel, and this method does not write them
    // again, so a later change to those fields does not reach existing wheels from here.
    if (created) {
        const float x = track / 2, z = wheelBase / 2;
        const btVector3 at[kWheels] = {
            {-x, wheelHeight, z}, {x, wheelHeight, z}, {-x, wheelHeight, -z}, {x, wheelHeight, -z}};
        for (int i = 0; i < kWheels; ++i) {
            btWheelInfo& w = v->addWheel(at[i], btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                         suspensionRest, wheelRadius, tuning, i < 2);
            w.m_rollInfluence = rollInfluence;
        }
        // Taken once only, before this method first turns the visuals; later they carry steering
        // and spin. A missing wheel gets an identity entry so that indices still match.
        if (wheelRest_.empty()) {
            Quat toChassis = glm::inverse(object().rotation());
            for (auto& w : wheels)
                wheelRest_.push_back(w.tryGet() ? toChassis * w->rotation() : Quat(1, 0, 0, 0));
        }
    }

    // Controls.
    const Input& in = input();
    float vertical = axisOrKeys("Vertical", "Down", "S", "Up", "W");
    float steer = in.virtualAxis("Steering") + axisOrKeys("Horizontal", "Left", "A", "Right", "D") +
                  (in.virtualButton("SteerRight") ? 1.0f : 0.0f) -
                  (in.virtualButton("SteerLeft") ? 1.0f : 0.0f);
    // The sources add up, so an axis at 0.7 with the right key held makes 1.7, cut to 1.
    steer = std::clamp(steer, -1.0f, 1.0f);
    bool accelerator = in.virtualButton("Accelerate");
    bool brakePedal = in.virtualButton("Brake");
    float forward = accelerator ? 1.0f : std::max(vertical, 0.0f);
    float backward = vertical < 0 ? -vertical : 0.0f;
    // The brake pedal overrides the accelerator, and once the car has almost stopped it drives in
    // reverse.
    if (brakePedal) {
        forward = 0;
        backward = 1;
    }
    float s = speed();
    float drive = 0, brake = 0;
    // A pedal against the motion brakes until the speed is within 0.5 of rest, then drives. With a
    // maxSpeed of 20, full backward brakes at speed 10, drives at -0.6 at speed 0.3, and does
    // neither at -8 or beyond, where the car coasts.
    if (forward > 0) {
        if (s < -0.5f)
            brake = 1;
        else if (s < maxSpeed)
            drive = forward;
    } else if (backward > 0) {
        if (s > 0.5f)
            brake = backward;
        else if (s > -maxSpeed * 0.4f)
            drive = -0.6f * backward;
    } else {
        brake = kRollingResistance;
    }

    float target = steer * maxSteerAngle;
    float turn = steerSpeed * dt;
    // Turns at most steerSpeed x dt degrees a step: at 90 and a dt of 0.02, 1.8 degrees.
    steerAngle_ += std::clamp(target - steerAngle_, -turn, turn);

    float engineForce = mass * acceleration * drive / 2;  // two driven wheels
    // Bullet's brake is an impulse per step, hence dt, while the engine value is a force. With
    // mass 1000, braking 10, full brake and a dt of 0.02, each wheel gets 50.
    float brakeImpulse = mass * braking * brake * dt / kWheels;
    for (int i = 0; i < kWheels; ++i) {
        bool front = i < 2;
        // Bullet wants radians, and keeps all three values on the wheel until they are set again,
        // so the zeros must be written too.
        v->setSteeringValue(front ? steerAngle_ * kDeg2Rad : 0.0f, i);
        v->applyEngineForce(front ? 0.0f : engineForce, i);
        v->setBrake(drive != 0 ? 0.0f : brakeImpulse, i);
    }

    // Wheel visuals, where the last step left the wheels.
    for (int i = 0; i < kWheels && i < static_cast<int>(wheels.size()); ++i) {
        Object* w = wheels[i].tryGet();
        // A wheel added to the list after the rest rotations were taken has none, and is left
        // alone.
        if (!w || i >= static_cast<int>(wheelRest_.size())) continue;
        v->updateWheelTransform(i, true);
        const btTransform& t = v->getWheelInfo(i).m_worldTransform;
        w->setPosition(toVec(t.getOrigin()));
        btQuaternion q;
        t.getBasis().getRotation(q);
        // The rest rotation applies first, so a model that was placed turned keeps that turn under
        // steering and spin.
        w->setRotation(toQuat(q) * wheelRest_[i]);
    }
}

}  // namespace tv
