// Tween rules the game's menus rely on.
#include <gtest/gtest.h>

#include "platform/ui/Tween.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

class TweenTest : public ::testing::Test {
  protected:
    TweenTest() {
        f.load(R"({"objects": [{"name": "A", "position": [0, 0, 0],
                   "components": [{"type": "Image"}]}]})");
    }
    Object& a() { return f.obj("/A"); }
    EngineFixture f;
};

TEST_F(TweenTest, DefaultsAreOneSecondNoDelayEaseOutExpoAndEndExactly) {
    f.engine.tweens().move(a().ref(), {10, 0, 0}).start();
    const TweenSpec* s = f.engine.tweens().running(a().ref(), TweenKind::Move);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->duration, 1.0f);
    EXPECT_EQ(s->delay, 0.0f);
    EXPECT_EQ(s->ease, "easeoutexpo");
    f.frames(6);  // 0.1 s: ease-out-expo is already half way
    EXPECT_GT(a().position().x, 4.0f);
    f.runSeconds(1.0f);
    EXPECT_EQ(a().position().x, 10.0f);
    EXPECT_EQ(f.engine.tweens().running(a().ref(), TweenKind::Move), nullptr);
}

TEST_F(TweenTest, CurveNamesMatchRegardlessOfCase) {
    for (const char* n : {"linear", "SPRING", "easeOutExpo", "easeoutback", "EaseInOutBounce",
                          "easeOutElastic", "easeincubic"}) {
        EaseFn e = easeByName(n);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_NEAR(e(0), 0, 1e-4) << n;
        EXPECT_NEAR(e(1), 1, 1e-4) << n;
    }
    EXPECT_EQ(easeByName("wobbly"), nullptr);
    EXPECT_GT(easeByName("spring")(0.3f), 1.1f);  // a spring overshoots
}

TEST_F(TweenTest, IdenticalRequestIsDroppedDifferentOneReplacesFromWhereItStands) {
    auto request = [&](float x) {
        f.engine.tweens().move(a().ref(), {x, 0, 0}).ease("linear").start();
    };
    request(10);
    f.runSeconds(0.5f);
    EXPECT_NEAR(a().position().x, 5, 1e-3);
    request(10);  // dropped: the running tween goes on and ends at 1 s
    f.runSeconds(0.5f);
    EXPECT_EQ(a().position().x, 10.0f);
    request(0);
    f.runSeconds(0.25f);
    EXPECT_NEAR(a().position().x, 7.5, 1e-3);
    request(20);  // replaces: from 7.5 toward 20 over a full second
    f.runSeconds(0.5f);
    EXPECT_NEAR(a().position().x, 13.75, 1e-3);
}

TEST_F(TweenTest, MoveFromJumpsAtOnceWaitsTheDelayAndReturns) {
    a().setPosition({640, 400, 0});
    f.engine.tweens()
        .moveFrom(a().ref(), {0, -1500, 0}, Axis::Y)
        .delay(4.5f)
        .ease("spring")
        .start();
    EXPECT_EQ(a().position(), Vec3(640, -1500, 0));
    f.runSeconds(4.45f);
    EXPECT_EQ(a().position(), Vec3(640, -1500, 0));
    f.runSeconds(1.1f);
    EXPECT_EQ(a().position(), Vec3(640, 400, 0));
}

TEST_F(TweenTest, ScaleFromMaskedAxesAndFadeAndRotateBy) {
    a().setLocalScale({2, 3, 4});
    f.engine.tweens().scaleFrom(a().ref(), {0, 0, 0}, Axis::XY).duration(0.5f).start();
    EXPECT_EQ(a().localScale(), Vec3(0, 0, 4));
    f.engine.tweens().fade(a().ref(), 0.0f).ease("linear").start();
    f.engine.tweens().rotateBy(a().ref(), {0, 72, 0}).ease("linear").start();
    f.runSeconds(0.5f);
    EXPECT_EQ(a().localScale(), Vec3(2, 3, 4));
    EXPECT_NEAR(a().get<Image>()->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(a().eulerAngles().y, 36, 1e-2);
    f.runSeconds(0.5f);
    EXPECT_NEAR(a().eulerAngles().y, 72, 1e-3);
}

TEST_F(TweenTest, PausedByTimeScaleAndDroppedWithTheObject) {
    f.engine.tweens().move(a().ref(), {10, 0, 0}).ease("linear").start();
    f.engine.setTimeScale(0);
    f.runSeconds(2);
    EXPECT_EQ(a().position().x, 0.0f);
    f.engine.setTimeScale(1);
    f.engine.destroy(a().ref());
    f.frame();
    EXPECT_EQ(f.engine.tweens().count(), 0u);
    EXPECT_TRUE(f.engineErrors().empty());
}

// A request is made by start(), never on its own: one written and dropped
// moves nothing and is named in the log; one whose object went after it was
// written fails at start(), in the caller's step, with nothing half made.
TEST_F(TweenTest, OnlyAStartedRequestRunsAndAStartOnAGoneObjectThrowsThere) {
    { auto unstarted = f.engine.tweens().move(a().ref(), {10, 0, 0}); }
    EXPECT_EQ(f.engine.tweens().count(), 0u);
    EXPECT_EQ(f.log().count("engine: tween for /A was never started"), 1);

    TweenRequest late = f.engine.tweens().move(a().ref(), {10, 0, 0});
    late.ease("linear");
    f.engine.destroy(a().ref());
    f.frame();
    EXPECT_THROW(late.start(), MissingReference);
    EXPECT_EQ(f.engine.tweens().count(), 0u);
    EXPECT_EQ(f.log().countPrefix("engine: tween for"),
              1);  // a failed start is not "never started"
}

}  // namespace
