// The back key on the fifteen-card level screen and on the options screen:
// a first press shows the quit page and opens a 1.5 s window; a second
// press inside it goes back to "Menu1" through the loading scene.
#include <nlohmann/json.hpp>

#include "menus/MenuScreen.h"
#include "state/Loading.h"

namespace {

using tv::Json;

Json levelScreen() {
    Json check = {{"type", "CheckLevelLocks"}, {"QuitPage", "/QuitPage"}, {"Levels", "/Levels"}};
    Json objects = {element("QuitPage"), element("Levels")};
    for (int level = 2; level <= 15; ++level) {
        std::string name = "Lock" + std::to_string(level);
        objects.push_back(element(name));
        check[name] = "/" + name;
    }
    objects.push_back({{"name", "Screen"}, {"components", {check}}});
    return objects;
}

Json optionsScreen() {
    return {element("Home"),
            element("Music"),
            element("More"),
            element("QuitPage"),
            {{"name", "Screen"},
             {"components",
              {{{"type", "OptionsAnim"},
                {"HomeBtn", "/Home"},
                {"MusicBtn", "/Music"},
                {"MoreBtn", "/More"},
                {"QuitPage", "/QuitPage"}}}}}};
}

struct Case {
    const char* name;
    std::vector<double> presses;  // game times of the back-key presses
    bool leaves;
};

class BackKey : public ::testing::TestWithParam<std::tuple<const char*, Case>> {};

TEST_P(BackKey, QuitWindow) {
    auto [screenName, c] = GetParam();
    MenuScreen screen;
    screen.load(std::string(screenName) == "levels" ? levelScreen() : optionsScreen());
    EXPECT_FALSE(screen.obj("/QuitPage").activeSelf());
    for (double t : c.presses) {
        ASSERT_TRUE(screen.loaded.empty()) << "left before the press at " << t;
        screen.runUntil(t);
        screen.backKey();
        if (screen.loaded.empty()) {
            EXPECT_TRUE(screen.obj("/QuitPage").activeSelf());
        }
    }
    screen.f.runSeconds(2.0f);  // the page stays up after the window lapses
    if (c.leaves) {
        EXPECT_EQ(screen.loaded, std::vector<std::string>{"Loading"});
        EXPECT_EQ(Loading::Levelname, "Menu1");
    } else {
        EXPECT_TRUE(screen.loaded.empty());
        EXPECT_TRUE(screen.obj("/QuitPage").activeSelf());
    }
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKey,
    ::testing::Combine(::testing::Values("levels", "options"),
                       ::testing::Values(Case{"OnePress", {0.5}, false},
                                         Case{"SecondPressWithin", {0.5, 1.5}, true},
                                         Case{"SecondPressJustInside", {0.5, 1.95}, true},
                                         Case{"SecondPressAfter", {0.5, 2.5}, false},
                                         Case{"ThirdPressAfterReArming", {0.5, 2.5, 3.5}, true})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

// Game time: a paused screen holds the window open.
TEST(BackKeyWindow, RunsOnGameTime) {
    MenuScreen screen;
    screen.load(optionsScreen());
    screen.backKey();
    screen.f.engine.setTimeScale(0);
    screen.f.runSeconds(3.0f);
    screen.backKey();
    EXPECT_EQ(screen.loaded, std::vector<std::string>{"Loading"});
}

}  // namespace
