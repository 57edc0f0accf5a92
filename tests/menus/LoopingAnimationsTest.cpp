// The endless attention animations: Pingpong's pop-in and wobble, and the
// slides, spins and blink of NumbersBgAnim.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "menus/MenuScreen.h"
#include "menus/Pingpong.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Ui.h"

namespace {

using tv::Json;
using tv::TweenKind;
using tv::Vec3;

// The badge starts with x and y scale 0 and a fully clear image, so whatever the tests see of it
// was brought out by Pingpong. They read either its present scale or, through heading(), the
// target of the scale tween in progress.
class PingpongTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Json badge = element("Badge", 300, 300);
        // z starts at 1 while x and y start at 0, so a pop-in that also scaled z would show up in
        // the first test.
        badge["scale"] = {0, 0, 1};
        // element() makes a single component, the Image, so index 0 is the one whose alpha is
        // cleared. This has to come before Pingpong is appended.
        badge["components"][0]["color"] = {1, 1, 1, 0};
        badge["components"].push_back({{"type", "Pingpong"}});
        screen.load(Json::array({badge}));
    }
    tv::Object& badge() { return screen.obj("/Badge"); }
    // The size the running scale tween heads for, or nothing.
    std::optional<Vec3> heading() {
        // The engine gives a null pointer when no scale tween is running on the badge. That
        // becomes an empty optional here, so a test can tell "at rest" from "heading for zero".
        const tv::TweenSpec* s = screen.f.engine.tweens().running(badge().ref(), TweenKind::Scale);
        if (!s) return std::nullopt;
        return s->value;
    }
    MenuScreen screen;
};

TEST_F(PingpongTest, PopsInOverHalfASecond) {
    // Halfway through the half second, x is half of 0.2 and alpha half of 1, so both run linearly
    // and together.
    screen.runUntil(0.25);
    EXPECT_NEAR(badge().localScale().x, 0.1f, 1e-3);
    EXPECT_NEAR(badge().get<tv::Image>()->color.a, 0.5f, 1e-3);
    screen.runUntil(0.52);
    EXPECT_EQ(badge().localScale(), Vec3(0.2f, 0.2f, 1));  // z untouched
    EXPECT_EQ(badge().get<tv::Image>()->color.a, 1.0f);
    screen.runUntil(0.95);
    EXPECT_FALSE(heading());  // resting until the first blink
}

TEST_F(PingpongTest, EachBlinkReplacesTheLastHalfASecondLater) {
    // The two targets have z = 0, unlike the pop-in, which leaves z at 1. The comparison covers
    // the tween's target, not the size reached.
    const Vec3 big(0.3f, 0.35f, 0), small(0.25f, 0.3f, 0);
    struct Check {
        double at;
        Vec3 heading;
    };
    // Blinks fall on the half seconds from 1.0 on: whole seconds head for big, halves for small.
    // The pairs 1.47/1.53 and 1.97/2.03 sit 0.03 s either side of a switch, and 9.03 shows that
    // the alternation hasn't drifted after many rounds.
    for (Check c : {Check{1.2, big}, Check{1.47, big}, Check{1.53, small}, Check{1.97, small},
                    Check{2.03, big}, Check{2.53, small}, Check{9.03, big}}) {
        screen.runUntil(c.at);
        // This must be an ASSERT: the next line dereferences the optional, which is undefined when
        // it is empty.
        ASSERT_TRUE(heading()) << c.at;
        EXPECT_EQ(*heading(), c.heading) << "at " << c.at;
    }
}

TEST_F(PingpongTest, OnCompleteShrinksAwayAfterASecond) {
    screen.runUntil(0.5);
    screen.press<Pingpong>("/Badge", "OnComplete1");
    EXPECT_EQ(*heading(), Vec3(0, 0, 0));
    // heading() keeps only the target, so the whole spec is fetched to check delay, duration and
    // ease. The tween already counts as running while its delay passes.
    const tv::TweenSpec* s = screen.f.engine.tweens().running(badge().ref(), TweenKind::Scale);
    EXPECT_EQ(s->delay, 1.0f);
    EXPECT_EQ(s->duration, 0.8f);
    EXPECT_EQ(s->ease, "easeoutelastic");
}

class NumbersBgAnimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Json bg = element("NumbersBg", 100, 100);
        bg["rotation"] = {0, 0, 90};  // its own x points up the screen
        screen.load({bg,
                     element("TextPatch", 200, 200),
                     element("Point"),
                     element("Icon1"),
                     element("Icon2"),
                     {{"name", "Anim"},
                      {"components",
                       {{{"type", "NumbersBgAnim"},
                         {"NumbersBg", "/NumbersBg"},
                         {"TextPatch", "/TextPatch"},
                         {"Point", "/Point"},
                         {"icon1", "/Icon1"},
                         {"icon2", "/Icon2"}}}}}});
    }
    tv::Object& o(const char* path) { return screen.obj(path); }
    // Heading about y in degrees, from the object's forward axis.
    float heading(const char* path) {
        // Taking the angle from the forward axis avoids reading Euler angles back. atan2 gives
        // -180 to 180 degrees, which holds the 72 and -108 expected after one second without
        // wrapping.
        Vec3 f = o(path).forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }
    const tv::TweenSpec* running(const char* path, TweenKind kind) {
        return screen.f.engine.tweens().running(o(path).ref(), kind);
    }
    MenuScreen screen;
};

