// The fifty-level screen: lock overlays, the opening page, and the arrows
// that page the strip named "Levels" (page p at local x = -2000 (p - 1)).
#include <nlohmann/json.hpp>

#include "menus/Levelbtns.h"
#include "menus/MenuScreen.h"
#include "state/GameConfigs.h"
#include "state/Levels.h"
#include "state/Loading.h"

namespace {

using tv::Json;

// The screen: "Levels" inside a panel at x = 640 (so world and local x
// differ), 49 overlays over levels 2 to 50, and the buttons.
Json fiftyLevelScreen(float stripX = 0, int locks = 49) {
    // The two lists are built in step, so each reference path names an overlay that exists. Level
    // starts at 2 because level 1 has no overlay: 49 locks give Lock2 to Lock50, 3 give Lock2 to
    // Lock4, and 0 leaves "Locks" an empty list.
    Json overlays = Json::array(), refs = Json::array();
    for (int level = 2; level < 2 + locks; ++level) {
        overlays.push_back(element("Lock" + std::to_string(level)));
        refs.push_back("/Overlays/Lock" + std::to_string(level));
    }
    return {
        {{"name", "Panel"},
         {"position", {640, 360, 0}},
         {"children", {element("Levels", stripX, 0)}}},
        {{"name", "Overlays"}, {"children", overlays}},
        {{"name", "Screen"},
         {"components", {{{"type", "levellocksnew"}, {"Locks", refs}}, {{"type", "Levelbtns"}}}}}};
}

// Reads the local x, which is what the page positions are given in. The world x is 640 higher
// because of the panel, so page 2 would read -1360 there.
float stripX(MenuScreen& s) {
    return s.obj("/Panel/Levels").localPosition().x;
}

// One unlock count and the strip's resting place for it. The cases sit on the page edges: a page
// covers eight levels, so 8 still opens page 1, 9 opens page 2 at -2000, and 49 is the first level
// of page 7 at -12000. A count of 51 matches no page, and the strip stays at 0 with all overlays
// off.
struct OpeningCase {
    int unlocked;
    float pageX;
    // GoogleTest uses this to print the parameter, so a failing case shows as "n=9" instead of raw
    // bytes.
    friend std::ostream& operator<<(std::ostream& os, const OpeningCase& c) {
        return os << "n=" << c.unlocked;
    }
};

class OpeningPage : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningPage, ShowsThePageOfTheHighestUnlockedLevelWithItsLocksOff) {
    MenuScreen screen;
    // The count has to be in the store before the load, because the opening step runs from it. Set
    // later, the screen would open as for a fresh store.
    screen.store().setInt("TotalLevelsUnlocked", GetParam().unlocked);
    screen.load(fiftyLevelScreen());
    // Outlasts the half-second opening slide, so the exact comparison below sees the strip at
    // rest.
    screen.f.runSeconds(0.6f);
    EXPECT_EQ(stripX(screen), GetParam().pageX);
    // Overlays of levels 2 to n are off, the others as placed (shown).
    for (int level = 2; level <= kLevelCount; ++level)
        EXPECT_EQ(screen.obj("/Overlays/Lock" + std::to_string(level)).activeSelf(),
                  level > GetParam().unlocked)
            << "level " << level;
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Unlocked, OpeningPage,
                         ::testing::Values(OpeningCase{1, 0}, OpeningCase{8, 0},
                                           OpeningCase{9, -2000}, OpeningCase{16, -2000},
                                           OpeningCase{17, -4000}, OpeningCase{49, -12000},
                                           OpeningCase{50, -12000}, OpeningCase{51, 0}));

