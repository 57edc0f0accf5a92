/*
 * Both functions share the class-wide pair in Loading: chooseLevel() fills it along with the
 * store, and runLevel() reads the store only while RunLevelKept is false.
 */
#include "state/RunLevel.h"

#include "platform/store/Store.h"
#include "state/Keys.h"
#include "state/Loading.h"

int runLevel(const tv::Component& from) {
    if (!Loading::RunLevelKept) {
        Loading::RunLevel = from.store().getInt(keys::CurrentLevel);
        Loading::RunLevelKept = true;
    }
    return Loading::RunLevel;
}

void chooseLevel(const tv::Component& from, int level) {
    from.store().setInt(keys::CurrentLevel, level);
    Loading::RunLevel = level;
    Loading::RunLevelKept = true;
}
