// The completion and failure screens: the unlock, the sound switch, the
// entrance and the buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/sound/Audio.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"
#include "state/GameConfigs.h"
#include "state/LevelComplete.h"
#include "state/LevelFail.h"
#include "state/LevelTargetmanager.h"
#include "state/Loading.h"
#include "state/RunLevel.h"
#include "state/StateFixture.h"

namespace {

// A screen with its title at y = 560 and three buttons at y = 220 whose
// clicks call the screen's operations; `other` is "next" or "more".
std::string endScreen(const std::string& type, const std::string& other,
                      const std::string& otherOp) {
    // Each button differs just in name, operation and x; the shared height of 220 is the resting
    // place the entrance test expects at the end.
    auto button = [&](const std::string& name, const std::string& op, int x) {
        return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
               R"(, 220, 0], "components": [{"type": "Image", "size": [200, 80]},
                 {"type": "Button", "onClick": {"target": "/Screen", "op": ")" +
               op + R"("}}]})";
    };
    // The key is spelled "tittle" because that is the name the component reads; spelled otherwise,
    // the title would stay unset and the entrance would stop with an error.
    return R"({"objects": [
        {"name": "Screen", "components": [{"type": ")" +
           type + R"(", "tittle": "/Canvas/Title", ")" + other +
           R"(": "/Canvas/Other", "home": "/Canvas/Home", "retry": "/Canvas/Retry"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Title", "position": [640, 560, 0], "components": [{"type": "Text"}]},
          )" +
           button("Other", otherOp, 340) + "," + button("Retry", "Retry", 640) + "," +
           button("Home", "Home", 940) + "]}]}";
}
const std::string kComplete = endScreen("LevelComplete", "next", "Next");
const std::string kFail = endScreen("LevelFail", "more", "More");

// Arrival on the completion screen with the given keys (nullopt: absent).
int unlockedAfterCompleting(std::optional<int> current, std::optional<int> unlocked) {
    // An absent key and a stored 0 are kept apart by the optionals. The unlock happens as the
    // screen comes to life, so one frame is enough before reading it back.
    StateFixture f;
    if (current) f.store().setInt("CurrentLevel", *current);
    if (unlocked) f.store().setInt("TotalLevelsUnlocked", *unlocked);
    f.load(kComplete, "Complete");
    f.frame();
    return f.store().getInt("TotalLevelsUnlocked");
}

}  // namespace

TEST(LevelComplete, UnlocksTheNextLevelButNeverLowersTheUnlock) {
    struct Case {
        std::optional<int> current, unlocked;
        int after;
    };
    // The result is the larger of the stored unlock and the current level plus one: 7 with 7 gives
    // 8, while 3 with 10 stays at 10. An absent current level counts as 0 and so gives 1. For
    // 2147483647 adding one would overflow an int, so that level leaves the unlock at 5.
    const Case cases[] = {
        {7, 7, 8},                        // the newest level: the next opens
        {7, 8, 8},                        // completing it again changes nothing
        {3, 10, 10},                      // an earlier level
        {50, 50, 51},                     // the last level too
        {std::nullopt, std::nullopt, 1},  // a fresh store
        {std::nullopt, 4, 4},
        {2147483647, 5, 5},  // the largest number a key holds unlocks nothing beyond it
    };
    for (const Case& c : cases)
        EXPECT_EQ(unlockedAfterCompleting(c.current, c.unlocked), c.after)
            << "CurrentLevel " << c.current.value_or(-1) << ", TotalLevelsUnlocked "
            << c.unlocked.value_or(-1);
}

