// The level's held controls through real pointer events: the fire button
// fires while a finger holds it, and stops when that finger comes up, even
// when the button was hidden meanwhile (a transformation hides its panel).
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/Input.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace {

struct Level : EngineFixture {
    Level() : EngineFixture(options()) {
        registerComponents(registerGameComponents);
        store().setInt("Loaded", 3);  // past the flight camera's one reload
        store().setInt("CurrentLevel", 1);
        std::vector<std::string> errors;
        EXPECT_TRUE(engine.loadSceneNow("MainLevel", &errors));
        for (auto& e : errors) ADD_FAILURE() << e;
        frame();
    }
    static tv::EngineOptions options() {
        tv::EngineOptions o;
        o.contentDir = TORVANE_SOURCE_DIR "/content";
        return o;
    }
    void finger(tv::PointerEvent::Kind kind, tv::Vec2 at) {
        input().pushPointer({0, kind, at});
        frame();
    }
    size_t bullets() { return engine.findAllWithTag("PlayerBullet").size(); }
    tv::Vec2 where(const std::string& path) {
        tv::Vec3 p = obj(path).position();
        return {p.x, p.y};
    }
};

TEST(HudControls, FireHoldsUntilItsFingerLifts) {
    Level f;
    tv::Vec2 fire = f.where("/HUD/CommonUI/FireBtn");
    f.finger(tv::PointerEvent::Kind::Down, fire);
    f.runSeconds(0.2f);
    EXPECT_GT(f.bullets(), 10u);
    f.finger(tv::PointerEvent::Kind::Up, fire);
    f.runSeconds(2.5f);  // every bullet has run out its two seconds
    EXPECT_EQ(f.bullets(), 0u);
    EXPECT_TRUE(f.engineErrors().empty()) << f.engineErrors().front();
}

TEST(HudControls, AHiddenFireButtonStillHearsItsRelease) {
    Level f;
    tv::Vec2 fire = f.where("/HUD/CommonUI/FireBtn");
    f.finger(tv::PointerEvent::Kind::Down, fire);
    f.runSeconds(0.2f);
    f.comp<tv::Button>("/HUD/FormUI/BusBtn").click();  // hides the panel with fire
    f.frame();
    EXPECT_FALSE(f.obj("/HUD/CommonUI").activeSelf());
    f.runSeconds(0.2f);
    EXPECT_GT(f.bullets(), 10u);  // still held: the bus form's guns fire on
    f.finger(tv::PointerEvent::Kind::Up, fire);
    f.runSeconds(2.5f);
    EXPECT_EQ(f.bullets(), 0u);
}

TEST(HudControls, ClimbIsHeldAndTheCameraButtonSwitchesViews) {
    Level f;
    f.comp<tv::Button>("/HUD/FormUI/FlyBtn").click();
    f.runSeconds(2);
    tv::Vec2 up = f.where("/HUD/Up");
    float y0 = f.obj("/Player/Aircroftcontroller").position().y;
    f.finger(tv::PointerEvent::Kind::Down, up);
    f.frames(30);
    f.finger(tv::PointerEvent::Kind::Up, up);
    float y1 = f.obj("/Player/Aircroftcontroller").position().y;
    f.frames(30);
    EXPECT_NEAR(y1 - y0, 0.2f * 32, 0.5f);  // 0.2 a frame while held
    EXPECT_FLOAT_EQ(f.obj("/Player/Aircroftcontroller").position().y, y1);
    // The bus's view button flips its chase and high cameras.
    f.comp<tv::Button>("/HUD/FormUI/BusBtn").click();
    f.runSeconds(2);
    ASSERT_TRUE(f.obj("/HUD/CameraButton").activeInHierarchy());
    EXPECT_TRUE(f.obj("/Player/VehCamera/ChaseCam").activeSelf());
    f.comp<tv::Button>("/HUD/CameraButton").click();
    EXPECT_FALSE(f.obj("/Player/VehCamera/ChaseCam").activeSelf());
    EXPECT_TRUE(f.obj("/Player/VehCamera/HighCam").activeSelf());
    f.runSeconds(1);
    EXPECT_TRUE(f.engineErrors().empty()) << f.engineErrors().front();
}

}  // namespace
