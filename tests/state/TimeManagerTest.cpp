// The level countdown: its display, its pace in game time, and the failure
// when it runs out.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Input.h"
#include "state/StateFixture.h"
#include "state/TimeManager.h"

namespace {

// Equal to the fixture's default frame time, so expected times can be written as a number of
// frames.
constexpr float kDt = 1.0f / 60;

std::string timerText(StateFixture& f) {
    return f.comp<tv::Text>("/Canvas/Timer").text;
}
TimeManager& clock(StateFixture& f) {
    return f.comp<TimeManager>("/LevelRules");
}
// The level number is stored before the scene loads because the starting time depends on it: 300 s
// for level 1, 240 s for level 2.
void startLevel(StateFixture& f, int level) {
    f.store().setInt("CurrentLevel", level);
    f.loadNamed("MainLevel");
}
// Touches somewhere no button is.
void touchTheScreen(tv::Input& input, int events) {
    // Even events press and odd ones release, so an odd count ends with a press still down.
    for (int i = 0; i < events; ++i)
        input.pushPointer(
            {i, i % 2 ? tv::PointerEvent::Kind::Up : tv::PointerEvent::Kind::Down, {400, 300}});
}

}  // namespace

TEST(Countdown, DisplayShowsTheTimeLeftRoundedDown) {
    struct Case {
        float left;
        const char* shown;
    };
    const Case cases[] = {
        {299.99f, "04:59"}, {300, "05:00"},   {0.4f, "00:00"}, {1100, "18:20"},
        {60, "01:00"},      {59.5f, "00:59"}, {1.0f, "00:01"}, {6000.5f, "100:00"},
    };
    for (const Case& c : cases) {
        StateFixture f;
        startLevel(f, 1);
        // With game time stopped, the next frame displays the value set below without first taking
        // a frame from it.
        f.engine.setTimeScale(0);
        f.frame();
        TimeManager::guiTime = c.left;
        f.frame();
        EXPECT_EQ(timerText(f), c.shown) << c.left << " s left";
        EXPECT_EQ(TimeManager::text, c.shown);
        EXPECT_EQ(clock(f).GetTime(), c.shown);
        // 0.4 s already shows as 00:00 but must not fail: the remaining time decides, not the
        // rounded text.
        EXPECT_EQ(f.log().count("Fail.."), 0) << "still running with " << c.left << " s";
    }
}

TEST(Countdown, FirstDisplayHasAlreadyLostTheFirstFrame) {
    struct Case {
        int level;
        const char* shown;
    };
    // These levels start at 300, 855 and 1100 s. Losing one frame leaves, for example, 854.98 s,
    // which rounds down to 14:14.
    for (Case c : {Case{1, "04:59"}, Case{34, "14:14"}, Case{50, "18:19"}}) {
        StateFixture f;
        startLevel(f, c.level);
        f.frame();
        EXPECT_EQ(timerText(f), c.shown) << "level " << c.level;
    }
}

TEST(Countdown, LosesOneFrameOfGameTimePerFrameHoweverManyInputEvents) {
    StateFixture f;
    startLevel(f, 2);
    f.frame();
    EXPECT_FLOAT_EQ(TimeManager::guiTime, 240 - kDt);
    for (int events : {1, 3, 8}) {
        float before = TimeManager::guiTime;
        touchTheScreen(f.input(), events);
        f.frame();
        EXPECT_FLOAT_EQ(TimeManager::guiTime, before - kDt) << events << " input events";
    }
    // A whole second of steady touching costs one second.
    float before = TimeManager::guiTime;
    for (int i = 0; i < 60; ++i) {
        touchTheScreen(f.input(), 4);
        f.frame();
    }
    // Sixty float subtractions accumulate rounding error, hence the wider tolerance than for a
    // single frame.
    EXPECT_NEAR(TimeManager::guiTime, before - 1.0f, 1e-3);
    // 64 frames have run by now (1 + 3 + 60), leaving about 238.93 s of the 240.
    EXPECT_EQ(timerText(f), "03:58");
}

