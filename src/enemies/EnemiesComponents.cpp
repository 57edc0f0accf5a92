// Every component of this folder, by class name.
#include "GameComponents.h"
#include "enemies/Ufo180Move.h"
#include "enemies/VehicleInstantiate.h"
#include "enemies/VehicleMove.h"
#include "enemies/VehicleMoveDunmoor.h"
#include "enemies/VehicleMoveHarrowin.h"
#include "enemies/VehicleMoveSkelvane.h"
#include "enemies/VehicleMoveVelodrix.h"
#include "platform/content/Schema.h"

// Pairs each component type with the name the registry holds for it. The strings are written out
// by hand, so a renamed or added component needs its line here changed as well.
void registerEnemiesComponents(tv::Registry& registry) {
    registry.add<VehicleMove>("VehicleMove");
    registry.add<VehicleMoveHarrowin>("VehicleMoveHarrowin");
    registry.add<VehicleMoveVelodrix>("VehicleMoveVelodrix");
    // This type is an alias for an instance of the ShuttleMover template, so the name has to come
    // from the string.
    registry.add<VehicleMoveDunmoor>("VehicleMoveDunmoor");
    registry.add<VehicleMoveSkelvane>("VehicleMoveSkelvane");
    registry.add<Ufo180Move>("Ufo180Move");
    registry.add<VehicleInstantiate>("VehicleInstantiate");
}
