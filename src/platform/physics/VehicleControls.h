// The road vehicle's own on-screen controls, for scenes that bring none: a
// root canvas object "RoadVehicleControls" (reference screen 1280 x 720)
// holding
//   "Wheel"        a SteeringWheel on the virtual axis "Steering"
//   "Arrows"       with "Left" and "Right": virtual buttons "SteerLeft",
//                  "SteerRight"
//   "Accelerator"  virtual button "Accelerate"
//   "Brake"        virtual button "Brake"
#pragma once

#include "platform/core/Ref.h"

namespace tv {

class Engine;

struct VehicleControls {
    ObjectRef root;
    ObjectRef wheel;   // shown for control scheme 1
    ObjectRef arrows;  // shown for control scheme 0
};

VehicleControls buildVehicleControls(Engine& engine);

}  // namespace tv
