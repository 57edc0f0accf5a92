// The one-screen main menu: its panel rule, the fifteen-card strip's arrows,
// the control-scheme buttons and the two store links.
#include <nlohmann/json.hpp>

#include "menus/MenuScreen.h"
#include "menus/NewMenuButtonActions.h"

namespace {

using tv::Json;

// Wires up one menu component with its panels, two links and fifteen cards. A "stop" in these
// tests is the page the strip rests on: at stop n the strip's x is -1000 * n and card n + 1 is in
// view, so stops run from 0 to 14.
class OneScreenMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        Json cards = Json::array();
        Json menu = {{"type", "NewMenuButtonActions"},
                     {"RightPopup", "/Right"},
                     {"LvlSelArrows", "/Arrows"},
                     {"Levels", "/Levels"},
                     {"QuitPopup", "/Quit"},
                     {"SettingsCanvasObj", "/Right/Settings"},
                     {"MoreCanvasObj", "/Right/More"},
                     {"Game1Url", "https://store.example.com/title-one"},
                     {"Game2Url", "file:///etc/passwd"}};
        for (int level = 1; level <= 15; ++level) {
            std::string name = "Level" + std::to_string(level);
            // Cards lie 1000 units apart, the length of one page: card 1 at x = 0, card 15 at x =
            // 14000.
            cards.push_back(element(name, 1000.0f * (level - 1), 0));
            // The field name on the component and the name of the card object are the same,
            // "Level1" to "Level15".
            menu[name] = "/Levels/" + name;
        }
        Json levels = element("Levels");
        // The cards are children of the strip, so sliding the strip carries them along without
        // changing their own positions.
        levels["children"] = cards;
        Json right = element("Right");
        right["children"] = {element("Settings"), element("More")};
        screen.load({levels,
                     element("Arrows"),
                     right,
                     element("Quit", 0, 0, false),
                     {{"name", "Menu"}, {"components", {menu}}}});
    }
    void press(const std::string& op) { screen.press<NewMenuButtonActions>("/Menu", op); }
    bool shown(const std::string& path) { return screen.obj(path).activeSelf(); }
    // Strip, right pop-up, settings, more, quit.
    std::vector<bool> view() {
        // The strip and its arrows must show and hide together. Checking that on each call lets a
        // single flag stand for both in the result.
        EXPECT_EQ(shown("/Levels"), shown("/Arrows"));
        return {shown("/Levels"), shown("/Right"), shown("/Right/Settings"), shown("/Right/More"),
                shown("/Quit")};
    }
    float stripX() { return screen.obj("/Levels").localPosition().x; }
    MenuScreen screen;
};

