// The scene-per-screen menu's navigation, retry and quit page buttons.
#include <nlohmann/json.hpp>

#include "menus/ButtonActions.h"
#include "menus/MenuScreen.h"
#include "state/Loading.h"

namespace {

using tv::Json;

// Presses the operations of one ButtonActions component by name and checks what they leave behind:
// the scene loaded, the name in Loading::Levelname, the store, the log and the engine's time
// scale. SetUp loads the scene, with a visible quit page, before each test. Levelname is static
// and outlives a screen, so it says something about a press only when read after it.
class MenuButtons : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }
    void reset() {
        screen.load({element("QuitPage"),
                     {{"name", "Buttons"}, {"components", {{{"type", "ButtonActions"}}}}}});
    }
    void press(const std::string& op) { screen.press<ButtonActions>("/Buttons", op); }
    MenuScreen screen;
};

TEST_F(MenuButtons, NavigationGoesThroughTheLoadingScene) {
    struct Case {
        const char* op;
        const char* target;
    };
    for (Case c :
         {Case{"MenuPlay", "LevelSelection"}, Case{"Home", "Menu1"}, Case{"Options", "Options"},
          Case{"Next", "LevelSelection"}, Case{"Retry", "MainLevel"}}) {
        // Loading the screen again empties the list of loaded scenes; without it the second case
        // would find "Loading" in it twice.
        reset();
        press(c.op);
        screen.f.frame();
        EXPECT_EQ(screen.loaded, std::vector<std::string>{"Loading"}) << c.op;
        EXPECT_EQ(Loading::Levelname, c.target) << c.op;
    }
}

TEST_F(MenuButtons, OptionsLogsAfterStartingTheLoad) {
    press("Options");
    // No frame has run yet, so both the log line and the destination are set within the press
    // itself.
    EXPECT_EQ(screen.f.log().lines(), std::vector<std::string>{"options"});
    EXPECT_EQ(Loading::Levelname, "Options");
}

TEST_F(MenuButtons, RetryRefillsTheKillCountOfTheCurrentLevelWhateverIsUnlocked) {
    // The current and the unlocked level differ on purpose: a result of 12 can't come from the 3,
    // nor from the old PlayerHealth of 1.
    screen.store().setInt("CurrentLevel", 12);
    screen.store().setInt("TotalLevelsUnlocked", 3);
    screen.store().setInt("PlayerHealth", 1);
    press("Retry");
    EXPECT_EQ(screen.store().getInt("PlayerHealth"), 12);
    EXPECT_EQ(screen.store().getInt("EnemyBulletHitPlayerHealth"), 1000);
    EXPECT_EQ(screen.store().getInt("CurrentLevel"), 12);
    EXPECT_EQ(Loading::Levelname, "MainLevel");
}

TEST_F(MenuButtons, MoreGamesAndAboutOnlyLog) {
    press("MoreGames");
    press("About");
    screen.f.frame();
    EXPECT_EQ(screen.f.log().lines(), (std::vector<std::string>{"MoreGames", "About"}));
    // These two empty checks come after a frame, so a load asked for by either press would have
    // had its chance to show.
    EXPECT_TRUE(screen.loaded.empty());
    EXPECT_TRUE(screen.store().all().empty());
}

TEST_F(MenuButtons, QuitPageButtonsResumeTimeFirst) {
    screen.f.engine.setTimeScale(0);
    press("QuitNo");
    EXPECT_EQ(screen.f.engine.timeScale(), 1.0f);
    EXPECT_FALSE(screen.obj("/QuitPage").activeSelf());
    EXPECT_FALSE(screen.f.engine.quitRequested());

    // QuitNo has set the time scale back to 1, so it is stopped again to show that QuitYes resumes
    // it too.
    screen.f.engine.setTimeScale(0);
    press("QuitYes");
    EXPECT_EQ(screen.f.engine.timeScale(), 1.0f);
    EXPECT_TRUE(screen.f.engine.quitRequested());
}

TEST_F(MenuButtons, QuitNoWithoutAQuitPageIsReported) {
    screen.obj("/QuitPage").setActive(false);  // hidden pages are not found
    screen.f.engine.setTimeScale(0);
    press("QuitNo");
    // Time runs again even though the page lookup fails, so the scale is restored before the step
    // that stops with an error.
    EXPECT_EQ(screen.f.engine.timeScale(), 1.0f);
    EXPECT_EQ(screen.f.engineErrors().size(), 1u);
}

}  // namespace
