// The flight follow camera: the heading rate from the body's speed, the
// start-up at the end of the first frame, the resolution default and the
// "Loaded" reload cycle across scene loads.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cameras/CameraScene.h"
#include "cameras/HeliCamFollow.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene3d.h"
#include "platform/ui/Screen.h"

namespace {

using tv::Vec3;

// "Craft" (tagged "Player", heading 90, a free body unless told otherwise)
// and the camera "Cam" looking along heading 0.
tv::Json flightScene(bool withBody = true, const char* tag = "Player") {
    tv::Json craft = {{"name", "Craft"}, {"tag", tag}, {"rotation", at({0, 90, 0})}};
    if (withBody) craft["components"] = {{{"type", "RigidBody"}, {"useGravity", false}}};
    return {craft,
            {{"name", "Cam"},
             {"position", at({0, 5, -10})},
             {"components", {{{"type", "Camera"}}, {{"type", "HeliCamFollow"}}}}}};
}

struct SpeedCase {
    float speed, damping;
};

class FlightHeading : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(FlightHeading, FollowsAsFastAsTheBodyMoves) {
    CameraFixture f;
    f.store().setInt("Loaded", 3);  // no reload
    f.loadObjects(flightScene());
    f.comp<tv::RigidBody>("/Craft").setVelocity({0, 0, GetParam().speed});
    f.frame();  // the start-up finds the body at the end of this frame
    EXPECT_NEAR(headingError(f.obj("/Cam"), 0), 0, 1e-4);
    f.frame();
    EXPECT_NEAR(f.field<HeliCamFollow>("/Cam", "rotationDamping").get<float>(), GetParam().damping,
                1e-5);
    // The fraction damping x frame time of the 90-degree turn.
    EXPECT_NEAR(headingError(f.obj("/Cam"), 90 * GetParam().damping / 60), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FlightHeading,
                         ::testing::Values(SpeedCase{0, 0}, SpeedCase{20.0f / 3, 1.5f},
                                           SpeedCase{40.0f / 3, 3}, SpeedCase{25, 3}));

TEST(HeliCamFollow, AtRestItKeepsItsHeadingButFollowsPositionAndHeight) {
    CameraFixture f;
    f.store().setInt("Loaded", 3);
    f.loadObjects(flightScene());
    f.frames(2);
    f.obj("/Craft").setPosition({4, 2, 6});
    f.frame(0.25f);  // height fraction 0.5, toward 2 + 5
    tv::Object& cam = f.obj("/Cam");
    EXPECT_NEAR(headingError(cam, 0), 0, 1e-4);
    EXPECT_TRUE(near(cam.position(), {4, 5 + (7 - 5) * 0.5f, 6 - 10}));
    EXPECT_TRUE(near(cam.forward(), glm::normalize(Vec3(4, 2, 6) - cam.position()), 1e-5f));
}

// Climbing a unit a frame (the climb button on a fast screen) or diving,
// the view stays within its lag of the wanted height, above the craft and
// looking down at it, where the eased height alone would fall far behind.
TEST(HeliCamFollow, AFastClimbStillLooksDownAtTheCraft) {
    for (float step : {1.0f, -1.0f}) {
        SCOPED_TRACE(step);
        CameraFixture f;
        f.store().setInt("Loaded", 3);
        f.loadObjects(flightScene());
        f.frames(2);
        for (int i = 0; i < 120; ++i) {
            f.obj("/Craft").translate({0, step, 0});
            f.frame();
            float craft = f.obj("/Craft").position().y, cam = f.obj("/Cam").position().y;
            ASSERT_LE(std::abs(cam - (craft + 5)), HeliCamFollow::kHeightLag + 1e-3f) << i;
            ASSERT_LT(f.obj("/Cam").forward().y, -0.05f) << "looks up at frame " << i;
        }
    }
}

TEST(HeliCamFollow, KeepsATargetSetInTheEditor) {
    CameraFixture f;
    f.store().setInt("Loaded", 3);
    tv::Json scene = flightScene();
    scene.push_back({{"name", "Other"},
                     {"position", at({30, 0, 0})},
                     {"components", {{{"type", "RigidBody"}, {"useGravity", false}}}}});
    scene[1]["components"][1]["target"] = "/Other";
    f.loadObjects(scene);
    f.frames(3);
    EXPECT_TRUE(near(f.obj("/Cam").position(), {30, 5, -10}));
}

TEST(HeliCamFollow, WithoutABodyItNeverMoves) {
    CameraFixture f;
    f.store().setInt("Loaded", 3);
    f.loadObjects(flightScene(/*withBody=*/false));
    f.frames(5);
    EXPECT_EQ(f.obj("/Cam").position(), Vec3(0, 5, -10));
    EXPECT_TRUE(f.engineErrors().empty());
}

TEST(HeliCamFollow, WithoutAPlayerNothingStartsUp) {
    CameraFixture f;
    f.loadObjects(flightScene(true, "Untagged"));
    f.engine.onSceneLoaded = [](const std::string& name) { ADD_FAILURE() << "loaded " << name; };
    f.frames(3);
    EXPECT_EQ(f.engineErrors().size(), 1u);
    EXPECT_EQ(f.engine.screen().requestedWidth, 0);
    EXPECT_FALSE(f.store().has("Loaded"));
    EXPECT_EQ(f.obj("/Cam").position(), Vec3(0, 5, -10));
}

// The scene "Flight", loaded by name, so that the camera can load it again.
class FlightScene : public ::testing::Test {
  protected:
    FlightScene() : f(cameraContent("Flight", flightScene())) {
        f.engine.onSceneLoaded = [this](const std::string& name) { loads.push_back(name); };
    }
    void start() { ASSERT_TRUE(f.engine.loadSceneNow("Flight")); }
    CameraFixture f;
    std::vector<std::string> loads;
};

TEST_F(FlightScene, AFirstStartLoadsTheSceneOnceMoreAndEndsOnSeven) {
    start();
    f.frame();
    EXPECT_EQ(f.store().getInt("Loaded"), 3);
    EXPECT_EQ(loads, (std::vector<std::string>{"Flight", "Flight"}));
    f.frames(10);
    EXPECT_EQ(f.store().getInt("Loaded"), 7);
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_TRUE(f.engineErrors().empty());

    // Every fresh start runs the cycle again.
    start();
    f.frames(10);
    EXPECT_EQ(loads.size(), 4u);
    EXPECT_EQ(f.store().getInt("Loaded"), 7);
}

TEST_F(FlightScene, ThreeStoredMeansTheReloadHasHappened) {
    f.store().setInt("Loaded", 3);
    start();
    f.frames(10);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(f.store().getInt("Loaded"), 7);
}

TEST_F(FlightScene, ResolutionDefaultsTo1280x720AndOthersAreLeftAlone) {
    struct Case {
        std::optional<int> stored;
        int width, height;
    };
    for (Case c : {Case{std::nullopt, 1280, 720}, Case{0, 1280, 720}, Case{506, 900, 506},
                   Case{1080, 1920, 1080}, Case{1024, 0, 0}}) {
        SCOPED_TRACE(c.stored.value_or(-1));
        f.engine.screen().requestedWidth = f.engine.screen().requestedHeight = 0;
        f.store().setInt("Loaded", 0);
        if (c.stored) f.store().setInt("Resolution", *c.stored);
        loads.clear();
        start();
        f.frame();
        EXPECT_EQ(f.engine.screen().requestedWidth, c.width);
        EXPECT_EQ(f.engine.screen().requestedHeight, c.height);
        EXPECT_EQ(loads.size(), 2u);  // the reload rule holds whatever the resolution
        EXPECT_FLOAT_EQ(f.comp<tv::Camera>("/Cam").aspect, 0);
    }
}

}  // namespace
