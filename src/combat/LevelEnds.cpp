#include "combat/LevelEnds.h"

#include "platform/core/Log.h"
#include "state/Loading.h"
#include "state/SceneNames.h"

void completeLevelThroughLoading(const tv::Component& by) {
    by.log().write("Level Complete");
    Loading::loadThrough(by, scenes::Complete);
}

void failLevelThroughLoading(const tv::Component& by) {
    by.log().write("Level fail");
    Loading::loadThrough(by, scenes::Fail);
}
