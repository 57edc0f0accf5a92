/*
 * Requests the completion screen from start(), without any condition or delay.
 */
#include "state/NewLevelLockTExt.h"

#include "platform/content/Schema.h"
#include "state/SceneNames.h"

void NewLevelLockTExt::describe(tv::Schema<NewLevelLockTExt>&) {}

void NewLevelLockTExt::start() {
    loadScene(scenes::Complete);
}
