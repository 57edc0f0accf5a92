// Pointer routing: the topmost active element gets the pointer, buttons
// click on release over themselves, sliders and sticks follow drags.
#include <gtest/gtest.h>

#include "platform/ui/Input.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

// Writes a log line for each call it gets from a UI element, so the tests check routing by
// counting lines.
class Clicks : public Component {
  public:
    // The scene's "op" entries refer to these names, so a rename here needs the same change in the
    // JSON.
    static void describe(Schema<Clicks>& s) {
        s.op("Hit", &Clicks::Hit).op("Value", &Clicks::Value);
    }
    void Hit(std::string who) { log().write("hit " + who); }
    // The cast drops the fraction: 0.25 is logged as "value 25".
    void Value(float v) { log().write("value " + std::to_string(static_cast<int>(v * 100))); }
};

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        // Comes before load(), because the scene names this component type.
        f.engine.registry().add<Clicks>("Clicks");
        f.load(R"({"objects": [{"name": "Logic", "components": [{"type": "Clicks"}]},
          {"name": "Back", "components": [{"type": "Canvas", "sortOrder": 0}], "children": [
            {"name": "Under", "position": [100, 100, 0], "components": [{"type": "Image"},
              {"type": "Button", "onClick": {"target": "/Logic", "op": "Hit", "arg": "under"}}]}]},
          {"name": "Front", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
            {"name": "Over", "position": [120, 100, 0], "components": [{"type": "Image"},
              {"type": "Button", "onClick": {"target": "/Logic", "op": "Hit", "arg": "over"}}],
              "children": [{"name": "Label", "components": [{"type": "Text", "text": "Go"}]}]},
            {"name": "Bar", "position": [640, 50, 0], "components": [
              {"type": "Image", "size": [200, 20]},
              {"type": "Slider", "onValueChanged": {"target": "/Logic", "op": "Value"}}]},
            {"name": "Stick", "position": [200, 400, 0], "components": [
              {"type": "Image", "size": [200, 200]}, {"type": "Joystick", "radius": 100}]}]}]})");
    }
    // Down and Up go into separate frames, so the press is handled before the release arrives.
    void tap(float x, float y, int id = 0) {
        f.input().pushPointer({id, PointerEvent::Kind::Down, {x, y}});
        f.frame();
        f.input().pushPointer({id, PointerEvent::Kind::Up, {x, y}});
        f.frame();
    }
    // gtest builds a new fixture for each test, so log counts start from zero every time.
    EngineFixture f;
};

TEST_F(UiTest, TopmostElementTakesThePointer) {
    tap(110, 100);  // both overlap here; the later canvas draws on top
    EXPECT_EQ(f.log().count("hit over"), 1);
    EXPECT_EQ(f.log().count("hit under"), 0);
    // x = 60 is 40 units from Under's centre at 100, but 60 from Over's at 120.
    tap(60, 100);  // only the one below
    EXPECT_EQ(f.log().count("hit under"), 1);
    f.obj("/Front/Over").setActive(false);
    tap(110, 100);
    // The log accumulates: one hit from the tap at 60, one from this tap, which Over no longer
    // takes.
    EXPECT_EQ(f.log().count("hit under"), 2);
}

TEST_F(UiTest, ReleasingOutsideTheButtonDoesNotClick) {
    f.input().pushPointer({-1, PointerEvent::Kind::Down, {120, 100}});
    f.frame();
    EXPECT_TRUE(f.comp<Button>("/Front/Over").pressed);
    f.input().pushPointer({-1, PointerEvent::Kind::Move, {600, 600}});
    // (600, 600) lies over no element, so the release must clear the pressed state without calling
    // any op.
    f.input().pushPointer({-1, PointerEvent::Kind::Up, {600, 600}});
    f.frame();
    EXPECT_FALSE(f.comp<Button>("/Front/Over").pressed);
    EXPECT_EQ(f.log().countPrefix("hit "), 0);
}

TEST_F(UiTest, SliderFollowsTheDragAndReportsItsValue) {
    // The bar is 200 wide around x = 640, so it starts at 540: (590 - 540) / 200 = 0.25.
    f.input().pushPointer({1, PointerEvent::Kind::Down, {590, 50}});  // a quarter along
    f.frame();
    EXPECT_NEAR(f.comp<Slider>("/Front/Bar").value, 0.25f, 1e-4);
    EXPECT_EQ(f.log().count("value 25"), 1);
    // Far past the bar's right end at 740, yet the drag still belongs to the slider that took the
    // press.
    f.input().pushPointer({1, PointerEvent::Kind::Move, {2000, 50}});  // clamped
    f.frame();
    EXPECT_EQ(f.comp<Slider>("/Front/Bar").value, 1.0f);
}

TEST_F(UiTest, StickFeedsTheVirtualAxesWhileAnotherFingerTaps) {
    f.input().pushPointer({0, PointerEvent::Kind::Down, {200, 400}});
    f.input().pushPointer({0, PointerEvent::Kind::Move, {250, 500}});
    f.frame();
    // The offset (50, 100) is about 111.8 long, beyond the radius of 100, so it is scaled to unit
    // length: 50 / 111.8 = 0.4472.
    EXPECT_NEAR(f.input().virtualAxis("Horizontal"), 0.4472f, 1e-3);  // clamped to the rim
    EXPECT_NEAR(f.input().virtualAxis("Vertical"), 0.8944f, 1e-3);
    // Uses id 1 because pointer 0 still holds the stick, which must keep its deflection through
    // this tap.
    tap(120, 100, 1);  // a second finger
    EXPECT_EQ(f.log().count("hit over"), 1);
    EXPECT_GT(f.input().virtualAxis("Vertical"), 0.8f);
    f.input().pushPointer({0, PointerEvent::Kind::Up, {250, 500}});
    f.frame();
    EXPECT_EQ(f.input().virtualAxis("Vertical"), 0.0f);
}

}  // namespace
