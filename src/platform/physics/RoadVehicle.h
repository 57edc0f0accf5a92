// A drivable road vehicle on Bullet's raycast vehicle: four wheels under
// its RigidBody (one is added, with a box chassis, if its object has none),
// rear-wheel drive, front-wheel steering.
//
// Each physics step it reads its controls:
//   throttle  the virtual button "Accelerate", or the axis "Vertical" > 0
//             (keys Up / W when the axis is 0)
//   reverse   the axis "Vertical" < 0 (Down / S): brakes while rolling
//             forward, then backs up
//   brake     the virtual button "Brake": brakes; held at a standstill, it
//             backs up
//   steering  the virtual axis "Steering" (the steering wheel) plus the
//             axis "Horizontal" (Left / A, Right / D when 0) plus the
//             virtual buttons "SteerRight" and "SteerLeft"; right is +1
// The wheels turn toward the steering at steerSpeed; no drive force beyond
// maxSpeed.
//
// Its on-screen controls are shown while its object is active, by the
// stored control scheme "Controll": 1 shows the steering wheel, 0 the arrow
// buttons (the pedals belong to both). With `steeringControls` and
// `arrowControls` set, those content objects are the two schemes;
// otherwise (if buildControls) it makes its own (VehicleControls.h).
//
// Wheel positions are in its object's frame, in world units: front and
// rear at +-wheelBase/2 along z, left and right at -+track/2 along x,
// attached at wheelHeight; `wheels` (front-left, front-right, rear-left,
// rear-right) are optional visuals it moves and turns with the wheels
// (they must carry no colliders).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/VehicleControls.h"

namespace tv {

class RigidBody;

class RoadVehicle : public Component {
  public:
    static void describe(Schema<RoadVehicle>& s);
    ~RoadVehicle() override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // One physics step of driving (called by the physics world).
    void fixedStep(float dt);

    // Units per second along its forward axis (negative when backing up).
    float speed() const;
    float steering() const { return steerAngle_; }  // degrees, right positive

    float acceleration = 8;  // units per second squared at full throttle
    float braking = 14;      // units per second squared
    float maxSpeed = 30;
    float maxSteerAngle = 30;  // degrees
    float steerSpeed = 120;    // degrees per second
    float wheelRadius = 0.45f;
    float wheelBase = 3.0f;
    float track = 1.8f;
    float wheelHeight = 0;
    float suspensionRest = 0.4f;
    float suspensionStiffness = 20;
    float suspensionDamping = 2.3f;
    float suspensionCompression = 4.4f;
    float grip = 3;  // tyre friction
    float rollInfluence = 0.1f;
    std::vector<ObjectRef> wheels;
    ObjectRef steeringControls;
    ObjectRef arrowControls;
    bool buildControls = true;

  private:
    void showControls(bool shown);
    float axisOrKeys(const char* axis, const char* minus1, const char* minus2, const char* plus1,
                     const char* plus2) const;

    RigidBody* body_ = nullptr;
    VehicleControls own_;
    std::vector<Quat> wheelRest_;  // each visual's rotation in the chassis frame
    float steerAngle_ = 0;
    bool registered_ = false;
};

}  // namespace tv
