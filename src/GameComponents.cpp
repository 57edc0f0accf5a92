/*
 * Fills one registry with the game's components by passing it to each folder's function in turn.
 */
#include "GameComponents.h"

void registerGameComponents(tv::Registry& registry) {
    registerStateComponents(registry);
    registerPlayerComponents(registry);
    registerCombatComponents(registry);
    registerEnemiesComponents(registry);
    registerCamerasComponents(registry);
    registerMenusComponents(registry);
}