// Level 30 is on page 4, since (30 - 1) / 8 = 3 whole pages come before it, and 3 * -2000 = -6000.
// The second check is exact: the slide has to end on its target, not merely near it.
TEST(FiftyLevelScreen, OpeningSlideTakesHalfASecond) {
    MenuScreen screen;
    screen.store().setInt("TotalLevelsUnlocked", 30);
    screen.load(fiftyLevelScreen());
    screen.f.runSeconds(0.25f);
    EXPECT_NEAR(stripX(screen), -3000, 1);  // evenly, half way to page 4
    screen.f.runSeconds(0.25f);
    EXPECT_EQ(stripX(screen), -6000);
}

// Nothing is stored beforehand, so the 1 read back was written by the load itself. Lock2 still
// showing proves that the same count was used for the overlays.
TEST(FiftyLevelScreen, FreshStoreCountsOneLevelUnlocked) {
    MenuScreen screen;
    screen.load(fiftyLevelScreen());
    EXPECT_EQ(screen.store().getInt("TotalLevelsUnlocked"), 1);
    EXPECT_TRUE(screen.obj("/Overlays/Lock2").activeSelf());
}

// With 20 levels unlocked the strip would normally go to page 3 at -4000. The empty list stops the
// opening step before the slide starts, and the single error after 0.6 s shows that it is not
// tried again each frame.
TEST(FiftyLevelScreen, ScreenWithoutOverlaysIsReportedAndStaysOnItsPage) {
    MenuScreen screen;
    screen.store().setInt("TotalLevelsUnlocked", 20);
    screen.load(fiftyLevelScreen(0, 0));
    screen.f.runSeconds(0.6f);
    EXPECT_EQ(stripX(screen), 0);
    EXPECT_EQ(screen.f.engineErrors().size(), 1u);
}

// A short overlay list is walked as far as it goes.
TEST(FiftyLevelScreen, ShortOverlayListStillOpensThePage) {
    // Twelve unlocked levels would clear overlays 2 to 12, but only three exist. Running out of
    // them must not cancel the slide: level 12 is on page 2, hence -2000.
    MenuScreen screen;
    screen.store().setInt("TotalLevelsUnlocked", 12);
    screen.load(fiftyLevelScreen(0, 3));
    screen.f.runSeconds(0.6f);
    for (const char* lock : {"/Overlays/Lock2", "/Overlays/Lock3", "/Overlays/Lock4"})
        EXPECT_FALSE(screen.obj(lock).activeSelf()) << lock;
    EXPECT_EQ(stripX(screen), -2000);
}

// One press of the operation named by op, with the strip placed at from. An arrow acts only when
// the strip is exactly on a page: from -12000 LeftArrow goes to -10000, while one unit further, at
// -12001, it does nothing.
struct ArrowCase {
    const char* op;
    float from;
    float to;  // where the strip rests after the press
    friend std::ostream& operator<<(std::ostream& os, const ArrowCase& c) {
        return os << c.op << " from x=" << c.from;
    }
};

class Arrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(Arrows, OnePressMovesAtMostOnePage) {
    MenuScreen screen;
    screen.store().setInt("TotalLevelsUnlocked", 1);  // the opening step leaves the strip alone
    screen.load(fiftyLevelScreen(GetParam().from));
    screen.press<Levelbtns>("/Screen", GetParam().op);
    screen.f.runSeconds(0.6f);
    EXPECT_EQ(stripX(screen), GetParam().to);
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Arrows,
    ::testing::Values(ArrowCase{"RightArrow", 0, -2000}, ArrowCase{"RightArrow", -6000, -8000},
                      ArrowCase{"RightArrow", -10000, -12000},
                      ArrowCase{"RightArrow", -12000, -12000},  // page 7: nothing
                      ArrowCase{"RightArrow", -1000, -1000},    // between pages: nothing
                      ArrowCase{"LeftArrow", 0, 0},             // page 1: nothing
                      ArrowCase{"LeftArrow", -2000, 0}, ArrowCase{"LeftArrow", -12000, -10000},
                      ArrowCase{"LeftArrow", -12001, -12001}));

