// Level targets: the target by level, the points display and the completion
// one second after the points reach the target.
#include <gtest/gtest.h>

#include <string>

#include "state/LevelTargetmanager.h"
#include "state/Levels.h"
#include "state/StateFixture.h"
#include "state/TimeManager.h"

namespace {

// The level tables, as the game design gives them.
constexpr int kTargets[] = {
    2000,  3000,  4000,  5000,  6000,  7000,  8000,  9000,  10000, 10500,  // 1-10
    11000, 11500, 12000, 12500, 13000, 13500, 14000, 14500, 15000, 15500,  // 11-20
    16000, 16500, 17000, 17500, 18000, 18500, 19000, 19500, 20000, 20500,  // 21-30
    21000, 21500, 22000, 23500, 24000, 24500, 25000, 25500, 26000, 27000,  // 31-40
    28000, 29000, 30000, 31000, 32000, 33000, 34000, 35000, 36000, 37000,  // 41-50
};
// Seconds by level, with level 1 at index 0. The limits do not rise throughout: level 1 has 300 s
// and level 2 just 240 s.
constexpr int kLimits[] = {
    300, 240, 260, 280, 300, 320, 350,  380,  400,  420,   // 1-10
    440, 480, 500, 520, 540, 580, 600,  620,  640,  650,   // 11-20
    660, 670, 680, 700, 720, 740, 760,  780,  800,  810,   // 21-30
    820, 830, 840, 855, 865, 875, 885,  900,  910,  920,   // 31-40
    940, 950, 960, 970, 980, 990, 1000, 1040, 1080, 1100,  // 41-50
};
// Both tables are indexed with level - 1 up to kLevelCount, so a level added without its two
// entries fails to compile instead of reading past the end.
static_assert(std::size(kTargets) == kLevelCount && std::size(kLimits) == kLevelCount);

LevelTargetmanager& counter(StateFixture& f) {
    return f.comp<LevelTargetmanager>("/LevelRules");
}
std::string counterText(StateFixture& f) {
    return f.comp<tv::Text>("/Canvas/Counter").text;
}

// Starts the stand-in level at `level` (0: key absent) with the clock held.
void startLevel(StateFixture& f, int level) {
    // No frame runs in here, so a caller can still set the time scale to 0 before the first one
    // and find the limit untouched.
    if (level != 0) f.store().setInt("CurrentLevel", level);
    f.loadNamed("MainLevel");
}

}  // namespace

TEST(LevelTables, EveryLevelGetsItsTargetAndTimeLimit) {
    for (int level = 1; level <= kLevelCount; ++level) {
        // A new fixture for each level keeps the store and the log separate, so the count of 1
        // below belongs to this level alone.
        StateFixture f;
        startLevel(f, level);
        f.engine.setTimeScale(0);  // the first GUI pass then takes nothing off
        f.frame();
        EXPECT_EQ(counter(f).LevelTarget, kTargets[level - 1]) << "level " << level;
        EXPECT_EQ(TimeManager::guiTime, float(kLimits[level - 1])) << "level " << level;
        // The "%d" is literal text in the log line and the number follows it: level 7 logs
        // "current level... %d7".
        EXPECT_EQ(f.log().count("current level... %d" + std::to_string(level)), 1);
    }
}

TEST(LevelTables, LevelsOutsideTheTableKeepTheSceneTargetAndGet330Seconds) {
    // The cases are an absent key, the first level past the table (51), a negative one and one far
    // beyond. The target of 2500 is the scene's own, left as it was.
    for (int level : {0, kLevelCount + 1, -3, 1000}) {
        StateFixture f;
        startLevel(f, level);
        f.engine.setTimeScale(0);
        f.frame();
        EXPECT_EQ(counter(f).LevelTarget, 2500) << "level " << level;
        EXPECT_EQ(TimeManager::guiTime, 330.0f) << "level " << level;
        EXPECT_EQ(f.log().count("current level... %d" + std::to_string(level)), 1);
    }
}