// Two games on one store: this one plays level 3 while another completes
// level 1 (choosing it writes "CurrentLevel" = 1 and unlocks 2). Completing
// level 3 here unlocks 4: the run's level is the one it started.
TEST(LevelComplete, UnlocksAfterTheLevelThisRunStartedNotTheOneAnotherGameChose) {
    // The run can learn its level in two ways, from a level button or from the store as the level
    // starts, and both must hold on to it.
    for (bool chosenByButton : {true, false}) {
        SCOPED_TRACE(chosenByButton ? "chosen by a level button" : "read at level start");
        StateFixture f;
        f.store().setInt("TotalLevelsUnlocked", 3);
        const std::string level = R"({"objects": [{"name": "L", "components": [
            {"type": "LevelTargetmanager", "CounterText": "/T"}]},
            {"name": "T", "components": [{"type": "Text"}]}]})";
        if (chosenByButton) {
            // What this scene shows does not matter here; chooseLevel needs a live component to
            // act through, and the completion screen supplies one.
            f.load(kComplete, "LevelSelection");
            chooseLevel(f.comp<LevelComplete>("/Screen"), 3);
        } else {
            f.store().setInt("CurrentLevel", 3);
        }
        f.load(level, "MainLevel");
        f.frame();
        // 4000 is the target of level 3, which shows that the run had taken its level before the
        // other game overwrites the key.
        EXPECT_EQ(f.comp<LevelTargetmanager>("/L").LevelTarget, 4000);
        f.store().setInt("CurrentLevel", 1);  // the other game
        f.load(kComplete, "Complete");
        f.frame();
        // Going by the store, level 1 would unlock 2 and the stored 3 would stand. Reaching 4 is
        // possible only from the run's own level 3.
        EXPECT_EQ(f.store().getInt("TotalLevelsUnlocked"), 4);
    }
}

TEST(EndScreens, ApplyTheSoundSwitch) {
    struct Case {
        std::optional<int> soundValue;
        float volume;
    };
    for (const std::string* screen : {&kComplete, &kFail})
        for (Case c : {Case{1, 1}, Case{0, 0}, Case{2, 0}, Case{std::nullopt, 0}}) {
            // The volume starts at 0.5, which is neither expected result, so both 0 and 1 prove
            // that the screen set it. Just a stored 1 means sound on; 2 and an absent key both
            // mute.
            StateFixture f;
            f.engine.audio().setVolume(0.5f);
            if (c.soundValue) f.store().setInt("SoundValue", *c.soundValue);
            f.load(*screen, "Screen");
            f.frame();
            EXPECT_EQ(f.engine.audio().volume(), c.volume)
                << "SoundValue " << c.soundValue.value_or(-1);
        }
}

TEST(EndScreens, TitleDropsInAndButtonsRiseAQuarterSecondLater) {
    for (const std::string* screen : {&kComplete, &kFail}) {
        StateFixture f;
        f.load(*screen, "Screen");
        // After the first frame the pieces are already parked off the screen, so the player does
        // not see them at rest before they move.
        f.frame();
        tv::Object& title = f.obj("/Canvas/Title");
        tv::Object& button = f.obj("/Canvas/Retry");
        EXPECT_EQ(title.position().y, 1500);
        EXPECT_EQ(title.position().x, 640);  // only the height moves
        for (const char* b : {"/Canvas/Other", "/Canvas/Retry", "/Canvas/Home"})
            EXPECT_EQ(f.obj(b).position().y, -1500) << b;
        // The title sets off at 0.1 s and the buttons 0.25 s after it, at 0.35 s. The checks at
        // about 0.3 s and 0.4 s lie on either side of that moment, so a changed delay needs new
        // waits here.
        f.runSeconds(0.3f);
        EXPECT_LT(title.position().y, 1500);    // under way since 0.1 s
        EXPECT_EQ(button.position().y, -1500);  // still waiting
        f.runSeconds(0.1f);
        EXPECT_GT(button.position().y, -1500);
        f.runSeconds(1.5f);
        // The comparison is exact: the entrance has to finish on the height given in the scene,
        // not merely near it.
        EXPECT_EQ(title.position(), tv::Vec3(640, 560, 0));
        for (const char* b : {"/Canvas/Other", "/Canvas/Retry", "/Canvas/Home"})
            EXPECT_EQ(f.obj(b).position().y, 220) << b;
        EXPECT_TRUE(f.engineErrors().empty());
    }
}

// The component gets no references at all. The unlock and the volume must be done before the
// entrance touches the title, or a broken scene would cost the player the level. One error, not
// one for each missing object, shows that the step ends at the first.
TEST(EndScreens, AMissingTitleStopsTheEntranceAfterTheUnlock) {
    StateFixture f;
    f.store().setInt("SoundValue", 1);
    f.store().setInt("CurrentLevel", 4);
    f.load(R"({"objects": [{"name": "Screen", "components": [{"type": "LevelComplete"}]}]})",
           "Complete");
    f.frame();
    EXPECT_EQ(f.store().getInt("TotalLevelsUnlocked"), 5);
    EXPECT_EQ(f.engine.audio().volume(), 1);
    EXPECT_EQ(f.engineErrors().size(), 1u);
}

