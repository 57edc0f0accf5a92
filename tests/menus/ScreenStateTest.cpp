// What the menu screens show of their state: the chosen bus control, the
// ends of a level strip, and a tap on a locked level.
#include <optional>

#include "menus/LockedLevelHint.h"
#include "menus/MenuScreen.h"
#include "menus/PagingArrows.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Ui.h"

namespace {

using tv::Json;

// ---- the chosen bus control ---------------------------------------------------

struct SchemeCase {
    // Empty means that nothing has been written to the store, which is a case of its own and not
    // the same as a stored 0.
    std::optional<int> stored;
    // Whether the wheel should be marked when the screen opens; the arrows mark is expected to be
    // the opposite.
    bool wheel;
};

TEST(ControlSchemeView, MarksTheStoredChoiceAndFollowsIt) {
    // With nothing stored the wheel is marked, as it is for 1. Any other value tried here, 2 as
    // well as 0, marks the arrows.
    for (SchemeCase c : {SchemeCase{std::nullopt, true}, SchemeCase{1, true}, SchemeCase{0, false},
                         SchemeCase{2, false}}) {
        MenuScreen screen;
        if (c.stored) screen.store().setInt("Controll", *c.stored);
        // The marks are loaded the wrong way round on purpose: if the view did nothing, the first
        // checks would fail instead of passing by luck.
        screen.load({element("WheelMark", 0, 0, !c.wheel),
                     element("ArrowsMark", 0, 0, c.wheel),
                     {{"name", "View"},
                      {"components",
                       {{{"type", "ControlSchemeView"},
                         {"steering", "/WheelMark"},
                         {"arrows", "/ArrowsMark"}}}}}});
        screen.f.frame();
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        EXPECT_EQ(screen.obj("/WheelMark").activeSelf(), c.wheel);
        EXPECT_EQ(screen.obj("/ArrowsMark").activeSelf(), !c.wheel);
        // A choice made on the screen moves the mark in the next frame.
        screen.store().setInt("Controll", c.wheel ? 0 : 1);
        // The view has to read the store again after opening, since nothing but the stored value
        // has changed.
        screen.f.frame();
        EXPECT_EQ(screen.obj("/WheelMark").activeSelf(), !c.wheel);
        EXPECT_EQ(screen.obj("/ArrowsMark").activeSelf(), c.wheel);
    }
}

// ---- paging arrows at the ends of the strip ---------------------------------------

Json arrowScreen(float stripX) {
    // The picture has an opacity of 0.9 and its label 1, so the tests can tell a dimming that
    // scales each one's own opacity from one that sets a fixed value. The label is a child, so
    // dimming must reach below the arrow itself.
    auto arrow = [](const std::string& name) {
        return Json{
            {"name", name},
            {"components", {{{"type", "Image"}, {"color", {1, 1, 1, 0.9}}}}},
            {"children",
             {{{"name", "Label"},
               {"components", {{{"type", "Text"}, {"text", "<"}, {"color", {0, 0, 0, 1}}}}}}}}};
    };
    return {element("Strip", stripX),
            arrow("Prev"),
            arrow("Next"),
            {{"name", "Arrows"},
             {"components",
              {{{"type", "PagingArrows"},
                {"strip", "/Strip"},
                {"prev", "/Prev"},
                {"next", "/Next"},
                {"firstX", 0},
                {"lastX", -14000}}}}}};
}

// `x` is the strip's position; the flags say which arrows should be dimmed there.
struct ArrowCase {
    float x;
    bool prevDim, nextDim;
};

TEST(PagingArrows, DimOnlyTheArrowThatLeadsNowhere) {
    // The strip runs from 0 at the first page to -14000 at the last. Halfway between two pages
    // (-500) both arrows stay lit, and a strip pulled past the first page (40) still counts as
    // being at that end.
    for (ArrowCase c :
         {ArrowCase{0, true, false}, ArrowCase{-1000, false, false}, ArrowCase{-500, false, false},
          ArrowCase{-14000, false, true}, ArrowCase{40, true, false}}) {
        MenuScreen screen;
        screen.load(arrowScreen(c.x));
        screen.f.frame();
        SCOPED_TRACE(c.x);
        auto opacity = [&](const std::string& p) { return screen.f.comp<tv::Image>(p).color.a; };
        auto label = [&](const std::string& p) { return screen.f.comp<tv::Text>(p).color.a; };
        // The dimmed value is the arrow's own opacity times kDimmed, so a picture placed at 0.9
        // keeps its ratio to the label placed at 1.
        EXPECT_FLOAT_EQ(opacity("/Prev"), c.prevDim ? 0.9f * PagingArrows::kDimmed : 0.9f);
        EXPECT_FLOAT_EQ(label("/Prev/Label"), c.prevDim ? PagingArrows::kDimmed : 1.0f);
        EXPECT_FLOAT_EQ(opacity("/Next"), c.nextDim ? 0.9f * PagingArrows::kDimmed : 0.9f);
        EXPECT_FLOAT_EQ(label("/Next/Label"), c.nextDim ? PagingArrows::kDimmed : 1.0f);
    }
}

TEST(PagingArrows, LightUpAgainWhenTheStripLeavesTheEnd) {
    MenuScreen screen;
    screen.load(arrowScreen(0));
    screen.f.frame();
    screen.obj("/Strip").setLocalPosition({-1000, 0, 0});
    screen.f.frame();
    // The opacity must come back to exactly the placed 0.9, so the view cannot lose the original
    // value when it dims.
    EXPECT_FLOAT_EQ(screen.f.comp<tv::Image>("/Prev").color.a, 0.9f);
}

// ---- a tap on a locked level ------------------------------------------------------

Json lockedScreen() {
    // The hint's only field is its message. The button to shake follows from the level number
    // passed with the tap: 3 moves /Level3, although no field refers to it.
    return {element("Level3", 500, 300),
            {{"name", "Message"}, {"components", {{{"type", "Text"}}}}},
            {{"name", "Hint"},
             {"components", {{{"type", "LockedLevelHint"}, {"message", "/Message"}}}}}};
}

TEST(LockedLevelHint, ShakesTheButtonAndSaysWhatToDoFirst) {
    MenuScreen screen;
    screen.load(lockedScreen());
    screen.f.frame();
    EXPECT_FALSE(screen.obj("/Message").activeSelf());

    // The argument is the level that was tapped, and the text names the one before it: 3 gives
    // "complete level 2 first".
    screen.f.engine.callOp(screen.f.comp<LockedLevelHint>("/Hint"), "Tapped", tv::OpArg::of(3.0f));
    EXPECT_TRUE(screen.obj("/Message").activeSelf());
    EXPECT_EQ(screen.f.comp<tv::Text>("/Message").text, "complete level 2 first");
    screen.f.frames(3);
    EXPECT_NE(screen.obj("/Level3").localPosition().x, 500.0f);  // shaking

    // A second tap in mid-shake springs back to the same place, not to
    // wherever the shake had got to.
    screen.runUntil(0.2);
    screen.f.engine.callOp(screen.f.comp<LockedLevelHint>("/Hint"), "Tapped", tv::OpArg::of(3.0f));
    screen.runUntil(1.0);
    // Compared exactly: if the second shake took the button's shifted position as its resting
    // place, the button would end up away from x = 500.
    EXPECT_EQ(screen.obj("/Level3").localPosition(), tv::Vec3(500, 300, 0));
    EXPECT_TRUE(screen.obj("/Message").activeSelf());  // two seconds from the latest tap
    // The second tap came at about 0.2 s, so its two seconds end near 2.2 s and the message must
    // be gone by now.
    screen.runUntil(2.3);
    EXPECT_FALSE(screen.obj("/Message").activeSelf());
    // A tap on a locked level gives the hint and nothing more; no scene may be loaded.
    EXPECT_TRUE(screen.loaded.empty());
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

}  // namespace
