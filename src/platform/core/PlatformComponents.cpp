/*
 * Ties each of the engine's component classes to a string name in the given Registry, then hands
 * the same Registry on for the physics ones, so one call covers both groups. The string and the
 * template argument are written separately: renaming a class leaves its registered name as it was,
 * and the two have to be kept in step by hand.
 */
#include "platform/core/PlatformComponents.h"

#include "platform/content/Schema.h"
#include "platform/run/Probes.h"
#include "platform/scene/ClipPlayer.h"
#include "platform/scene/Effects.h"
#include "platform/scene/GroundMark.h"
#include "platform/scene/Scene3d.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/ObjectSwitch.h"
#include "platform/ui/Ui.h"

namespace tv {

void registerPlatformComponents(Registry& r) {
    r.add<Canvas>("Canvas");
    r.add<Anchor>("Anchor");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
    r.add<Joystick>("Joystick");
    r.add<VirtualButton>("VirtualButton");
    r.add<Model>("Model");
    r.add<Camera>("Camera");
    r.add<Light>("Light");
    r.add<ClipPlayer>("ClipPlayer");
    r.add<Flash>("Flash");
    r.add<Particles>("Particles");
    r.add<GroundMark>("GroundMark");
    r.add<ObjectSwitch>("ObjectSwitch");
    r.add<LogOnClick>("LogOnClick");
    r.add<InputProbe>("InputProbe");
    registerPhysicsComponents(r);
}

}  // namespace tv