TEST(EndScreens, ButtonsLeadOnThroughTheLoadingScene) {
    struct Case {
        const std::string* screen;
        const char* button;
        const char* target;
    };
    const Case cases[] = {
        {&kComplete, "/Canvas/Other", "LevelSelection"},  // Next: the selection, not the level
        {&kComplete, "/Canvas/Retry", "MainLevel"},      {&kComplete, "/Canvas/Home", "Menu"},
        {&kFail, "/Canvas/Retry", "MainLevel"},          {&kFail, "/Canvas/Home", "Menu"},
    };
    for (const Case& c : cases) {
        StateFixture f;
        // These two values are markers: Next must not move the level on to 7, and Retry must not
        // reset the health.
        f.store().setInt("CurrentLevel", 6);
        f.store().setInt("PlayerHealth", 2);
        f.load(*c.screen, "Screen");
        f.frame();
        f.comp<tv::Button>(c.button).click();
        // The click asks for the Loading scene, which then loads the target by itself; three
        // frames cover both changes.
        f.frames(3);
        EXPECT_EQ(f.loadedNames(), (std::vector<std::string>{"Screen", "Loading", c.target}))
            << c.button;
        // The static Levelname carries the target across the scene change, as the screen that was
        // clicked is gone by the time Loading runs.
        EXPECT_EQ(Loading::Levelname, c.target);
        // The same level again: no key is touched on the way.
        EXPECT_EQ(f.store().getInt("CurrentLevel"), 6);
        EXPECT_EQ(f.store().getInt("PlayerHealth"), 2);
    }
}

TEST(LevelFail, MoreOpensTheDevelopersPageThroughTheBootObject) {
    StateFixture f;
    f.load(R"({"objects": [{"name": "GameConfigs", "components": [
        {"type": "GameConfigs", "MoreGamesUrl": "https://example.com/dev"}]}]})",
           "Boot");
    // Loading a second scene is part of the test: the button has to find the boot object from a
    // scene that does not contain it.
    f.load(kFail, "Fail");  // the boot object survives into the screen
    f.frame();
    f.comp<tv::Button>("/Canvas/Other").click();
    EXPECT_EQ(f.log().count("engine: open url https://example.com/dev"), 1);
    EXPECT_EQ(f.log().count("More..."), 1);
}

TEST(LevelFail, MoreRefusesAnAddressThatIsNotAWebPage) {
    StateFixture f;
    f.load(R"({"objects": [{"name": "GameConfigs", "components": [
        {"type": "GameConfigs", "MoreGamesUrl": "file:///etc/passwd"}]}]})",
           "Boot");
    // The operation is called directly, so no failure screen is needed. The refusal must be
    // reported as one error and must come before the engine is asked to open anything.
    f.comp<GameConfigs>("/GameConfigs").MoreGames();
    EXPECT_EQ(f.log().count("engine: open url file:///etc/passwd"), 0);
    EXPECT_EQ(f.engineErrors().size(), 1u);
}

TEST(LevelFail, MoreWithoutABootObjectIsReportedAndLogsNothing) {
    StateFixture f;
    // Instance is static and outlives a fixture, so this checks that no boot object from an
    // earlier test still counts as alive.
    ASSERT_FALSE(GameConfigs::Instance.alive());
    f.load(kFail, "Fail");
    f.frame();
    f.comp<tv::Button>("/Canvas/Other").click();
    // The "More..." line comes after the page is opened, so a click that fails on the way leaves
    // no such line.
    EXPECT_EQ(f.log().count("More..."), 0);
    EXPECT_EQ(f.engineErrors().size(), 1u);
    f.frame();  // and the game goes on
}

// One frame is enough, and the list of loads has no "Loading" in it: this change of scene goes
// straight to its target.
TEST(NewLevelLockTExt, HandsTheSceneOverToCompleteAtOnce) {
    StateFixture f;
    f.load(R"({"objects": [{"name": "Lock", "components": [{"type": "NewLevelLockTExt"}]}]})",
           "Options");
    f.frame();
    EXPECT_EQ(f.loadedNames(), (std::vector<std::string>{"Options", "Complete"}));
}
