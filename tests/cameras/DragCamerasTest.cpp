// The drag-driven cameras: the orbit camera that turns its target, the
// swipe orbit about a pivot, and the fly camera on its touch field.
#include <cmath>
#include <nlohmann/json.hpp>

#include "cameras/CameraScene.h"
#include "platform/ui/Input.h"

namespace {

using tv::Vec3;

Vec3 turned(float degrees, Vec3 v) {
    return tv::angleAxis(degrees, {0, 1, 0}) * v;
}

// --- NewMouseRotateCamera ---------------------------------------------------

// "Robot" at (2, 0, 3) and the camera "Cam" 3 above and 10 behind it.
tv::Json orbitScene(float robotYaw) {
    return {{{"name", "Robot"}, {"position", at({2, 0, 3})}, {"rotation", at({0, robotYaw, 0})}},
            {{"name", "Cam"},
             {"position", at({2, 3, -7})},
             {"components", {{{"type", "NewMouseRotateCamera"}, {"target", "/Robot"}}}}}};
}

TEST(NewMouseRotateCamera, PointerMotionTurnsTheTargetAndTheCameraSwingsWithIt) {
    CameraFixture f;
    f.loadObjects(orbitScene(0));
    f.input().setAxis("Mouse X", 2);  // 10 degrees a frame
    f.frames(3);
    tv::Object& robot = f.obj("/Robot");
    tv::Object& cam = f.obj("/Cam");
    EXPECT_NEAR(headingError(robot, 30), 0, 1e-3);
    EXPECT_TRUE(near(cam.position(), Vec3(2, 0, 3) - turned(30, {0, -3, 10})));
    EXPECT_TRUE(near(cam.forward(), glm::normalize(robot.position() - cam.position()), 1e-5f));
}

TEST(NewMouseRotateCamera, TurnsATiltedTargetAboutItsOwnUpAxis) {
    CameraFixture f;
    tv::Json scene = orbitScene(0);
    scene[0]["rotation"] = at({20, 0, 0});
    f.loadObjects(scene);
    const Vec3 up = f.obj("/Robot").up();
    f.input().setAxis("Mouse X", 9);  // 45 degrees
    f.frame();
    EXPECT_TRUE(near(f.obj("/Robot").up(), up, 1e-5f));
}

TEST(NewMouseRotateCamera, KeepsItsStartOffsetInTheTargetsHeadingFrame) {
    // A target turned by other means, or already turned at start-up, puts
    // the camera where the offset lands at that heading.
    for (float startYaw : {0.0f, 90.0f}) {
        SCOPED_TRACE(startYaw);
        CameraFixture f;
        f.loadObjects(orbitScene(startYaw));
        f.frame();
        EXPECT_TRUE(near(f.obj("/Cam").position(), Vec3(2, 0, 3) - turned(startYaw, {0, -3, 10})));
        f.obj("/Robot").setEulerAngles({0, 200, 0});
        f.frame();
        EXPECT_TRUE(near(f.obj("/Cam").position(), Vec3(2, 0, 3) - turned(200, {0, -3, 10})));
    }
}

TEST(NewMouseRotateCamera, AMissingTargetIsReportedEachFrame) {
    CameraFixture f;
    tv::Json scene = orbitScene(0);
    scene[1]["components"][0].erase("target");
    f.loadObjects(scene);
    f.frames(3);
    EXPECT_EQ(f.obj("/Cam").position(), Vec3(2, 3, -7));
    EXPECT_EQ(f.engineErrors().size(), 1u + 3u);  // start-up, then each frame
}

// --- CameraRotateWithSwipe --------------------------------------------------

class Swipe : public ::testing::Test {
  protected:
    Swipe() {
        f.loadObjects({{{"name", "Pivot"}, {"position", at(kPivot)}},
                       {{"name", "Cam"},
                        {"position", at(kPivot + Vec3(0, 0, -10))},
                        {"components", {{{"type", "Camera"}}}}},
                       {{"name", "Swipe"},
                        {"components",
                         {{{"type", "CameraRotateWithSwipe"},
                           {"cameraObj", "/Cam"},
                           {"myGameObj", "/Pivot"}}}}}});
    }
    void hold() { f.input().pushPointer({-1, tv::PointerEvent::Kind::Down, {600, 300}}); }
    const Vec3 kPivot{1, 0, 2};
    CameraFixture f;
};

TEST_F(Swipe, ReleasedTheCameraStaysWhateverTheAxesSay) {
    f.input().setAxis("Mouse X", 5);
    f.input().setAxis("Mouse Y", 3);
    f.frames(3);
    EXPECT_EQ(f.obj("/Cam").position(), kPivot + Vec3(0, 0, -10));
    EXPECT_NEAR(headingError(f.obj("/Cam"), 0), 0, 1e-6);
}

TEST_F(Swipe, HeldHorizontalMotionOrbitsAboutTheWorldVertical) {
    hold();
    f.input().setAxis("Mouse X", 5);  // -10 degrees at speed 2
    f.frame();
    tv::Object& cam = f.obj("/Cam");
    EXPECT_TRUE(near(cam.position(), kPivot + turned(-10, {0, 0, -10})));
    EXPECT_NEAR(headingError(cam, -10), 0, 1e-3);
}

TEST_F(Swipe, VerticalMotionOrbitsAboutTheWorldXAxisAfterTheTurn) {
    // After a quarter turn the camera sits on the pivot's x line, so a
    // further orbit about the world x axis leaves it where it is; about its
    // own right axis it would have gone over the top.
    hold();
    f.input().setAxis("Mouse X", 45);
    f.input().setAxis("Mouse Y", 45);
    f.frame();
    tv::Object& cam = f.obj("/Cam");
    EXPECT_TRUE(near(cam.position(), kPivot + Vec3(10, 0, 0)));
    EXPECT_TRUE(near(cam.forward(), {-1, 0, 0}, 1e-5f));  // still aimed at the pivot
    EXPECT_TRUE(near(cam.up(), {0, 0, -1}, 1e-5f));       // rolled about world x
}

// --- BusFlyCamera -----------------------------------------------------------

class FlyCamera : public ::testing::Test {
  protected:
    // A touch field on the canvas, the bus with its fly camera, and the main
    // camera.
    explicit FlyCamera(bool mainCameraActive = true) {
        f.loadObjects(
            {{{"name", "Canvas"},
              {"components", {{{"type", "Canvas"}}}},
              {"children",
               {{{"name", "Field"},
                 {"position", at({640, 360, 0})},
                 {"components",
                  {{{"type", "Image"}, {"size", {400, 400}}}, {{"type", "FixedTouchField"}}}}}}}},
             {{"name", "Bus"},
              {"position", at(kBus)},
              {"rotation", at({0, 70, 0})},
              {"components", {{{"type", "BusFlyCamera"}, {"TouchField", "/Canvas/Field"}}}}},
             {{"name", "Main"},
              {"tag", "MainCamera"},
              {"active", mainCameraActive},
              {"components", {{{"type", "Camera"}}}}}});
    }
    // Presses the field, drags it by `dx` pixels in the next frame and holds
    // still for a frame more.
    void drag(float dx) {
        using Kind = tv::PointerEvent::Kind;
        f.input().pushPointer({-1, Kind::Down, {640, 360}});
        f.frame();
        f.input().pushPointer({-1, Kind::Move, {640 + dx, 360}});
        f.frame();
        f.frame();
        f.input().pushPointer({-1, Kind::Up, {640 + dx, 360}});
        f.frame();
    }
    void expectCameraAt(float angle) {
        tv::Object& cam = f.obj("/Main");
        EXPECT_TRUE(near(cam.position(), kBus + turned(angle, {0, 5, 13})));
        Vec3 aim = kBus + Vec3(0, 2, 0);
        EXPECT_TRUE(near(cam.forward(), glm::normalize(aim - cam.position()), 1e-5f));
        EXPECT_GT(cam.up().y, 0);
    }
    const Vec3 kBus{3, 1, 4};
    CameraFixture f;
};

TEST_F(FlyCamera, AFiftyPixelDragTurnsTheOrbitByTenDegrees) {
    f.frame();
    expectCameraAt(0);  // its own heading of 70 plays no part
    drag(50);
    expectCameraAt(10);
    drag(-100);
    expectCameraAt(-10);
}

TEST_F(FlyCamera, WithoutATouchItFollowsTheBusAtTheSameAngle) {
    drag(50);
    f.obj("/Bus").setPosition({-6, 2, 0});
    f.frame();
    tv::Object& cam = f.obj("/Main");
    EXPECT_TRUE(near(cam.position(), Vec3(-6, 2, 0) + turned(10, {0, 5, 13})));
}

class FlyCameraWithoutMain : public FlyCamera {
  protected:
    FlyCameraWithoutMain() : FlyCamera(/*mainCameraActive=*/false) {}
};

TEST_F(FlyCameraWithoutMain, TheAngleStillTurnsWhileThereIsNoCameraToPlace) {
    drag(50);
    EXPECT_EQ(f.engineErrors().size(), 4u);
    f.obj("/Main").setActive(true);
    f.frame();
    expectCameraAt(10);
}

}  // namespace
