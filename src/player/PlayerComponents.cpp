// Every component of this folder, by class name.
#include "GameComponents.h"
#include "platform/content/Schema.h"
#include "player/BusAnimspeed.h"
#include "player/CarDriving.h"
#include "player/CharacterController.h"
#include "player/EngineSound.h"
#include "player/FixedButton.h"
#include "player/FixedTouchField.h"
#include "player/FlyingBusnew.h"
#include "player/Footsteps.h"
#include "player/FormButtons.h"
#include "player/GunSight.h"
#include "player/HeliTiltControl.h"
#include "player/Joystickfadealpha.h"
#include "player/MoveAiroplane.h"
#include "player/MoveCharecter.h"
#include "player/NewSpeedAnim.h"
#include "player/PlayerTracker.h"
#include "player/RotateSpaceship.h"
#include "player/SliderToMoveBus.h"
#include "player/ThridPersonInput.h"
#include "player/TorvaneVehicleControlsSwitch.h"
#include "player/UfoAnimSpeed.h"
#include "player/WallSlide.h"
#include "player/WorldBounds.h"

// Pairs each class with the string it is registered under. The compiler checks the class but not
// the string, so a misspelt name still builds. A new component needs its header included above and
// a line here.
void registerPlayerComponents(tv::Registry& registry) {
    registry.add<TorvaneVehicleControlsSwitch>("TorvaneVehicleControlsSwitch");
    registry.add<MoveAiroplane>("MoveAiroplane");
    registry.add<FlyingBusnew>("FlyingBusnew");
    registry.add<HeliTiltControl>("HeliTiltControl");
    registry.add<RotateSpaceship>("RotateSpaceship");
    // The string repeats the class name's own spelling, here and in MoveCharecter; changing only
    // one side would make the two differ.
    registry.add<ThridPersonInput>("ThridPersonInput");
    registry.add<MoveCharecter>("MoveCharecter");
    registry.add<CharacterController>("CharacterController");
    registry.add<CarDriving>("CarDriving");
    registry.add<SliderToMoveBus>("SliderToMoveBus");
    registry.add<BusAnimspeed>("BusAnimspeed");
    // Its describe is empty, so it registers with no fields or ops of its own.
    registry.add<NewSpeedAnim>("NewSpeedAnim");
    registry.add<UfoAnimSpeed>("UfoAnimSpeed");
    registry.add<FixedTouchField>("FixedTouchField");
    registry.add<FixedButton>("FixedButton");
    registry.add<Joystickfadealpha>("Joystickfadealpha");
    registry.add<FormButtons>("FormButtons");
    registry.add<PlayerTracker>("PlayerTracker");
    registry.add<EngineSound>("EngineSound");
    registry.add<Footsteps>("Footsteps");
    registry.add<WorldBounds>("WorldBounds");
    // GunSight has no field for the controller it follows: it looks up
    // TorvaneVehicleControlsSwitch::Instance each frame, which that class sets in awake.
    registry.add<GunSight>("GunSight");
    registry.add<WallSlide>("WallSlide");
}
