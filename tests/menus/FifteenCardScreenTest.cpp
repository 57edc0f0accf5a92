// The fifteen-card level screen: lock overlays, the opening card and the
// sound switch, when the screen comes to life.
#include <nlohmann/json.hpp>

#include "menus/MenuScreen.h"

namespace {

using tv::Json;

// "Levels" sits in a panel at x = 500 and starts at local x = -3000, so a
// world-x move and a local-x move end in different places.
Json fifteenCardScreen() {
    Json locks = Json::array();
    Json check = {
        {"type", "CheckLevelLocks"}, {"QuitPage", "/QuitPage"}, {"Levels", "/Panel/Levels"}};
    for (int level = 2; level <= 15; ++level) {
        std::string name = "Lock" + std::to_string(level);
        locks.push_back(element(name));
        check[name] = "/Locks/" + name;
    }
    return {{{"name", "Panel"},
             {"position", {500, 360, 0}},
             {"children", {element("Levels", -3000, 0)}}},
            {{"name", "Locks"}, {"children", locks}},
            element("QuitPage"),
            {{"name", "Screen"}, {"components", {check}}}};
}

struct Case {
    int unlocked;
    int lastUnlockedLock;  // overlays 2 to this one are off
    float localX;          // where the strip comes to rest
    friend std::ostream& operator<<(std::ostream& os, const Case& c) {
        return os << "n=" << c.unlocked;
    }
};

class CheckLevelLocksOpening : public ::testing::TestWithParam<Case> {};

TEST_P(CheckLevelLocksOpening, LocksAndOpeningCard) {
    const Case& c = GetParam();
    MenuScreen screen;
    screen.store().setInt("TotalLevelsUnlocked", c.unlocked);
    screen.store().setInt("SoundValue", 0);
    screen.load(fifteenCardScreen());
    EXPECT_EQ(screen.f.log().lines(),
              std::vector<std::string>{"unlocked levels=" + std::to_string(c.unlocked)});
    EXPECT_EQ(screen.volume(), 0.0f);
    EXPECT_FALSE(screen.obj("/QuitPage").activeSelf());
    for (int level = 2; level <= 15; ++level)
        EXPECT_EQ(screen.obj("/Locks/Lock" + std::to_string(level)).activeSelf(),
                  level > c.lastUnlockedLock)
            << "lock " << level;
    screen.f.runSeconds(1.05f);
    EXPECT_EQ(screen.obj("/Panel/Levels").localPosition().x, c.localX);
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

// n = 1 moves the strip's world x (not its local x) to 0.
INSTANTIATE_TEST_SUITE_P(Unlocked, CheckLevelLocksOpening,
                         ::testing::Values(Case{1, 1, -500}, Case{2, 2, -1000}, Case{7, 7, -6000},
                                           Case{15, 15, -14000}, Case{16, 15, 0}, Case{0, 15, 0}));

TEST(FifteenCardScreen, FreshStoreOpensOnTheFirstCardOverOneSecond) {
    MenuScreen screen;
    screen.store().setInt("SoundValue", 1);
    screen.load(fifteenCardScreen());
    EXPECT_EQ(screen.store().getInt("TotalLevelsUnlocked"), 1);
    EXPECT_EQ(screen.volume(), 1.0f);
    screen.f.runSeconds(0.5f);
    EXPECT_NEAR(screen.obj("/Panel/Levels").position().x, -1250, 1);  // evenly, half way
    screen.f.runSeconds(0.5f);
    EXPECT_EQ(screen.obj("/Panel/Levels").position().x, 0);
}

TEST(FifteenCardScreen, OpeningSlideToACardTakesATenthOfASecond) {
    MenuScreen screen;
    screen.store().setInt("TotalLevelsUnlocked", 5);
    screen.load(fifteenCardScreen());
    screen.f.frames(3);
    EXPECT_NEAR(screen.obj("/Panel/Levels").localPosition().x, -3500, 1);
    screen.f.frames(3);
    EXPECT_EQ(screen.obj("/Panel/Levels").localPosition().x, -4000);
}

}  // namespace
