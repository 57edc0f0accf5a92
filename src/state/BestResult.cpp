/*
 * Reads, compares and writes each level's best result, stored as two integers under a name plus
 * the level number. The time key alone decides whether a best exists, so readBest looks at it
 * first and recordBest writes it last. Both recordBest and levelCompleted go through readBest, so
 * a rejected time counts as no best and the next win replaces it.
 */
#include "state/BestResult.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "state/Keys.h"

namespace {

constexpr int kLongestTime = 100000;

std::string keyOf(const char* name, int level) {
    return name + std::to_string(level);
}

}  // namespace

BestResult readBest(const tv::Component& c, int level) {
    tv::Store& store = c.store();
    const std::string time = keyOf(keys::BestTime, level);
    if (!store.has(time)) return {};
    const int seconds = store.getInt(time);
    if (seconds < 1 || seconds > kLongestTime) {
        c.log().write("store: " + time + " holds " + std::to_string(seconds) +
                      ", not a time in seconds; the level's best is left out");
        return {};
    }
    return {true, seconds, std::max(0, store.getInt(keyOf(keys::BestHealth, level)))};
}

bool levelCompleted(const tv::Component& c, int level) {
    // With 3 stored as unlocked, levels 1 and 2 count as completed, while level 3 needs a best of
    // its own.
    return level < c.store().getInt(keys::TotalLevelsUnlocked) || readBest(c, level).has;
}

bool recordBest(const tv::Component& c, const LevelResult& won) {
    if (won.level < 1) return false;
    // Rounded, then held to the range readBest accepts: a win in 0.4 seconds is stored as 1, not
    // 0.
    const int seconds = std::clamp(static_cast<int>(std::lround(won.seconds)), 1, kLongestTime);
    const BestResult best = readBest(c, won.level);
    if (best.has &&
        (seconds > best.seconds || (seconds == best.seconds && won.health <= best.health)))
        return false;
    // The time goes last: it is what says a best is there.
    c.store().setInt(keyOf(keys::BestHealth, won.level), won.health);
    c.store().setInt(keyOf(keys::BestTime, won.level), seconds);
    return true;
}

std::string minutesAndSeconds(int seconds) {
    char out[24];
    // Minutes are not split into hours: 3600 gives "60:00".
    std::snprintf(out, sizeof out, "%d:%02d", seconds / 60, seconds % 60);
    return out;
}
