/*
 * Common level endings: completing and failing differ only in log line and target scene. The
 * splash just plays a sound, so its caller must still fail the level.
 */
#include "combat/LevelEnds.h"

#include "platform/core/Log.h"
#include "platform/sound/Audio.h"
#include "state/Loading.h"
#include "state/SceneNames.h"
#include "state/SoundNames.h"

void completeLevelThroughLoading(const tv::Component& by) {
    by.log().write("Level Complete");
    Loading::loadThrough(by, scenes::Complete);
}

void splashIntoWater(const tv::Component& by) {
    by.audio().play(sounds::Splash);
}

void failLevelThroughLoading(const tv::Component& by) {
    by.log().write("Level fail");
    Loading::loadThrough(by, scenes::Fail);
}
