// Entrances of the home, options and level-selection screens.
#include <nlohmann/json.hpp>
#include <optional>

#include "menus/MenuAnims.h"
#include "menus/MenuScreen.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Ui.h"
#include "state/Loading.h"

namespace {

using tv::Json;
using tv::Vec3;

// The positions given here are where the title and button must end up; the component moves them
// off the screen on load and brings them back.
Json homeScreen() {
    return {element("Title", 640, 600),
            element("Play", 640, 200),
            {{"name", "Home"},
             {"components", {{{"type", "MenuAnims"}, {"tittle", "/Title"}, {"play", "/Play"}}}}}};
}

TEST(HomeScreen, SwitchesSoundOnUnlessThePlayerTurnedItOff) {
    struct Case {
        std::optional<int> stored;
        int after;
        float volume;
    };
    // An absent value becomes 1, but a stored one is left as it is, even 2. Volume is 1 for a
    // stored 1 and 0 for the other values, so 2 is silent without being rewritten to 0.
    for (Case c : {Case{std::nullopt, 1, 1}, Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 2, 0}}) {
        MenuScreen screen;
        // The value has to be stored before the load, because the switch is made while the screen
        // loads: the checks below run without a single frame in between.
        if (c.stored) screen.store().setInt("SoundValue", *c.stored);
        screen.load(homeScreen());
        EXPECT_EQ(screen.store().getInt("SoundValue"), c.after);
        EXPECT_EQ(screen.volume(), c.volume);
    }
}

TEST(HomeScreen, TitleDropsInAndPlayButtonWaitsBelowForFourAndAHalfSeconds) {
    MenuScreen screen;
    screen.load(homeScreen());
    tv::Object& title = screen.obj("/Title");
    tv::Object& play = screen.obj("/Play");
    // Checked before any frame, so the elements are already out of view when the screen is first
    // drawn. x keeps its placed value, and the two start on opposite sides, at 1500 and -1500.
    EXPECT_EQ(title.position(), Vec3(640, 1500, 0));
    EXPECT_EQ(play.position(), Vec3(640, -1500, 0));
    screen.runUntil(0.07);
    EXPECT_EQ(title.position().y, 1500);  // the title's 0.1 s delay
    screen.runUntil(1.15);
    EXPECT_EQ(title.position(), Vec3(640, 600, 0));
    // 4.45 and 4.8 bracket the 4.5 s wait: the button hasn't moved at the first and is on its way
    // at the second.
    screen.runUntil(4.45);
    EXPECT_EQ(play.position(), Vec3(640, -1500, 0));
    screen.runUntil(4.8);
    EXPECT_GT(play.position().y, -1500);
    screen.runUntil(5.6);
    EXPECT_EQ(play.position(), Vec3(640, 200, 0));
}

TEST(HomeScreen, PlayGoesToLevelSelection) {
    MenuScreen screen;
    screen.load(homeScreen());
    screen.press<MenuAnims>("/Home", "Playbtn");
    // The press only asks for the scene; the load is seen after the next frame.
    screen.f.frame();
    EXPECT_EQ(screen.loaded, std::vector<std::string>{"Loading"});
    // The level selection is reached in two steps: the Loading scene comes up first, and the
    // static Levelname tells it where to go next. That is why `loaded` holds "Loading" alone.
    EXPECT_EQ(Loading::Levelname, "LevelSelection");
}

