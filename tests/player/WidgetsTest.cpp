// The touch widgets and the clip-speed components: the touch field's
// per-frame drag, the held button, the stick's fade, and the transformation
// models' clip speeds.
#include <cmath>
#include "platform/scene/ClipPlayer.h"

#include "platform/ui/Input.h"
#include "player/FixedButton.h"
#include "player/FixedTouchField.h"
#include "player/Joystickfadealpha.h"
#include "support/Fixture.h"

// Declared by hand here and passed to registerComponents before each load, so that the component
// type names in the scene texts can be resolved.
void registerPlayerComponents(tv::Registry& registry);

namespace {

using tv::PointerEvent;
using tv::Vec2;

// A touch area in the middle of the screen, and a held button beside it.
class Widgets : public ::testing::Test {
  protected:
    // With positions as centres, Field spans x 440 to 840 and y 160 to 560, and Hold spans 50 to
    // 150 both ways. Field's image has alpha 0 and must still receive touches. The closing frame
    // lets the scene settle before any pointer event.
    void SetUp() override {
        f.registerComponents(registerPlayerComponents);
        f.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Field", "position": [640, 360, 0], "components": [
              {"type": "Image", "size": [400, 400], "color": [1, 1, 1, 0]},
              {"type": "FixedTouchField"}]},
            {"name": "Hold", "position": [100, 100, 0], "components": [
              {"type": "Image", "size": [100, 100]}, {"type": "FixedButton"}]}]}]})");
        f.frame();
    }
    // This only queues the event; the widgets react in the next frame, so each use needs a frame()
    // before its result is checked. Id -1 stands for the mouse.
    void pointer(int id, PointerEvent::Kind kind, Vec2 at) {
        f.input().pushPointer({id, kind, at});
    }
    FixedTouchField& field() { return f.comp<FixedTouchField>("/Canvas/Field"); }
    EngineFixture f;
};

// The entry dists[i] is the drag expected in the frame of moves[i], so both lists must have the
// same length: the loop runs over moves and indexes dists with it.
struct Drag {
    const char* name;
    int id;  // -1: the mouse
    std::vector<Vec2> moves;
    std::vector<Vec2> dists;
};

class TouchFieldDrag : public Widgets, public ::testing::WithParamInterface<Drag> {};

// One move per frame after the press; the drag of each frame is the move.
TEST_P(TouchFieldDrag, ReportsEachFramesMovement) {
    const Drag& c = GetParam();
    pointer(c.id, PointerEvent::Kind::Down, {600, 350});
    f.frame();
    EXPECT_TRUE(field().Pressed);
    // The press only sets the starting point. Measured from the origin instead, this frame would
    // report a jump of (600, 350).
    EXPECT_EQ(field().TouchDist, Vec2(0, 0)) << "no move in the press frame";
    for (size_t i = 0; i < c.moves.size(); ++i) {
        pointer(c.id, PointerEvent::Kind::Move, c.moves[i]);
        f.frame();
        // Each drag is relative to the previous frame, not to the press: from (600, 350) to (610,
        // 360) gives (10, 10), and then on to (580, 340) gives (-30, -20).
        EXPECT_EQ(field().TouchDist, c.dists[i]) << "frame " << i;
    }
    // The finger comes up outside the area, and the area must still hear of it because the press
    // began there.
    pointer(c.id, PointerEvent::Kind::Up, {900, 100});
    f.frame();
    EXPECT_FALSE(field().Pressed);
    // Pressed has to drop in the release frame itself, but the distance is required to be zero
    // only one frame later.
    f.frame();
    EXPECT_EQ(field().TouchDist, Vec2(0, 0));
}

