// The pause menu of a level: the back key, the pause panel's buttons, focus
// loss, and leaving a paused level.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Input.h"
#include "platform/ui/Ui.h"
#include "state/LevelTargetmanager.h"
#include "state/StateFixture.h"
#include "state/TimeManager.h"
#include "state/pausemenu.h"

namespace {

struct Level : StateFixture {
    Level() {
        store().setInt("CurrentLevel", 2);
        loadNamed("MainLevel");
        frame();
    }
    bool paused() {
        return engine.timeScale() == 0 && obj("/Canvas/PausePanel").activeSelf() &&
               !obj("/Canvas/PauseButton").activeSelf();
    }
    bool running() {
        return engine.timeScale() == 1 && !obj("/Canvas/PausePanel").activeSelf() &&
               obj("/Canvas/PauseButton").activeSelf();
    }
    void backKey() {
        input().pressKey("Escape");
        frame();
        input().releaseKey("Escape");
        frame();
    }
    void click(const std::string& path) {
        comp<tv::Button>(path).click();
        frame();
    }
};

}  // namespace

TEST(PauseMenu, StartsRunningWithThePanelHidden) {
    Level f;
    EXPECT_TRUE(f.running());
}

TEST(PauseMenu, BackKeyPausesAndResumes) {
    Level f;
    f.backKey();
    EXPECT_TRUE(f.paused());
    float frozen = TimeManager::guiTime;
    f.runSeconds(2);
    EXPECT_EQ(TimeManager::guiTime, frozen);
    f.backKey();
    EXPECT_TRUE(f.running());
    f.runSeconds(1);
    EXPECT_NEAR(TimeManager::guiTime, frozen - 1, 0.05);
}

TEST(PauseMenu, PauseAndResumeButtons) {
    Level f;
    // A control held when the game pauses is let go, and stays let go.
    tv::Button& fire = f.comp<tv::Button>("/Canvas/Fire");
    f.engine.ui().pointerDownOn(f.obj("/Canvas/Fire"), 3);
    f.frame();
    ASSERT_TRUE(fire.pressed);
    f.click("/Canvas/PauseButton");
    EXPECT_TRUE(f.paused());
    EXPECT_FALSE(fire.pressed);
    f.backKey();  // the back key resumes what the button paused
    EXPECT_TRUE(f.running());
    f.click("/Canvas/PauseButton");
    f.click("/Canvas/PausePanel/Resume");
    EXPECT_TRUE(f.running());
    EXPECT_FALSE(fire.pressed);
}

// The window losing the focus pauses as the pause button does; losing it
// again while paused changes nothing (the back key still resumes).
TEST(PauseMenu, LosingTheFocusPausesOnce) {
    Level f;
    f.engine.focusLost();
    EXPECT_TRUE(f.paused());
    f.engine.focusLost();
    f.frame();
    EXPECT_TRUE(f.paused());
    f.backKey();
    EXPECT_TRUE(f.running());
    EXPECT_TRUE(f.engineErrors().empty());
}

// The panel would cut across the objective card: what it names hides while
// paused and comes back on resume; what was already hidden stays hidden, and
// what went meanwhile is left out without an error.
TEST(PauseMenu, WhatThePanelWouldCoverHidesUntilResume) {
    Level f;
    tv::Object& card = f.obj("/Canvas/Card");
    tv::Object& note = f.obj("/Canvas/Note");
    note.setActive(false);
    f.click("/Canvas/PauseButton");
    EXPECT_FALSE(card.activeSelf());
    f.comp<pausemenu>("/LevelRules").OnButtonClick("Pause");  // again: nothing is forgotten
    f.frame();
    f.click("/Canvas/PausePanel/Resume");
    EXPECT_TRUE(card.activeSelf());
    EXPECT_FALSE(note.activeSelf());

    f.backKey();
    EXPECT_FALSE(card.activeSelf());
    f.engine.destroy(card.ref());
    f.frame();
    f.backKey();
    EXPECT_TRUE(f.running());
    EXPECT_TRUE(f.engineErrors().empty());
}

TEST(PauseMenu, OtherButtonNamesDoNothing) {
    Level f;
    auto& menu = f.comp<pausemenu>("/LevelRules");
    for (const char* name : {"", "pause", "Jump", "Resume "}) {
        menu.OnButtonClick(name);
        f.frame();
        EXPECT_TRUE(f.running()) << "'" << name << "'";
    }
    menu.OnButtonClick("Pause");
    for (const char* name : {"resume", "Quit"}) {
        menu.OnButtonClick(name);
        f.frame();
        EXPECT_TRUE(f.paused()) << "'" << name << "'";
    }
    EXPECT_EQ(f.loads.size(), 1u);
}

TEST(PauseMenu, RetryRestartsTheLevel) {
    Level f;
    f.store().setInt("PlayerHealth", 4);
    f.runSeconds(20);
    LevelTargetmanager::TargetsFinished = 1500;
    f.click("/Canvas/PauseButton");
    f.click("/Canvas/PausePanel/Retry");
    ASSERT_EQ(f.loadedNames(), (std::vector<std::string>{"MainLevel", "MainLevel"}));
    f.frame();
    EXPECT_EQ(f.engine.timeScale(), 1);
    EXPECT_TRUE(f.running());
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 0);
    EXPECT_EQ(f.comp<tv::Text>("/Canvas/Counter").text, "0/3000");
    EXPECT_NEAR(TimeManager::guiTime, 240, 0.05);
    EXPECT_EQ(f.comp<tv::Text>("/Canvas/Timer").text, "03:59");
    EXPECT_EQ(f.log().count("play btn Clicked"), 1);
    EXPECT_EQ(f.store().getInt("health"), 3);
    EXPECT_EQ(f.store().getInt("CurrentLevel"), 2);
    EXPECT_EQ(f.store().getInt("PlayerHealth"), 4);
}

TEST(PauseMenu, HomeFromAPausedGameArrivesInMenuRunning) {
    Level f;
    f.backKey();
    ASSERT_TRUE(f.paused());
    f.click("/Canvas/PausePanel/Home");
    EXPECT_EQ(f.scene(), "Menu");
    EXPECT_EQ(f.engine.timeScale(), 1);
    double before = f.engine.time();
    f.runSeconds(1);
    EXPECT_NEAR(f.engine.time() - before, 1, 1e-3);
}

TEST(PauseMenu, AMissingPanelStopsTheStepAfterTheTimeScale) {
    StateFixture f;
    f.load(R"({"objects": [{"name": "Menu", "components": [{"type": "pausemenu"}]}]})",
           "MainLevel");
    f.frame();
    EXPECT_EQ(f.engineErrors().size(), 1u);  // hiding the panel at start
    f.engine.callOp(f.comp<pausemenu>("/Menu"), "OnButtonClick", tv::OpArg::of("Pause"));
    EXPECT_EQ(f.engine.timeScale(), 0);
    EXPECT_EQ(f.engineErrors().size(), 2u);
}
