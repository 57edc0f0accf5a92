// The reticle: where a world point lands on the HUD's 1280 x 720 canvas,
// seen by a camera, on screens of 16:9 and of other shapes (the canvas is
// fitted inside the screen, keeping its own shape).
#include <gtest/gtest.h>

#include <cmath>

#include "player/GunSight.h"
#include "support/Fixture.h"

namespace {

using tv::Vec2;
using tv::Vec3;

struct Seen {
    const char* name;
    Vec3 point;    // the camera at (0, 0, 0) looks along +z, 60 degrees high
    float aspect;  // of the screen
    bool visible;
    Vec2 canvas;
};

class CanvasPoint : public ::testing::TestWithParam<Seen> {};

TEST_P(CanvasPoint, ProjectsOntoTheCanvas) {
    const Seen& c = GetParam();
    EngineFixture f;
    f.load(R"({"objects": [{"name": "Camera"}]})");
    float top = std::tan(30 * tv::kDeg2Rad) * 10;  // the top edge of the view at 10 ahead
    Vec3 p = c.point * Vec3(top, top, 1);
    auto at = GunSight::canvasPoint(f.obj("/Camera"), 60, c.aspect, p);
    ASSERT_EQ(at.has_value(), c.visible);
    if (!at) return;
    EXPECT_NEAR(at->x, c.canvas.x, 0.01f);
    EXPECT_NEAR(at->y, c.canvas.y, 0.01f);
}

// Points are given in units of the view's half height at 10 ahead (z
// stays as is).
INSTANTIATE_TEST_SUITE_P(
    Points, CanvasPoint,
    ::testing::Values(Seen{"Ahead", {0, 0, 10}, 16 / 9.0f, true, {640, 360}},
                      Seen{"TopEdge", {0, 1, 10}, 16 / 9.0f, true, {640, 720}},
                      Seen{"RightEdge", {16 / 9.0f, 0, 10}, 16 / 9.0f, true, {1280, 360}},
                      // A wide phone: the canvas fills the height, the view is wider.
                      Seen{"WideScreenRight", {1, 0, 10}, 2.0f, true, {1000, 360}},
                      // A squarer tablet: the canvas fills the width.
                      Seen{"TallScreenTop", {0, 1, 10}, 4 / 3.0f, true, {640, 840}},
                      Seen{"Behind", {0, 0, -10}, 16 / 9.0f, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