TEST_F(NumbersBgAnimTest, FirstSecond) {
    screen.f.runSeconds(0.5f);
    EXPECT_NEAR(o("/NumbersBg").position().y, 110, 0.01);  // along its own x
    EXPECT_FALSE(o("/Point").activeSelf());
    screen.f.runSeconds(0.5f);
    // x must stay at 100: with the object turned 90 degrees, a move along its own x shows up
    // purely as world y, here 100 + 20 = 120.
    EXPECT_NEAR(o("/NumbersBg").position().x, 100, 1e-3);
    EXPECT_NEAR(o("/NumbersBg").position().y, 120, 1e-3);
    EXPECT_NEAR(o("/TextPatch").position().y, 195, 1e-3);
    EXPECT_NEAR(heading("/Icon1"), 72, 0.01);
    EXPECT_NEAR(heading("/Icon2"), -108, 0.01);
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

TEST_F(NumbersBgAnimTest, SteadyMotionThenReversalAtFiveSeconds) {
    screen.runUntil(4.9);
    float bgBefore = o("/NumbersBg").position().y;
    EXPECT_NEAR(bgBefore, 100 + 20 * 4.9, 1.0);  // about 20 units a second
    // The tween's value is an offset in the object's own axes, not a destination: it still reads
    // (20, 0, 0) when the background is near y = 198.
    EXPECT_EQ(running("/NumbersBg", TweenKind::Move)->value, Vec3(20, 0, 0));
    screen.runUntil(5.0);
    // The height at the turn is the reference for the reversal. 0.2 s later, at 20 units a second,
    // the background should be 4 units lower; the 0.5 tolerance leaves room for frame steps.
    float bgAtTurn = o("/NumbersBg").position().y;
    screen.runUntil(5.2);
    // Replaced at once, without finishing the tween in progress.
    EXPECT_EQ(running("/NumbersBg", TweenKind::Move)->value, Vec3(-20, 0, 0));
    EXPECT_EQ(running("/TextPatch", TweenKind::Move)->value, Vec3(0, 5, 0));
    // The icons don't just change sign, they swap spins: Icon1 went 72 degrees forward in the
    // first second and now turns by -108, while Icon2 goes from -108 to 72.
    EXPECT_EQ(running("/Icon1", TweenKind::Rotate)->value, Vec3(0, -108, 0));
    EXPECT_EQ(running("/Icon2", TweenKind::Rotate)->value, Vec3(0, 72, 0));
    EXPECT_LT(o("/NumbersBg").position().y, bgAtTurn);
    EXPECT_NEAR(o("/NumbersBg").position().y, bgAtTurn - 4, 0.5);
    // And forward again from 10 s.
    screen.runUntil(10.2);
    EXPECT_EQ(running("/NumbersBg", TweenKind::Move)->value, Vec3(20, 0, 0));
}

TEST_F(NumbersBgAnimTest, PointHiddenForASecondThenBlinksEveryHalfSecond) {
    struct Check {
        double at;
        bool shown;
    };
    // The times lie 0.02 s either side of the switches at 1.0 and 1.5 s, then just after those at
    // 2.0 and 2.5 s.
    for (Check c : {Check{0.98, false}, Check{1.02, true}, Check{1.48, true}, Check{1.52, false},
                    Check{2.02, true}, Check{2.52, false}}) {
        screen.runUntil(c.at);
        EXPECT_EQ(o("/Point").activeSelf(), c.shown) << "at " << c.at;
    }
}

TEST_F(NumbersBgAnimTest, PausedGameHoldsEverything) {
    screen.runUntil(0.5);
    screen.f.engine.setTimeScale(0);
    Vec3 bg = o("/NumbersBg").position();
    // Six seconds of frames would cover both the Point's first showing at 1 s and the reversal at
    // 5 s, so neither may happen. runUntil is no use here, as it waits for game time to move on.
    screen.f.runSeconds(6.0f);
    EXPECT_EQ(o("/NumbersBg").position(), bg);
    EXPECT_EQ(running("/NumbersBg", TweenKind::Move)->value, Vec3(20, 0, 0));
    EXPECT_FALSE(o("/Point").activeSelf());
}

// Without its background the rest of that frame's work is skipped, and the
// phase changes go on.
TEST(NumbersBgAnimContent, MissingBackgroundSkipsTheRestOfTheFrame) {
    MenuScreen screen;
    screen.load(
        {element("TextPatch", 200, 200),
         element("Point"),
         {{"name", "Anim"},
          {"components",
           {{{"type", "NumbersBgAnim"}, {"TextPatch", "/TextPatch"}, {"Point", "/Point"}}}}}});
    screen.f.runSeconds(1.0f);
    // In FirstSecond the patch drops from 200 to 195 in the same time. Staying at 200 shows that
    // its move comes after the step that needs the background.
    EXPECT_EQ(screen.obj("/TextPatch").position().y, 200);
    EXPECT_TRUE(screen.obj("/Point").activeSelf());
    EXPECT_FALSE(screen.f.engineErrors().empty());
}

}  // namespace