TEST(LevelTargets, ComingToLifeZeroesThePointsLeftFromTheLastLevel) {
    StateFixture f;
    // Both are static and survive a scene change. Left alone, old points would count towards the
    // new target, so they are set before the load and must be gone after it.
    LevelTargetmanager::TargetsFinished = 1500;
    LevelTargetmanager::LevelCompleted = true;
    startLevel(f, 3);
    f.frame();
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 0);
    EXPECT_FALSE(LevelTargetmanager::LevelCompleted);
    EXPECT_EQ(LevelTargetmanager::instance.tryGet(), &counter(f));
    EXPECT_EQ(counterText(f), "0/4000");
}

TEST(LevelTargets, LevelOneCompletesOneSecondAfterTheFourthEnemy) {
    StateFixture f;
    startLevel(f, 1);
    f.frames(10);
    for (int enemy = 1; enemy <= 3; ++enemy) {
        // Three enemies at 500 points make 1500, still short of 2000, so the frames between them
        // must not start the completion.
        LevelTargetmanager::TargetsFinished += 500;
        f.frames(30);
    }
    EXPECT_EQ(counterText(f), "1500/2000");
    LevelTargetmanager::TargetsFinished += 500;
    // Noted before the frame that sees the target reached, so the one second is measured from the
    // points themselves; the tolerance of 0.05 s leaves room for a few frames.
    double reached = f.engine.time();
    f.frame();
    EXPECT_EQ(counterText(f), "2000/2000");
    // Points go on rising in the last second and the display shows them.
    LevelTargetmanager::TargetsFinished += 500;
    // Half a second on, the level is still running, and points above the target neither restart
    // the wait nor end it early.
    f.frames(30);
    EXPECT_EQ(counterText(f), "2500/2000");
    EXPECT_EQ(f.scene(), "MainLevel");
    f.runSeconds(1);
    ASSERT_EQ(f.loadedNames(), (std::vector<std::string>{"MainLevel", "Complete"}));
    EXPECT_NEAR(f.loads[1].time, reached + 1, 0.05);
}

// The second is counted in game time: 0.1 s before the pause and 0.85 s after it make 0.95 s,
// still too little, and the next 0.1 s passes 1 s. The 5 s paused add nothing. Two loads in all
// show that the completion is asked for once.
TEST(LevelTargets, APausedGameHoldsTheCompletionBack) {
    StateFixture f;
    startLevel(f, 1);
    f.frame();
    LevelTargetmanager::TargetsFinished = 2000;
    f.frames(6);  // 0.1 s of the second runs
    f.engine.setTimeScale(0);
    f.runSeconds(5);
    EXPECT_EQ(f.scene(), "MainLevel");
    f.engine.setTimeScale(1);
    f.runSeconds(0.85f);
    EXPECT_EQ(f.scene(), "MainLevel");
    f.runSeconds(0.1f);
    EXPECT_EQ(f.scene(), "Complete");
    EXPECT_EQ(f.loads.size(), 2u);
}

// With no level stored the scene's target of 0 stands, and 0 points already reach it. "At once"
// still includes the usual second, hence the wait of 1.1 s.
TEST(LevelTargets, ASceneTargetOfZeroWithNoLevelCompletesAtOnce) {
    StateFixture f;
    f.load(R"({"objects": [{"name": "LevelRules",
        "components": [{"type": "LevelTargetmanager", "LevelTarget": 0}]}]})",
           "MainLevel");
    f.runSeconds(1.1f);
    EXPECT_EQ(f.scene(), "Complete");
}

TEST(LevelTargets, WithoutACounterTextCountingAndCompletionGoOn) {
    StateFixture f;
    f.store().setInt("CurrentLevel", 1);
    f.load(R"({"objects": [{"name": "LevelRules",
        "components": [{"type": "LevelTargetmanager"}]}]})",
           "MainLevel");
    f.frame();
    EXPECT_FALSE(f.engineErrors().empty());  // the display step fails, reported
    // Level 1 asks for 2000 points. The failing display must not take the check of the target down
    // with it, or a scene without the text could not be won.
    LevelTargetmanager::TargetsFinished = 2000;
    f.runSeconds(1.1f);
    EXPECT_EQ(f.scene(), "Complete");
}