// The extra presses come while the strip is between pages 1 and 2, where neither arrow finds a
// page to leave. Had the second RightArrow counted, the strip would rest beyond -2000; had
// LeftArrow counted, it would have turned back.
TEST(FiftyLevelScreen, PressWhileTheStripMovesDoesNothing) {
    MenuScreen screen;
    screen.store().setInt("TotalLevelsUnlocked", 1);
    screen.load(fiftyLevelScreen());
    screen.press<Levelbtns>("/Screen", "RightArrow");
    screen.f.frames(6);
    screen.press<Levelbtns>("/Screen", "RightArrow");
    screen.press<Levelbtns>("/Screen", "LeftArrow");
    screen.f.runSeconds(1.0f);
    EXPECT_EQ(stripX(screen), -2000);
    // Resting on page 2 it pages again.
    screen.press<Levelbtns>("/Screen", "RightArrow");
    screen.f.runSeconds(0.5f);
    EXPECT_EQ(stripX(screen), -4000);
}

// The strip's local -2000 inside the panel at 640 gives -2000 + 640 = -1360. The whole log is
// compared, so this also proves that LeftArrow writes no line.
TEST(FiftyLevelScreen, RightArrowLogsTheStripsWorldPosition) {
    MenuScreen screen;
    screen.store().setInt("TotalLevelsUnlocked", 1);
    screen.load(fiftyLevelScreen(-2000));
    screen.press<Levelbtns>("/Screen", "RightArrow");
    screen.press<Levelbtns>("/Screen", "LeftArrow");
    EXPECT_EQ(screen.f.log().lines(), std::vector<std::string>{"Position=-1360"});
}

// No object is named "Levels" here. Each press reports one error and gives up before it reaches
// the position line.
TEST(FiftyLevelScreen, ArrowsWithoutAStripAreReported) {
    MenuScreen screen;
    screen.load({{{"name", "Screen"}, {"components", {{{"type", "Levelbtns"}}}}}});
    screen.press<Levelbtns>("/Screen", "RightArrow");
    screen.press<Levelbtns>("/Screen", "LeftArrow");
    EXPECT_EQ(screen.f.engineErrors().size(), 2u);
    EXPECT_EQ(screen.f.log().countPrefix("Position="), 0);
}

TEST(FiftyLevelScreen, HomeGoesToTheMenuThroughTheLoadingScene) {
    MenuScreen screen;
    screen.load(fiftyLevelScreen());
    screen.press<Levelbtns>("/Screen", "Home");
    // The press only asks for the scene; the load is checked after a frame has run.
    screen.f.frame();
    EXPECT_EQ(screen.loaded, std::vector<std::string>{"Loading"});
    EXPECT_EQ(Loading::Levelname, "Menu");
}

}  // namespace

namespace {

// "More" reaches the boot object for the developer's page, then logs.
TEST(FiftyLevelScreen, MoreOpensTheDevelopersPageThroughTheBootObject) {
    MenuScreen screen;
    screen.load({{{"name", "Boot"}, {"components", {{{"type", "GameConfigs"}}}}},
                 {{"name", "Screen"}, {"components", {{{"type", "Levelbtns"}}}}}});
    screen.press<Levelbtns>("/Screen", "More");
    // Matching only the start of the line checks that one https page was opened without tying the
    // test to its address.
    EXPECT_EQ(screen.f.log().countPrefix("engine: open url https://"), 1);
    // Being the last line, "More..." must have been logged after the page was opened.
    EXPECT_EQ(screen.f.log().lines().back(), "More...");
}

// Without the boot object the press fails at the point where it needs it, so the closing "More..."
// line is never reached.
TEST(FiftyLevelScreen, MoreWithoutABootObjectIsReported) {
    MenuScreen screen;
    screen.load({{{"name", "Screen"}, {"components", {{{"type", "Levelbtns"}}}}}});
    screen.press<Levelbtns>("/Screen", "More");
    EXPECT_EQ(screen.f.engineErrors().size(), 1u);
    EXPECT_EQ(screen.f.log().count("More..."), 0);
}

}  // namespace
