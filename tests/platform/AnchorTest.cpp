// Anchored UI on real screens, and touch targets: an anchored element keeps
// to its corner or edge of the safe area on any screen shape, grows on a
// small screen and with the control size, swaps sides for the left hand,
// and stays put on the reference screen; taps reach a small control
// through its margin, the nearer of two neighbours wins a tap between them,
// and a margin reaches over a backdrop but not over a control drawn on top.
#include <gtest/gtest.h>

#include "platform/ui/Anchor.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

class AnchorTest : public ::testing::Test {
  protected:
    AnchorTest() {
        f.load(R"({"objects": [{"name": "HUD", "components": [{"type": "Canvas"}], "children": [
          {"name": "Bar", "position": [640, 690, 0], "components": [
            {"type": "Image", "size": [1280, 60]}, {"type": "Anchor", "to": "top", "stretch": "x"}]},
          {"name": "Fire", "position": [1160, 120, 0], "components": [
            {"type": "Image", "size": [100, 100]}, {"type": "Button"},
            {"type": "Anchor", "to": "bottom-right", "controls": true, "mirror": true}]},
          {"name": "Pause", "position": [1235, 690, 0], "components": [
            {"type": "Image", "size": [70, 50]}, {"type": "Button"},
            {"type": "Anchor", "to": "top-right"}]}]}]})");
    }
    Vec2 at(const char* path) { return Vec2(f.obj(path).position()); }
    float scale(const char* path) { return f.obj(path).lossyScale().x; }
    EngineFixture f;
};

TEST_F(AnchorTest, ElementsKeepToTheirCornerOfTheSafeArea) {
    struct Case {
        const char* screen;
        float w, h, left, top, right, bottom;
        Vec2 fire, pause;
        float grow;
    };
    // Points per canvas pixel: 390/720 = 0.5417 on the 19.5:9 phone (view
    // x from -139.1 to 1419.1), 0.8 on the tablet (view y from -120 to 840),
    // 568/1280 = 0.44375 on the small phone (view y from -0.56 to 720.56),
    // which grows everything by 0.5208 / 0.44375 = 1.1737.
    const Case cases[] = {
        {"reference", 1280, 720, 0, 0, 0, 0, {1160, 120}, {1235, 690}, 1},
        {"19.5:9, notch left, bar below",
         844,
         390,
         40,
         0,
         0,
         20,
         {1299.1f, 156.9f},
         {1374.1f, 690},
         1},
        {"4:3 tablet", 1024, 768, 0, 0, 0, 0, {1160, 0}, {1235, 810}, 1},
        {"small phone", 568, 320, 0, 0, 0, 0, {1139.15f, 140.28f}, {1227.18f, 685.35f}, 1.1737f},
    };
    for (const Case& c : cases) {
        f.engine.screen().fitCanvas(c.w, c.h, c.left, c.top, c.right, c.bottom);
        f.frame();
        SCOPED_TRACE(c.screen);
        EXPECT_NEAR(at("/HUD/Fire").x, c.fire.x, 0.2f);
        EXPECT_NEAR(at("/HUD/Fire").y, c.fire.y, 0.2f);
        EXPECT_NEAR(at("/HUD/Pause").x, c.pause.x, 0.2f);
        EXPECT_NEAR(at("/HUD/Pause").y, c.pause.y, 0.2f);
        EXPECT_NEAR(scale("/HUD/Fire"), c.grow, 1e-3f);
        // The bar spans the whole view, edge to edge.
        Vec2 centre, size;
        ASSERT_TRUE(Ui::rectOf(f.obj("/HUD/Bar"), centre, size));
        const Screen& sc = f.engine.screen();
        EXPECT_NEAR(centre.x - size.x / 2, sc.viewMin.x, 0.2f);
        EXPECT_NEAR(centre.x + size.x / 2, sc.viewMax.x, 0.2f);
    }
}

