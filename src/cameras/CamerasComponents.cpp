// Every component of this folder, by class name.
#include "GameComponents.h"
#include "cameras/BusFlyCamera.h"
#include "cameras/CameraRotateWithSwipe.h"
#include "cameras/HeliCamFollow.h"
#include "cameras/MiniMapBlips.h"
#include "cameras/MiniMapRotationScript.h"
#include "cameras/NewMouseRotateCamera.h"
#include "cameras/SmoothFollowNew.h"
#include "cameras/TaskPointer.h"
#include "platform/content/Schema.h"

// The text, not the C++ class name, is what content must give as a component's type, so changing
// it breaks scenes that use it. A new component of this folder needs a line here, and registration
// must come before content that names it is loaded.
void registerCamerasComponents(tv::Registry& registry) {
    registry.add<SmoothFollowNew>("SmoothFollowNew");
    registry.add<HeliCamFollow>("HeliCamFollow");
    registry.add<NewMouseRotateCamera>("NewMouseRotateCamera");
    registry.add<CameraRotateWithSwipe>("CameraRotateWithSwipe");
    registry.add<BusFlyCamera>("BusFlyCamera");
    registry.add<MiniMapRotationScript>("MiniMapRotationScript");
    registry.add<MiniMapBlips>("MiniMapBlips");
    registry.add<TaskPointer>("TaskPointer");
}