TEST(OptionsScreen, ButtonsPopUpOneAfterAnother) {
    MenuScreen screen;
    Json home = element("Home"), music = element("Music"), more = element("More");
    // The scale is neither 1 nor uniform, so the test can tell a return to the placed size from a
    // plain growth to 1, and can see that z stays at 3 throughout.
    for (Json* b : {&home, &music, &more}) (*b)["scale"] = {2, 2, 3};
    screen.load({home,
                 music,
                 more,
                 element("QuitPage"),
                 {{"name", "Screen"},
                  {"components",
                   {{{"type", "OptionsAnim"},
                     {"HomeBtn", "/Home"},
                     {"MusicBtn", "/Music"},
                     {"MoreBtn", "/More"},
                     {"QuitPage", "/QuitPage"}}}}}});
    // The page was placed active, so it is the component that hides it on load.
    EXPECT_FALSE(screen.obj("/QuitPage").activeSelf());
    for (const char* b : {"/Home", "/Music", "/More"})
        EXPECT_EQ(screen.obj(b).localScale(), Vec3(0, 0, 3)) << b;
    // Each grows back over 0.5 s after its own delay: 0.2, 0.4, 0.8.
    screen.runUntil(0.17);
    EXPECT_EQ(screen.obj("/Home").localScale(), Vec3(0, 0, 3));
    screen.runUntil(0.37);
    EXPECT_NE(screen.obj("/Home").localScale(), Vec3(0, 0, 3));
    EXPECT_EQ(screen.obj("/Music").localScale(), Vec3(0, 0, 3));
    // Home's growth ran from 0.2 to 0.7 s, so it is back at full size here, while More still waits
    // for 0.8.
    screen.runUntil(0.77);
    EXPECT_EQ(screen.obj("/More").localScale(), Vec3(0, 0, 3));
    EXPECT_EQ(screen.obj("/Home").localScale(), Vec3(2, 2, 3));
    // The last button ends at 0.8 + 0.5 = 1.3 s, just before this.
    screen.runUntil(1.31);
    for (const char* b : {"/Home", "/Music", "/More"})
        EXPECT_EQ(screen.obj(b).localScale(), Vec3(2, 2, 3)) << b;
}

TEST(LevelSelectionScreen, TitleDropsInAndButtonsRiseInTurn) {
    MenuScreen screen;
    screen.load({element("Title", 640, 650),
                 element("Next", 1200, 360),
                 element("Prev", 80, 360),
                 element("Home", 100, 60),
                 element("More", 1180, 60),
                 {{"name", "Screen"},
                  {"components",
                   {{{"type", "LevelSeleanim"},
                     {"tittle", "/Title"},
                     {"home", "/Home"},
                     {"more", "/More"},
                     {"next", "/Next"},
                     {"prev", "/Prev"}}}}}});
    // `placed` is where the element stands in the scene and must return to, `startY` is where it
    // waits off the screen, and `delay` is the time in seconds before it sets out.
    struct Element {
        const char* path;
        Vec3 placed;
        float startY;
        double delay;
    };
    const Element elements[] = {{"/Title", {640, 650, 0}, 1500, 0.1},
                                {"/Next", {1200, 360, 0}, -1500, 0.35},
                                {"/Prev", {80, 360, 0}, -1500, 0.35},
                                {"/Home", {100, 60, 0}, -1500, 0.55},
                                {"/More", {1180, 60, 0}, -1500, 0.55}};
    for (auto& e : elements)
        EXPECT_EQ(screen.obj(e.path).position(), Vec3(e.placed.x, e.startY, 0)) << e.path;
    screen.runUntil(0.32);
    // Comparing two booleans checks both directions at once: an element whose delay has passed
    // must have left its start, and one whose delay hasn't must still be there. At 0.32 s only the
    // title (0.1) has moved.
    for (auto& e : elements)
        EXPECT_EQ(screen.obj(e.path).position().y == e.startY, e.delay > 0.32) << e.path;
    screen.runUntil(0.52);
    // By now Next and Prev (0.35) have left too, while Home and More (0.55) still wait.
    for (auto& e : elements)
        EXPECT_EQ(screen.obj(e.path).position().y == e.startY, e.delay > 0.52) << e.path;
    // About a second after the latest delay of 0.55 s, by which time the slides must have ended
    // exactly on the placed positions.
    screen.runUntil(1.56);
    for (auto& e : elements) EXPECT_EQ(screen.obj(e.path).position(), e.placed) << e.path;
}

}  // namespace
