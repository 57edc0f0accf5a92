/*
 * Sets up two delayed calls at start, each of which finds a marker object by name and copies one
 * template there. The strings passed to invoke are the op names registered in describe, so a
 * rename has to change both.
 */
#include "enemies/VehicleInstantiate.h"

#include "platform/content/Schema.h"

void VehicleInstantiate::describe(tv::Schema<VehicleInstantiate>& s) {
    s.field("SkelvanePrefab", &VehicleInstantiate::SkelvanePrefab)
        .field("DunmoorPrefab", &VehicleInstantiate::DunmoorPrefab)
        .op("CreateSkelvaneVehicle", &VehicleInstantiate::CreateSkelvaneVehicle)
        .op("CreateDunmoorVehicle", &VehicleInstantiate::CreateDunmoorVehicle);
}

// Two separate calls, so a missing marker or template costs only its own
// enemy.
void VehicleInstantiate::start() {
    invoke("CreateSkelvaneVehicle", 1);
    invoke("CreateDunmoorVehicle", 1);
}

void VehicleInstantiate::CreateSkelvaneVehicle() {
    createAt("SkelvaneEndpoint2", SkelvanePrefab);
}

void VehicleInstantiate::CreateDunmoorVehicle() {
    createAt("DunmoorEndpoint2", DunmoorPrefab);
}

// The marker's position and rotation are read when the delayed call runs, not at start.
void VehicleInstantiate::createAt(const char* marker, const tv::TemplateRef& prefab) {
    tv::Object& place = *find(marker);
    instantiate(prefab, place.position(), place.rotation());
}