TEST_F(AnchorTest, ControlsGrowAboutTheirCornerAndSwapSidesForTheLeftHand) {
    f.engine.screen().controlScale = 1.3f;
    f.frame();
    EXPECT_NEAR(at("/HUD/Fire").x, 1280 - 120 * 1.3f, 1e-3f);
    EXPECT_NEAR(at("/HUD/Fire").y, 120 * 1.3f, 1e-3f);
    EXPECT_NEAR(scale("/HUD/Fire"), 1.3f, 1e-4f);
    EXPECT_EQ(scale("/HUD/Pause"), 1.0f);  // not a thumb control
    f.engine.screen().mirrored = true;
    f.frame();
    EXPECT_NEAR(at("/HUD/Fire").x, 120 * 1.3f, 1e-3f);
    EXPECT_EQ(at("/HUD/Pause").x, 1235);  // it does not mirror
}

TEST(Anchor, BadAnchorsAreReported) {
    EngineFixture f;
    f.load(R"({"objects": [{"name": "C", "components": [{"type": "Canvas"}], "children": [
      {"name": "A", "position": [700, 400, 0], "components": [
        {"type": "Image"}, {"type": "Anchor", "to": "upper-left"}], "children": [
        {"name": "B", "components": [{"type": "Image"}, {"type": "Anchor", "to": "left"}]}]}]}]})");
    f.engine.screen().fitCanvas(844, 390);
    f.frame();
    EXPECT_EQ(
        f.log().count("engine: Anchor on A: unknown anchor \"upper-left\"; kept at the centre"), 1);
    EXPECT_NEAR(f.obj("/C/A").position().x, 700, 1e-3f);
    EXPECT_EQ(
        f.log().count(
            "engine: Anchor on B: inside the anchored A, so it is moved twice; anchor one of them"),
        1);
}

// Taps round small controls, on the reference screen (one point a pixel:
// every control is hit at least 48 pixels across, with 6 more all round).
class TouchTargets : public ::testing::Test {
  protected:
    TouchTargets() {
        f.load(R"({"objects": [{"name": "C", "components": [{"type": "Canvas"}], "children": [
          {"name": "Look", "position": [640, 360, 0], "components": [
            {"type": "Image", "size": [800, 500]}, {"type": "Button"}]},
          {"name": "Lift", "position": [300, 300, 0], "components": [
            {"type": "Image", "size": [200, 12]}, {"type": "Slider"}]},
          {"name": "Bus", "position": [1000, 400, 0], "components": [
            {"type": "Image", "size": [120, 64]}, {"type": "Button"}]},
          {"name": "Fly", "position": [1000, 333, 0], "components": [
            {"type": "Image", "size": [120, 64]}, {"type": "Button"}]},
          {"name": "Cover", "position": [300, 345, 0], "components": [
            {"type": "Image", "size": [100, 40]}]}]}]})");
        f.frame();
    }
    std::string hit(float x, float y) {
        Object* o = f.engine.ui().hitTest({x, y});
        return o ? o->name() : "";
    }
    EngineFixture f;
};

TEST_F(TouchTargets, MarginsReachSmallControlsAndSplitGapsBetweenNeighbours) {
    struct Case {
        Vec2 tap;
        const char* want;
    };
    const Case cases[] = {
        {{300, 321}, "Lift"},   // 21 above a 12-high slider: inside its 48 across
        {{300, 327}, "Cover"},  // a drawn element on top keeps its own pixels
        {{300, 270}, "Look"},   // beyond the slider's reach: the look area under it
        {{1000, 367}, "Bus"},   // 3 pixels between the buttons: the nearer one
        {{1000, 366}, "Fly"},
        {{1064, 400}, "Bus"},  // 4 beside it, over the look area: the margin wins
        {{1070, 400}, ""},     // beyond the margin
    };
    for (const Case& c : cases)
        EXPECT_EQ(hit(c.tap.x, c.tap.y), c.want) << c.tap.x << "," << c.tap.y;
}

}  // namespace