// The repeated positions check that a finger at rest reports zero instead of repeating its last
// drag.
INSTANTIATE_TEST_SUITE_P(
    Fingers, TouchFieldDrag,
    ::testing::Values(
        Drag{"FingerHeldStill", 0, {{600, 350}, {600, 350}}, {{0, 0}, {0, 0}}},
        Drag{"FingerMovedRight", 0, {{630, 350}, {630, 350}}, {{30, 0}, {0, 0}}},
        Drag{"FingerMovedBothWays", 0, {{610, 360}, {580, 340}}, {{10, 10}, {-30, -20}}},
        Drag{"Mouse", -1, {{650, 350}, {650, 320}}, {{50, 0}, {0, -30}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A second finger on the area is followed by its own id, also when the
// first finger (the stick's) lifts and the touch list shrinks.
TEST_F(Widgets, TouchFieldFollowsItsOwnFinger) {
    pointer(0, PointerEvent::Kind::Down, {100, 600});  // elsewhere: the stick's thumb
    pointer(1, PointerEvent::Kind::Down, {600, 350});
    f.frame();
    pointer(1, PointerEvent::Kind::Move, {620, 350});
    pointer(0, PointerEvent::Kind::Move, {300, 600});
    f.frame();
    // Only the second finger's 20 units count; following the stick's thumb would give 200.
    EXPECT_EQ(field().TouchDist, Vec2(20, 0));
    pointer(0, PointerEvent::Kind::Up, {300, 600});
    f.frames(2);  // the touch list is now only the second finger, held still
    EXPECT_EQ(field().TouchDist, Vec2(0, 0));
    pointer(1, PointerEvent::Kind::Move, {625, 352});
    f.frame();
    // Measured from (620, 350), where this finger last stood, so lifting the other one must not
    // have reset or replaced the starting point.
    EXPECT_EQ(field().TouchDist, Vec2(5, 2));
}

// An id with no current touch makes the area follow the mouse position.
TEST_F(Widgets, TouchFieldFallsBackToTheMouse) {
    f.comp<FixedTouchField>("/Canvas/Field").onPointerDown({5, {600, 350}});
    pointer(-1, PointerEvent::Kind::Move, {700, 390});
    f.frame();
    // The press position is still the starting point: (700, 390) minus (600, 350) is (100, 40).
    EXPECT_EQ(field().TouchDist, Vec2(100, 40));
    // The mouse position becomes the base for the next frame, so the same distance is not reported
    // twice.
    EXPECT_EQ(field().PointerOld, Vec2(700, 390));
}

// Hidden while held, the area never hears the finger come up: it lets go.
TEST_F(Widgets, HidingReleasesTheTouchField) {
    pointer(0, PointerEvent::Kind::Down, {600, 350});
    f.frame();
    // Hiding has to come before the finger lifts, so that the Up event passes while the area is
    // inactive. If Pressed were cleared by that event alone, it would still be set after the area
    // is shown again.
    f.obj("/Canvas/Field").setActive(false);
    pointer(0, PointerEvent::Kind::Up, {900, 100});
    f.frame();
    f.obj("/Canvas/Field").setActive(true);
    f.frame();
    EXPECT_FALSE(field().Pressed);
    EXPECT_EQ(field().TouchDist, Vec2(0, 0));
}

TEST_F(Widgets, FixedButtonIsHeldBetweenDownAndUp) {
    auto& hold = f.comp<FixedButton>("/Canvas/Hold");
    pointer(0, PointerEvent::Kind::Down, {100, 100});
    f.frames(3);
    EXPECT_TRUE(hold.Pressed);
    // The point (500, 500) is outside Hold and inside Field, so the finger stays with the button
    // it pressed even over another widget.
    pointer(0, PointerEvent::Kind::Move, {500, 500});  // dragged off, still held
    f.frame();
    EXPECT_TRUE(hold.Pressed);
    pointer(0, PointerEvent::Kind::Up, {500, 500});
    f.frame();
    EXPECT_FALSE(hold.Pressed);
}

// The last field is the alpha after exactly one frame of fading, not the final value.
struct Fade {
    const char* name;
    float startAlpha;
    float fadeRate;
    const char* op;  // nullptr: none
    float afterOneFrame;
};

class StickFade : public ::testing::TestWithParam<Fade> {};

// At 60 frames a second, FadeRate 6 closes a tenth of the gap each frame.
TEST_P(StickFade, ClosesAFractionOfTheGapEachFrame) {
    const Fade& c = GetParam();
    EngineFixture f;
    f.registerComponents(registerPlayerComponents);
    f.load(R"({"objects": [{"name": "Stick", "components": [
        {"type": "Image", "color": [0.2, 0.4, 0.6, )" +
           std::to_string(c.startAlpha) + R"(]},
        {"type": "Joystickfadealpha", "FadeRate": )" +
           std::to_string(c.fadeRate) + "}]}]}");
    // This frame runs before the fade is requested, so the single frame after the call is the only
    // one that may change the alpha.
    f.frame();
    if (c.op) f.engine.callOp(*f.obj("/Stick").get<Joystickfadealpha>(), c.op);
    f.frame();
    auto& image = f.comp<tv::Image>("/Stick");
    EXPECT_NEAR(image.color.a, c.afterOneFrame, 1e-5f);
    // Fading may touch the alpha only; three different colour values would reveal a channel that
    // was overwritten or swapped.
    EXPECT_NEAR(image.color.r, 0.2f, 1e-6f);
    EXPECT_NEAR(image.color.g, 0.4f, 1e-6f);
    EXPECT_NEAR(image.color.b, 0.6f, 1e-6f);
    EXPECT_TRUE(f.engineErrors().empty());
}

// One step is FadeRate / 60 of the gap, so 0.5 goes to 0.5 + 0.5 * 0.1 = 0.55. Rate 600 would step
// ten times the gap, from 0.2 to 8.2, so the fraction must be capped at 1 to land exactly on the
// target.
INSTANTIATE_TEST_SUITE_P(Fades, StickFade,
                         ::testing::Values(Fade{"FadeIn", 0.5f, 6, "FadeIn", 0.55f},
                                           Fade{"FadeOut", 0.5f, 6, "FadeOut", 0.45f},
                                           Fade{"RateZero", 0.5f, 0, "FadeIn", 0.5f},
                                           Fade{"JumpsWhenRateIsHigh", 0.2f, 600, "FadeIn", 1},
                                           Fade{"StaysAtItsStartAlpha", 0.3f, 6, nullptr, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StickFade, ReversesFromWhereItStands) {
    EngineFixture f;
    f.registerComponents(registerPlayerComponents);
    f.load(R"({"objects": [{"name": "Stick", "components": [
        {"type": "Image", "color": [1, 1, 1, 1]}, {"type": "Joystickfadealpha", "FadeRate": 6}]}]})");
    auto& fade = f.comp<Joystickfadealpha>("/Stick");
    auto& image = f.comp<tv::Image>("/Stick");
    fade.FadeOut();
    f.frames(10);
    float mid = image.color.a;
    // Each frame leaves nine tenths of the alpha, so ten frames leave 0.9 to the tenth power,
    // about 0.349.
    EXPECT_NEAR(mid, std::pow(0.9f, 10), 1e-3f);
    fade.FadeIn();
    f.frame();
    // The new fade starts from the current alpha, not from 0: about 0.349 + 0.651 * 0.1 = 0.414.
    EXPECT_NEAR(image.color.a, mid + (1 - mid) * 0.1f, 1e-5f);
    // The gap shrinks by a fraction and closes only gradually, hence the many frames and the
    // tolerance.
    f.frames(600);
    EXPECT_NEAR(image.color.a, 1, 1e-4f);
}

TEST(StickFade, WithoutAnImageStaysInert) {
    EngineFixture f;
    f.registerComponents(registerPlayerComponents);
    f.load(R"({"objects": [{"name": "Stick", "components": [
        {"type": "Joystickfadealpha", "FadeRate": 6}]}]})");
    f.frame();
    f.comp<Joystickfadealpha>("/Stick").FadeIn();
    f.frames(5);
    // Exactly one line is expected after six frames and a FadeIn call, so the missing image is
    // reported once and not every frame.
    EXPECT_EQ(f.log().lines(), std::vector<std::string>{"Error: No image on Stick"});
}

