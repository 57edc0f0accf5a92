// Every component of this folder, by class name.
#include "GameComponents.h"
#include "platform/Reflection.h"
#include "state/GameConfigs.h"
#include "state/LevelTargetmanager.h"
#include "state/Loading.h"

void registerStateComponents(tv::Registry& registry) {
    registry.add<GameConfigs>("GameConfigs");
    registry.add<Loading>("Loading");
    registry.add<LevelTargetmanager>("LevelTargetmanager");
}
