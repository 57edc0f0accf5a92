// Every component of this folder, by class name.
#include "GameComponents.h"
#include "platform/Reflection.h"

void registerCombatComponents(tv::Registry& registry) { (void)registry; }