// Both clips belong to the same model; the test plays only the first, but the speed of both must
// change.
struct ClipSpeed {
    const char* component;
    const char* first;
    const char* second;
};

class ModelClipSpeed : public ::testing::TestWithParam<ClipSpeed> {};

// A model that starts hidden gets its speeds when it is first shown,
// before its clip first advances.
TEST_P(ModelClipSpeed, PlaysBothClipsFasterOnceShown) {
    const ClipSpeed& c = GetParam();
    EngineFixture f;
    f.registerComponents(registerPlayerComponents);
    f.load(std::string(R"({"objects": [{"name": "Model", "active": false, "components": [
        {"type": "ClipPlayer", "clips": [{"name": ")") +
           c.first + R"(", "length": 5.6}, {"name": ")" + c.second + R"(", "length": 5.6},
                     {"name": "Other"}]},
        {"type": ")" +
           c.component + R"("}]}]})");
    f.frames(3);
    auto& clips = f.comp<tv::ClipPlayer>("/Model");
    // Three frames while hidden must leave the speed at its default of 1, since the component has
    // not come to life yet.
    EXPECT_FLOAT_EQ(clips.speedOf(c.first), 1);
    f.obj("/Model").setActive(true);
    clips.play(c.first);
    f.frame();
    EXPECT_FLOAT_EQ(clips.speedOf(c.first), 5.6f);
    EXPECT_FLOAT_EQ(clips.speedOf(c.second), 5.6f);
    EXPECT_FLOAT_EQ(clips.speedOf("Other"), 1);
    // One frame at speed 5.6 advances the clip by about 0.093 s. If the speed were set after the
    // clip advanced, it would stand at only 0.017 s.
    EXPECT_NEAR(clips.playTime(), 5.6f / 60, 1e-4f);
    // At speed 5.6 the 5.6 s clip lasts one second; with the frame already run, it has passed its
    // end by now.
    f.runSeconds(1.0f);
    EXPECT_FALSE(clips.isPlaying(c.first)) << "a 5.6 s clip is over within a second";
}

INSTANTIATE_TEST_SUITE_P(Models, ModelClipSpeed,
                         ::testing::Values(ClipSpeed{"BusAnimspeed", "BusOut", "BusIn"},
                                           ClipSpeed{"NewSpeedAnim", "RoboOut", "RoboIn"},
                                           ClipSpeed{"UfoAnimSpeed", "UfoOut", "UfoIn"}),
                         [](const auto& info) { return std::string(info.param.component); });

}  // namespace
