// Every component of this folder, by class name.
#include "GameComponents.h"
#include "platform/content/Schema.h"
#include "state/BackKeyButton.h"
#include "state/GameConfigs.h"
#include "state/LevelComplete.h"
#include "state/LevelFail.h"
#include "state/LevelLayout.h"
#include "state/LevelTargetmanager.h"
#include "state/Loading.h"
#include "state/NewLevelLockTExt.h"
#include "state/ObjectiveCard.h"
#include "state/ProblemReport.h"
#include "state/TimeManager.h"
#include "state/pausemenu.h"

// Ties each class to the string that content writes as a component's "type". The string stands
// apart from the template argument, so a class can be renamed without touching the scenes as long
// as its string stays, while a changed string must be changed in the content that uses it as well.
void registerStateComponents(tv::Registry& registry) {
    registry.add<LevelLayout>("LevelLayout");
    registry.add<GameConfigs>("GameConfigs");
    registry.add<Loading>("Loading");
    registry.add<LevelTargetmanager>("LevelTargetmanager");
    registry.add<TimeManager>("TimeManager");
    registry.add<LevelComplete>("LevelComplete");
    registry.add<LevelFail>("LevelFail");
    registry.add<NewLevelLockTExt>("NewLevelLockTExt");
    registry.add<pausemenu>("pausemenu");
    registry.add<BackKeyButton>("BackKeyButton");
    registry.add<ObjectiveCard>("ObjectiveCard");
    registry.add<ProblemReport>("ProblemReport");
}