TEST(Countdown, RunsOnGameTime) {
    StateFixture f;
    startLevel(f, 1);
    f.runSeconds(2);
    float atPause = TimeManager::guiTime;
    std::string shown = timerText(f);
    f.engine.setTimeScale(0);
    touchTheScreen(f.input(), 2);
    f.runSeconds(10);
    // runSeconds counts unscaled time, so 600 frames pass here, yet the clock must not move at
    // all, which allows an exact comparison.
    EXPECT_EQ(TimeManager::guiTime, atPause);
    EXPECT_EQ(timerText(f), shown);
    f.engine.setTimeScale(2);  // twice as fast
    f.runSeconds(1);
    EXPECT_NEAR(TimeManager::guiTime, atPause - 2, 1e-3);
}

TEST(Countdown, AtZeroTheClockStopsAndFailLoadsOnce) {
    StateFixture f;
    startLevel(f, 1);
    f.frame();
    // One and a half frames: the next frame leaves half a frame and must not fail, and the one
    // after it would go below zero.
    TimeManager::guiTime = 1.5f * kDt;
    f.frame();
    EXPECT_EQ(f.log().count("Fail.."), 0);
    touchTheScreen(f.input(), 3);  // more passes in the failing frame
    f.frame();
    // Exactly zero, not minus half a frame: the remainder is clamped when the time runs out.
    EXPECT_EQ(TimeManager::guiTime, 0);
    EXPECT_EQ(TimeManager::restSeconds, 0);
    EXPECT_EQ(f.scene(), "Fail");
    // Every pass of that frame asked again: arrange, paint and three inputs.
    EXPECT_EQ(f.log().count("Fail.."), 5);
    // Five requests within one frame still give a single load of Fail.
    EXPECT_EQ(f.loadedNames(), (std::vector<std::string>{"MainLevel", "Fail"}));
}

TEST(Countdown, TimerFalseFreezesTheClockAndNeverFails) {
    StateFixture f;
    startLevel(f, 1);
    f.frame();
    TimeManager::guiTime = 0.5f;
    f.frame();
    clock(f).TimerFalse();
    std::string shown = timerText(f);
    // Far longer than the half second left, so a clock that still ran would have failed the level.
    f.runSeconds(3);
    EXPECT_EQ(TimeManager::guiTime, 0.5f - kDt);
    EXPECT_EQ(timerText(f), shown);
    EXPECT_EQ(f.scene(), "MainLevel");
    clock(f).IncreaseTime();  // raises the time but the clock stays stopped
    // The added ten seconds can be read at once, before another frame runs.
    EXPECT_FLOAT_EQ(clock(f).GetTimeFloat(), 10.5f - kDt);
    f.frame();
    EXPECT_FLOAT_EQ(TimeManager::guiTime, 10.5f - kDt);
}

TEST(Countdown, IncreaseTimeAddsTenSecondsToARunningClock) {
    StateFixture f;
    startLevel(f, 1);
    f.frame();
    clock(f).IncreaseTime();
    f.frame();
    // One frame is lost before the increase and one after it: 300 + 10 - 2/60 is about 309.97 s,
    // shown as 05:09.
    EXPECT_FLOAT_EQ(TimeManager::guiTime, 310 - 2 * kDt);
    EXPECT_EQ(timerText(f), "05:09");
}

TEST(Countdown, WithoutATimerTextTheLevelNeverFailsByTime) {
    StateFixture f;
    f.store().setInt("CurrentLevel", 1);
    // The scene has the clock but no /Canvas/Timer object for it to write to.
    f.load(R"({"objects": [{"name": "LevelRules", "components": [{"type": "TimeManager"}]}]})",
           "MainLevel");
    f.frame();
    TimeManager::guiTime = 0.1f;
    // 60 frames against the 6 that 0.1 s lasts, so the time goes well past zero.
    f.runSeconds(1);
    EXPECT_LT(TimeManager::guiTime, 0);  // the step stops before its end
    EXPECT_EQ(f.log().count("Fail.."), 0);
    EXPECT_EQ(f.scene(), "MainLevel");
    // Unlike in the other tests, engine errors are expected here. They arise while frames run,
    // since load itself would have failed the test on content errors.
    EXPECT_FALSE(f.engineErrors().empty());
}
