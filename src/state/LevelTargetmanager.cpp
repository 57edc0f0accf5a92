#include "state/LevelTargetmanager.h"

#include <array>
#include <string>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "state/Keys.h"
#include "state/Levels.h"
#include "state/SceneNames.h"

tv::Ref<LevelTargetmanager> LevelTargetmanager::instance;
int LevelTargetmanager::TargetsFinished = 0;
bool LevelTargetmanager::LevelCompleted = false;

namespace {

constexpr float kFinishDelay = 1.0f;

// The first levels, from 1; the steps are uneven on purpose (33 to 34
// jumps 1500). The levels after them step evenly (see TargetFor).
constexpr std::array kTargets = {
    2000,  3000,  4000,  5000,  6000,  7000,   // 1-6
    8000,  9000,  10000, 10500, 11000, 11500,  // 7-12
    12000, 12500, 13000, 13500, 14000, 14500,  // 13-18
    15000, 15500, 16000, 16500, 17000, 17500,  // 19-24
    18000, 18500, 19000, 19500, 20000, 20500,  // 25-30
    21000, 21500, 22000, 23500, 24000, 24500,  // 31-36
    25000, 25500, 26000, 27000, 28000, 29000,  // 37-42
};

}  // namespace

void LevelTargetmanager::describe(tv::Schema<LevelTargetmanager>& s) {
    s.field("LevelTarget", &LevelTargetmanager::LevelTarget)
        .field("CounterText", &LevelTargetmanager::CounterText);
    s.op("FinishLevel", &LevelTargetmanager::FinishLevel);
    s.classWide(&LevelTargetmanager::instance, {})
        .classWide(&LevelTargetmanager::TargetsFinished, 0)
        .classWide(&LevelTargetmanager::LevelCompleted, false);
}

int LevelTargetmanager::TargetFor(int level, int otherwise) {
    constexpr int kTabled = static_cast<int>(kTargets.size());  // levels 1 to 42
    if (level >= 1 && level <= kTabled) return kTargets[level - 1];
    // 30000 for the first level after the table, then 1000 more each.
    if (level > kTabled && level <= kLevelCount) return 30000 + (level - kTabled - 1) * 1000;
    return otherwise;
}

void LevelTargetmanager::start() {
    instance = tv::Ref<LevelTargetmanager>(this);
    TargetsFinished = 0;
    LevelCompleted = false;

    int n = store().getInt(keys::CurrentLevel);
    log().write("current level... %d" + std::to_string(n));
    LevelTarget = TargetFor(n, LevelTarget);
}

void LevelTargetmanager::update() {
    // One call is added per frame while the target stands reached; the first
    // to run loads the completion screen and the scene change drops the rest.
    if (TargetsFinished >= LevelTarget && !LevelCompleted) invoke("FinishLevel", kFinishDelay);
}

void LevelTargetmanager::onGui(const tv::GuiEvent&) {
    CounterText->text = std::to_string(TargetsFinished) + "/" + std::to_string(LevelTarget);
}

void LevelTargetmanager::onDestroy() {
    // A counter that is gone is no one's to reach any more.
    if (instance.tryGet() == this) instance = {};
}

void LevelTargetmanager::FinishLevel() {
    loadScene(scenes::Complete);
}
