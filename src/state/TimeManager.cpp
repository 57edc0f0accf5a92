/*
 * Counts a level's seconds down in game time, draws them and loads the failure screen when none
 * are left. start() publishes the component as `instance` and fills guiTime through ResetTimer();
 * onGui() then takes off the frame's time, writes the text and checks for the end. guiTime is the
 * value that counts: the rest and display values are derived from it at each pass while the clock
 * runs.
 */
#include "state/TimeManager.h"

#include "state/LevelFail.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "state/Keys.h"
#include "state/Levels.h"
#include "state/SceneNames.h"

tv::Ref<TimeManager> TimeManager::instance;
float TimeManager::startTime = 0;
float TimeManager::restSeconds = 0;
int TimeManager::roundedRestSeconds = 0;
std::string TimeManager::text;
bool TimeManager::isnotReset = true;
float TimeManager::guiTime = 0;

namespace {

constexpr float kExtraTime = 10;
constexpr int kDefaultLimit = 330;

// Seconds by level, 1 to 50. Level 1 is longer than level 2 on purpose.
constexpr std::array<int, kLevelCount> kLimits = {
    300, 240, 260, 280, 300, 320, 350,  380,  400,  420,   // 1-10
    440, 480, 500, 520, 540, 580, 600,  620,  640,  650,   // 11-20
    660, 670, 680, 700, 720, 740, 760,  780,  800,  810,   // 21-30
    820, 830, 840, 855, 865, 875, 885,  900,  910,  920,   // 31-40
    940, 950, 960, 970, 980, 990, 1000, 1040, 1080, 1100,  // 41-50
};

}  // namespace

void TimeManager::describe(tv::Schema<TimeManager>& s) {
    s.field("TimerText", &TimeManager::TimerText)
        .field("displaySeconds", &TimeManager::displaySeconds)
        .field("displayMinutes", &TimeManager::displayMinutes)
        .field("countDownSeconds", &TimeManager::countDownSeconds)
        .field("myFont", &TimeManager::myFont)
        .field("start", &TimeManager::start_)
        .field("timePos", &TimeManager::timePos)
        .field("timerfalse", &TimeManager::timerfalse);
    s.opFn("ResetTimer", [](TimeManager&) { ResetTimer(); });
    s.op("IncreaseTime", &TimeManager::IncreaseTime).op("TimerFalse", &TimeManager::TimerFalse);
    s.classWide(&TimeManager::instance, {})
        .classWide(&TimeManager::startTime, 0.f)
        .classWide(&TimeManager::restSeconds, 0.f)
        .classWide(&TimeManager::roundedRestSeconds, 0)
        .classWide(&TimeManager::text, "")
        .classWide(&TimeManager::isnotReset, true)
        .classWide(&TimeManager::guiTime, 0.f);
}

int TimeManager::LimitFor(int level) {
    // Level 7 reads entry 6, 350 s; the range test keeps 0, negative levels and 51 upwards off the
    // array.
    if (level >= 1 && level <= kLevelCount) return kLimits[level - 1];
    return kDefaultLimit;
}

void TimeManager::start() {
    // Set before the reset, because the static ResetTimer() reaches the game time and the store
    // through `instance`.
    instance = tv::Ref<TimeManager>(this);
    ResetTimer();
}

void TimeManager::onDestroy() {
    // Clears the reference only if it is still its own: another clock that has taken `instance`
    // meanwhile must stay reachable.
    if (instance.tryGet() == this) instance = {};
}

void TimeManager::ResetTimer() {
    TimeManager& self = *instance;
    startTime = self.time();
    guiTime = static_cast<float>(LimitFor(self.store().getInt(keys::CurrentLevel)));
}

void TimeManager::IncreaseTime() {
    guiTime += kExtraTime;
}

// The text is rewritten in onGui() while the clock runs, so seconds added by IncreaseTime() show
// here after the next such pass, but in GetTimeFloat() at once.
std::string TimeManager::GetTime() const {
    return text;
}

float TimeManager::GetTimeFloat() const {
    return guiTime;
}

void TimeManager::TimerFalse() {
    // With seconds left this also holds off the failure screen, as onGui() no longer brings
    // guiTime down to 0.
    timerfalse = true;
}

void TimeManager::onGui(const tv::GuiEvent&) {
    if (!timerfalse) {
        // The clock loses the frame's game time once per frame, however many
        // passes the frame has: touching the screen must not cost time.
        long frame = frameCount();
        if (frame != countedFrame_) {
            countedFrame_ = frame;
            guiTime -= deltaTime();
        }
        // With countDownSeconds at 0 this is the time left made negative, so ceil rounds the time
        // left down: 125.4 gives -125.4, then -125, shown as "02:05". abs drops the sign that %
        // and / keep.
        restSeconds = static_cast<float>(countDownSeconds) - guiTime;
        roundedRestSeconds = static_cast<int>(std::ceil(restSeconds));
        // The time left rounded down to whole seconds, split in two.
        displaySeconds = std::abs(roundedRestSeconds % 60);
        displayMinutes = std::abs(roundedRestSeconds / 60);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d:%02d", displayMinutes, displaySeconds);
        text = buf;
        TimerText->text = text;
        if (guiTime <= 0) {
            countDownSeconds = 0;
            restSeconds = 0;
            guiTime = 0;
            timerfalse = true;
        }
    }
    // Every pass asks again until the scene changes; the frame's last
    // request is the one load that happens.
    if (guiTime <= 0) {
        log().write("Fail..");
        LevelFail::Reason = LevelFail::kOutOfTime;
        loadScene(scenes::Fail);
    }
}
