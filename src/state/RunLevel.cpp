#include "state/RunLevel.h"

#include "platform/store/Store.h"
#include "state/Keys.h"

int RunLevel::level = 0;
bool RunLevel::kept = false;

int runLevel(const tv::Component& from) {
    if (!RunLevel::kept) {
        RunLevel::level = from.store().getInt(keys::CurrentLevel);
        RunLevel::kept = true;
    }
    return RunLevel::level;
}

void chooseLevel(const tv::Component& from, int level) {
    from.store().setInt(keys::CurrentLevel, level);
    RunLevel::level = level;
    RunLevel::kept = true;
}