TEST_F(OneScreenMenu, PanelRule) {
    using V = std::vector<bool>;
    EXPECT_EQ(view(), (V{false, false, false, false, false}));  // only the main buttons
    struct Step {
        const char* op;
        V after;
    };
    // The steps share one screen, so each starts from the state the last one left and their order
    // matters. The strip and the right pop-up exclude each other, as do settings and more inside
    // it. The quit pop-up is independent: once MenuCloseButton has opened it, it stays through the
    // remaining steps. The first step checks that closing a closed pop-up changes nothing.
    for (Step s : {Step{"RightCloseButton", {false, false, false, false, false}},
                   Step{"SettingsButton", {false, true, true, false, false}},
                   Step{"MoreButton", {false, true, false, true, false}},
                   Step{"MenuPlay", {true, false, false, false, false}},
                   Step{"MenuCloseButton", {true, false, false, false, true}},
                   Step{"MoreButton", {false, true, false, true, true}},
                   Step{"SettingsButton", {false, true, true, false, true}},
                   Step{"RightCloseButton", {false, false, false, false, true}},
                   Step{"MenuPlay", {true, false, false, false, true}}}) {
        press(s.op);
        EXPECT_EQ(view(), s.after) << "after " << s.op;
    }
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

TEST_F(OneScreenMenu, NextArrowAtStopZeroAndBack) {
    press("MenuPlay");
    press("LvlSelNextArrow");
    // The logged x is the strip's position before the slide. It is read straight after the press,
    // while it is still the last line of the log.
    EXPECT_EQ(screen.f.log().lines().back(), "x=0");
    // No frame has run since the press, so the card being left is hidden at once and not at the
    // end of the slide.
    EXPECT_FALSE(shown("/Levels/Level1"));
    EXPECT_TRUE(shown("/Levels/Level2"));
    // 0.6 s is long enough for one slide with its delay, so the strip rests exactly on the next
    // stop.
    screen.f.runSeconds(0.6f);
    EXPECT_EQ(stripX(), -1000);

    press("LvlSelPrevArrow");
    EXPECT_TRUE(shown("/Levels/Level1"));
    screen.f.runSeconds(0.6f);
    EXPECT_EQ(stripX(), 0);
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

// Taps on the arrows while the strip slides (its 0.05 s delay included)
// are not lost: once it rests it pages on, a page per slide, as far as the
// taps asked (rights and lefts cancel out), and stops at the ends.
TEST_F(OneScreenMenu, TapsWhileItSlidesAreKept) {
    struct Case {
        const char* name;
        int from;
        std::vector<const char*> taps;  // 3 frames apart
        int to;
    };
    press("MenuPlay");
    // Worked out from the start stop: 2 + 1 + 1 - 1 + 1 = 4 for the mixed taps. From 13, three
    // rights would give 16 but end at the last stop, 14; from 2, three lefts would give -1 but end
    // at 0.
    for (const Case& c :
         {Case{"ThreeRights", 0, {"LvlSelNextArrow", "LvlSelNextArrow", "LvlSelNextArrow"}, 3},
          Case{"RightsAndALeft",
               2,
               {"LvlSelNextArrow", "LvlSelNextArrow", "LvlSelPrevArrow", "LvlSelNextArrow"},
               4},
          Case{"PastTheEnd", 13, {"LvlSelNextArrow", "LvlSelNextArrow", "LvlSelNextArrow"}, 14},
          Case{
              "BackToTheStart", 2, {"LvlSelPrevArrow", "LvlSelPrevArrow", "LvlSelPrevArrow"}, 0}}) {
        SCOPED_TRACE(c.name);
        // Puts the strip at rest on the start stop, with the cards before it hidden as if it had
        // been paged there. From stop 13, cards 1 to 13 are hidden and card 14 is in view.
        screen.obj("/Levels").setLocalPosition({-1000.0f * c.from, 0, 0});
        for (int level = 1; level <= 15; ++level)
            screen.obj("/Levels/Level" + std::to_string(level)).setActive(level > c.from);
        for (const char* tap : c.taps) {
            press(tap);
            screen.f.frames(3);
        }
        // The wait allows 0.6 s for each tap, as if each needed a slide of its own, plus 0.6 s to
        // spare: 2.4 s for three taps.
        screen.f.runSeconds(0.6f * static_cast<float>(c.taps.size()) + 0.6f);
        EXPECT_EQ(stripX(), -1000.0f * c.to);
        // Each page turned as a tap on a resting strip would: paged right,
        // the cards up to the one in view are hidden.
        if (c.taps.back() == std::string("LvlSelNextArrow")) {
            // For a strip that ends at stop 4, cards 1 to 4 are hidden and 5 to 15 shown.
            for (int level = 1; level <= 15; ++level)
                EXPECT_EQ(shown("/Levels/Level" + std::to_string(level)),
                          level > c.to || level == 15)
                    << "card " << level;
        }
    }
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

// A right press hides the card it leaves, while a left press brings back the whole row and not
// just the next card: from stop 14 with 14 cards hidden, one press left leaves none hidden. At
// either end the strip stays put.
TEST_F(OneScreenMenu, ArrowsHideAndShowTheCardsBehindTheStop) {
    struct Case {
        const char* op;
        int stop;
        int to;
        int hiddenBefore;  // cards 1..hiddenBefore are hidden before the press
        int hiddenAfter;
    };
    // The strip is hidden when the screen opens, so it has to be shown before the arrows are
    // tried.
    press("MenuPlay");
    for (Case c : {Case{"LvlSelNextArrow", 3, 4, 3, 4}, Case{"LvlSelNextArrow", 13, 14, 13, 14},
                   Case{"LvlSelNextArrow", 14, 14, 14, 14}, Case{"LvlSelPrevArrow", 14, 13, 14, 0},
                   Case{"LvlSelPrevArrow", 5, 4, 0, 0}, Case{"LvlSelPrevArrow", 0, 0, 0, 0}}) {
        SCOPED_TRACE(std::string(c.op) + " at stop " + std::to_string(c.stop));
        for (int level = 1; level <= 15; ++level)
            screen.obj("/Levels/Level" + std::to_string(level)).setActive(level > c.hiddenBefore);
        // Each case places the strip directly on its stop, so no case depends on how the one
        // before it ended.
        screen.obj("/Levels").setLocalPosition({-1000.0f * c.stop, 0, 0});
        press(c.op);
        screen.f.runSeconds(0.6f);
        EXPECT_EQ(stripX(), -1000.0f * c.to);
        for (int level = 1; level <= 15; ++level)
            EXPECT_EQ(shown("/Levels/Level" + std::to_string(level)), level > c.hiddenAfter)
                << "card " << level;
    }
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

TEST_F(OneScreenMenu, HidingTheStripKeepsItsPage) {
    press("MenuPlay");
    press("LvlSelNextArrow");
    screen.f.runSeconds(0.6f);
    // Opening the settings hides the strip, and MenuPlay shows it again. Neither may send it back
    // to the first stop or bring back the cards already passed.
    press("SettingsButton");
    press("MenuPlay");
    EXPECT_EQ(stripX(), -1000);
    EXPECT_FALSE(shown("/Levels/Level1"));
}

TEST_F(OneScreenMenu, ControlSchemeButtonsCloseTheSettings) {
    for (auto [op, value] : {std::pair{"SteeringControls", 1}, std::pair{"ArrowControls", 0}}) {
        // The settings are opened again in each round, since the scheme button pressed in the
        // round before has closed them.
        press("SettingsButton");
        press(op);
        EXPECT_EQ(screen.store().getInt("Controll"), value) << op;
        EXPECT_FALSE(shown("/Right"));
        EXPECT_FALSE(shown("/Right/Settings"));
    }
    // Choosing a scheme stores a value and closes the pop-up, but must not leave the menu for
    // another scene.
    EXPECT_TRUE(screen.loaded.empty());
}

// Only web addresses are opened; anything else is refused with a log line.
TEST_F(OneScreenMenu, StoreLinksOpenOnlyWebAddresses) {
    press("Game1Link");
    EXPECT_EQ(screen.f.log().count("engine: open url https://store.example.com/title-one"), 1);
    press("Game2Link");
    EXPECT_EQ(screen.f.log().countPrefix("engine: refused to open 'file:///etc/passwd'"), 1);
    // Still 1 after the second press: the refused address was not opened as well as logged.
    EXPECT_EQ(screen.f.log().countPrefix("engine: open url"), 1);
}

TEST(OneScreenMenuContent, UnsetFieldStopsTheStepAtItsFirstUse) {
    MenuScreen screen;
    screen.load({element("Arrows"),
                 element("Levels"),
                 {{"name", "Menu"},
                  {"components",
                   {{{"type", "NewMenuButtonActions"},
                     {"LvlSelArrows", "/Arrows"},
                     {"Levels", "/Levels"}}}}}});
    // Arrows and strip hidden, then the unset more-games panel stops it.
    EXPECT_FALSE(screen.obj("/Arrows").activeSelf());
    EXPECT_FALSE(screen.obj("/Levels").activeSelf());
    // Several other fields are unset too, but the step ends at the first one it uses, so there is
    // one error and not one for each field.
    EXPECT_EQ(screen.f.engineErrors().size(), 1u);
}

}  // namespace
