/*
 * Ties the class names content may use to the platform's component types; each add also runs the
 * type's describe, so its fields become known at the same moment.
 */
#include "platform/PlatformComponents.h"

#include "platform/Animation.h"
#include "platform/Scene3d.h"
#include "platform/Ui.h"

namespace tv {

void registerPlatformComponents(Registry& r) {
    r.add<Canvas>("Canvas");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
    r.add<Joystick>("Joystick");
    r.add<VirtualButton>("VirtualButton");
    r.add<Model>("Model");
    r.add<Camera>("Camera");
    r.add<Light>("Light");
    r.add<Animation>("Animation");
    registerPhysicsComponents(r);
}

}  // namespace tv
