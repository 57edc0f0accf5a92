// Registers every component of the game under its class name, so content
// can name it. Each game folder registers its own.
#pragma once

namespace tv {
class Registry;
}

void registerStateComponents(tv::Registry& registry);
void registerPlayerComponents(tv::Registry& registry);
void registerCombatComponents(tv::Registry& registry);
void registerEnemiesComponents(tv::Registry& registry);
void registerCamerasComponents(tv::Registry& registry);
void registerMenusComponents(tv::Registry& registry);

void registerGameComponents(tv::Registry& registry);
