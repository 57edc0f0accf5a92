// The follow camera: heading and height easing, placement and aim, the
// field of view, and the start-up at the end of the first frame.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cameras/CameraScene.h"
#include "cameras/SmoothFollowNew.h"
#include "platform/scene/Scene3d.h"
#include "platform/ui/Screen.h"

namespace {

using tv::Vec3;

// "Car" (tagged "Player" unless told otherwise) and the camera "Cam".
tv::Json followScene(float carYaw, float camYaw, tv::Json follow = tv::Json::object(),
                     const char* carTag = "Player") {
    // The entries arrive by value, so the caller's object stays as it was. A caller may pass {} (a
    // JSON null), which turns into an object at this first write, before contains() is asked.
    follow["type"] = "SmoothFollowNew";
    if (!follow.contains("target")) follow["target"] = "/Car";
    // Tests change the scene by index: [0] is the car and [1] the camera object, whose
    // components[0] is the Camera and components[1] the follow script. Keep this order, and append
    // further objects at the end.
    return {{{"name", "Car"}, {"tag", carTag}, {"rotation", at({0, carYaw, 0})}},
            {{"name", "Cam"},
             {"position", at({0, 5, -10})},
             {"rotation", at({0, camYaw, 0})},
             {"components", {{{"type", "Camera"}, {"fieldOfView", 70}}, follow}}}};
}

// Headings in degrees: the camera's at the start, the car's, and the camera's after one frame.
struct HeadingCase {
    float camera, target, after;
};

class FollowHeading : public ::testing::TestWithParam<HeadingCase> {};

// 0.3 of the shorter way round per frame; exactly 180 goes the + way.
TEST_P(FollowHeading, ClosesThreeTenthsOfTheShorterTurnPerFrame) {
    CameraFixture f;
    // followScene takes the car's heading first, the case lists the camera's first.
    f.loadObjects(followScene(GetParam().target, GetParam().camera));
    f.frame();
    EXPECT_NEAR(headingError(f.obj("/Cam"), GetParam().after), 0, 1e-3);
}

// From 0 to 350 the shorter turn is -10, so one frame gives -3, or 357. From 350 to 0 it is +10,
// giving 353 across the wrap. Both half turns add 0.3 x 180 = 54: 90 becomes 144 and 270 becomes
// 324.
INSTANTIATE_TEST_SUITE_P(Turns, FollowHeading,
                         ::testing::Values(HeadingCase{0, 350, 357}, HeadingCase{0, 10, 3},
                                           HeadingCase{350, 0, 353}, HeadingCase{90, 270, 144},
                                           HeadingCase{270, 90, 324}));

TEST(SmoothFollowNew, StandsBehindTheLookPointAtTheEasedHeightAndAimsAtIt) {
    // Followed heading 90: the offset (0, 1, 2) turns to (2, 1, 0).
    CameraFixture f;
    // Car and camera share heading 90, so the heading easing has nothing to do and only the
    // placement and the height are measured.
    tv::Json scene = followScene(90, 90, {{"offset", at({0, 1, 2})}, {"distance", 6}});
    scene[0]["position"] = at({1, 2, 3});
    f.loadObjects(scene);
    f.frame(0.25f);  // height fraction 2 x 0.25
    // The car's place (1, 2, 3) plus the turned offset (2, 1, 0).
    Vec3 look(3, 3, 3);
    float y = 5 + (8 - 5) * 0.5f;  // toward 5 above the look point
    tv::Object& cam = f.obj("/Cam");
    // Heading 90 looks along +x, so standing 6 behind means x = 3 - 6 = -3. The height has closed
    // half of its gap, from 5 to 6.5.
    EXPECT_TRUE(near(cam.position(), {3 - 6, y, 3}));
    EXPECT_TRUE(near(cam.forward(), glm::normalize(look - cam.position()), 1e-5f));
    EXPECT_NEAR(headingError(cam, 90), 0, 1e-3);
}

// A bus (a 3 x 2.6 x 10.5 body) with a wall along its left side, 0.1 units
// off, and the view still turning round from that side: the wall pulls the
// view in, and it rises over the roof instead of ending up in the bus.
TEST(SmoothFollowNew, PulledInByAWallItRisesOverTheBodyInsteadOfIntoIt) {
    CameraFixture f;
    tv::Json scene =
        followScene(0, 90, {{"offset", at({0, 2, 0})}, {"distance", 14}, {"height", 6}});
    // The body spans x from -1.5 to 1.5, y from 0.7 to 3.3 and z from -5.25 to 5.25, the limits
    // tested for inBus below.
    scene[0]["components"] = {
        {{"type", "RigidBody"}, {"useGravity", false}},
        {{"type", "BoxCollider"}, {"size", at({3, 2.6f, 10.5f})}, {"center", at({0, 2, 0})}}};
    // This is already 14 behind the look point at heading 90 and at the wanted height, 2 + 6 = 8,
    // so the first frames change the view by the turn and the wall alone.
    scene[1]["position"] = at({-14, 8, 0});
    scene.push_back({{"name", "Wall"},
                     {"position", at({-2.1f, 5, 0})},
                     {"components", {{{"type", "BoxCollider"}, {"size", at({1, 10, 40})}}}}});
    f.loadObjects(scene);
    // The heading goes from 90 to 63, 44.1 and 30.9, so in all three frames the unobstructed place
    // would lie beyond the wall.
    for (int i = 0; i < 3; ++i) {
        f.frame();
        Vec3 cam = f.obj("/Cam").position();
        SCOPED_TRACE("frame " + std::to_string(i));
        bool inBus =
            std::abs(cam.x) < 1.5f && cam.y > 0.7f && cam.y < 3.3f && std::abs(cam.z) < 5.25f;
        EXPECT_FALSE(inBus) << cam.x << ", " << cam.y << ", " << cam.z;
        // The wall is 1 thick about x = -2.1, so its face toward the bus is at -1.6.
        EXPECT_GT(cam.x, -1.6f) << "in the wall";
        EXPECT_TRUE(near(f.obj("/Cam").forward(), glm::normalize(Vec3(0, 2, 0) - cam), 1e-4f));
    }
}

// The heading step is a fixed fraction per frame and runs on at time scale 0, while the height and
// view easing scale with the frame time and stand still.
TEST(SmoothFollowNew, WhilePausedOnlyTheHeadingEases) {
    CameraFixture f;
    f.loadObjects(followScene(350, 0));
    f.engine.setTimeScale(0);
    f.frame();
    tv::Object& cam = f.obj("/Cam");
    EXPECT_NEAR(headingError(cam, 357), 0, 1e-3);
    EXPECT_NEAR(cam.position().y, 5, 1e-5);  // wants 5 above the car: 5
    EXPECT_EQ(f.comp<tv::Camera>("/Cam").fieldOfView, 70);
    // The camera stood at its wanted height until now, which proves little. Raising the car makes
    // that height 9, so staying at 5 shows that the easing is really held.
    f.obj("/Car").setPosition({0, 4, 0});
    f.frame();
    EXPECT_NEAR(cam.position().y, 5, 1e-5);
    // The second step closes 0.3 of the remaining 7 degrees, ending at 354.9.
    EXPECT_NEAR(headingError(cam, 357 - 0.3f * 7), 0, 1e-3);
}

// Angles in degrees, time in seconds; a frameTime of 0 stands for a paused game.
struct FovCase {
    float fov, minFov, maxFov, frameTime, after;
};

class FollowFov : public ::testing::TestWithParam<FovCase> {};

TEST_P(FollowFov, EasesTowardMinFovWithinTheLimits) {
    const FovCase& c = GetParam();
    CameraFixture f;
    tv::Json scene = followScene(0, 0, {{"minFov", c.minFov}, {"maxFov", c.maxFov}});
    scene[1]["components"][0]["fieldOfView"] = c.fov;
    f.loadObjects(scene);
    // The pause is made with the time scale, and the frame itself still runs for 1/60 s.
    if (c.frameTime == 0) f.engine.setTimeScale(0);
    f.frame(c.frameTime == 0 ? 1.0f / 60 : c.frameTime);
    EXPECT_NEAR(f.comp<tv::Camera>("/Cam").fieldOfView, c.after, 1e-4);
}

// The eased fraction is 30 x frame time: 1/60 s closes 7 of the 14 degrees, 1/30 s all of them.
// The limits hold even when paused, as the last case shows.
INSTANTIATE_TEST_SUITE_P(Views, FollowFov,
                         ::testing::Values(FovCase{74, 60, 74, 1.0f / 60, 67},  // half the gap
                                           FovCase{74, 60, 74, 1.0f / 30, 60},  // all of it
                                           FovCase{50, 60, 74, 1.0f / 60, 60},  // clamped up
                                           FovCase{80, 60, 74, 0, 74}));        // clamped down

// An empty optional leaves the key unwritten, which is a different case from a stored 0.
struct ResolutionCase {
    std::optional<int> stored;
    int width, height;  // the request; 0 x 0 for none
};

class FollowResolution : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(FollowResolution, IsAppliedAtTheEndOfTheFirstFrame) {
    const ResolutionCase& c = GetParam();
    CameraFixture f;
    if (c.stored) f.store().setInt("Resolution", *c.stored);
    f.loadObjects(followScene(0, 0));
    f.frame();
    const tv::Screen& screen = f.engine.screen();
    EXPECT_EQ(screen.requestedWidth, c.width);
    EXPECT_EQ(screen.requestedHeight, c.height);
    EXPECT_EQ(screen.requestedFullScreen, c.width != 0);
    // The aspect is exactly 16:9 and not width / height: 900 / 506 is about 1.7787, which this
    // comparison would refuse.
    EXPECT_FLOAT_EQ(f.comp<tv::Camera>("/Cam").aspect, c.width != 0 ? 16.0f / 9 : 0);
    EXPECT_TRUE(f.engineErrors().empty());
}

// Unlike the flight camera, this one has no default: an absent key, 0 and an unlisted height such
// as 1024 all leave the screen alone.
INSTANTIATE_TEST_SUITE_P(Stored, FollowResolution,
                         ::testing::Values(ResolutionCase{506, 900, 506},
                                           ResolutionCase{720, 1280, 720},
                                           ResolutionCase{1080, 1920, 1080},
                                           ResolutionCase{std::nullopt, 0, 0},
                                           ResolutionCase{0, 0, 0}, ResolutionCase{1024, 0, 0}));

TEST(SmoothFollowNew, TakesThePlayerAtTheEndOfItsFirstFrame) {
    CameraFixture f;
    tv::Json scene = followScene(0, 0, {{"target", "/Other"}});
    scene.push_back({{"name", "Other"}, {"position", at({50, 0, 0})}});
    f.loadObjects(scene);
    f.frame();
    // At heading 0 the camera stands straight behind along z, so its x is that of whatever it
    // follows.
    EXPECT_NEAR(f.obj("/Cam").position().x, 50, 1e-4);  // the editor's target, for one frame
    f.frame();
    EXPECT_NEAR(f.obj("/Cam").position().x, 0, 1e-4);
}

TEST(SmoothFollowNew, WithoutAPlayerKeepsItsTargetAndLeavesTheResolution) {
    CameraFixture f;
    // A height that would bring a 900 x 506 request if the start-up got that far; the failed
    // player search ends it first, with one error.
    f.store().setInt("Resolution", 506);
    f.loadObjects(followScene(0, 0, {}, "Untagged"));
    f.frame();
    EXPECT_EQ(f.engineErrors().size(), 1u);
    EXPECT_EQ(f.engine.screen().requestedWidth, 0);
    // Moving the car shows that it is still followed through the scene's own target.
    f.obj("/Car").setPosition({7, 0, 0});
    f.frame();
    EXPECT_NEAR(f.obj("/Cam").position().x, 7, 1e-4);
}

TEST(SmoothFollowNew, ADestroyedTargetLeavesTheCameraWhereItWas) {
    CameraFixture f;
    f.loadObjects(followScene(0, 0));
    // The first frame ends with the start-up, the second follows the player it found.
    f.frames(2);
    Vec3 before = f.obj("/Cam").position();
    f.engine.destroy(f.obj("/Car").ref());
    f.frames(3);
    // Compared exactly, since even a small drift would mean that the camera is still being placed.
    EXPECT_EQ(f.obj("/Cam").position(), before);
    EXPECT_TRUE(f.engineErrors().empty());
}

TEST(SmoothFollowNew, WithoutACameraItNeverMoves) {
    CameraFixture f;
    tv::Json scene = followScene(0, 0);
    // Removes the Camera and leaves the follow script as the only component.
    scene[1]["components"].erase(0);
    f.loadObjects(scene);
    f.frames(3);
    EXPECT_EQ(f.obj("/Cam").position(), Vec3(0, 5, -10));
    EXPECT_EQ(f.engineErrors().size(), 3u);  // one per frame
}

}  // namespace
