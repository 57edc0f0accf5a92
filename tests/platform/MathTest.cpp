// Geometry: y up, a positive turn about y takes +z toward +x, Euler angles
// read back in [0, 360), own-frame turns, orbits and aiming.
#include <gtest/gtest.h>

#include "support/Fixture.h"

using namespace tv;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, PositiveYawTurnsForwardTowardPlusX) {
    expectNear(forwardOf(quatFromEuler({0, 90, 0})), {1, 0, 0});
    expectNear(forwardOf(quatFromEuler({90, 0, 0})), {0, -1, 0});  // pitch down
    expectNear(rightOf(quatFromEuler({0, 0, 90})), {0, 1, 0});
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    for (Case c : {Case{{0, -10, 0}, {0, 350, 0}}, Case{{10, 20, 30}, {10, 20, 30}},
                   Case{{0, 360, 0}, {0, 0, 0}}, Case{{-30, 200, -5}, {330, 200, 355}},
                   Case{{0, 0, 0}, {0, 0, 0}}}) {
        Vec3 e = eulerFromQuat(quatFromEuler(c.in));
        expectNear(e, c.out, 2e-3f);
        EXPECT_GE(e.y, 0.0f);
        EXPECT_LT(e.y, 360.0f);
    }
    EXPECT_EQ(wrap360(-0.0f), 0.0f);
    EXPECT_FALSE(std::signbit(wrap360(-0.0f)));
}

TEST(Math, DeltaAngleIsTheShortestTurnWithExactly180Positive) {
    EXPECT_FLOAT_EQ(deltaAngle(0, 350), -10);
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(deltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(deltaAngle(180, 0), 180);
    EXPECT_FLOAT_EQ(deltaAngle(90, 90), 0);
}

TEST(Math, TransformsCompose) {
    EngineFixture f;
    f.load(R"({"objects": [{"name": "P", "position": [10, 0, 0], "rotation": [0, 90, 0],
        "scale": [2, 2, 2], "children": [{"name": "C", "position": [0, 0, 1]}]}]})");
    Object& p = f.obj("/P");
    Object& c = f.obj("/P/C");
    expectNear(c.position(), {12, 0, 0});
    c.setPosition({10, 0, -4});
    expectNear(c.localPosition(), {2, 0, 0});
    // Own-frame turn: pitch after yaw stays about the object's own x axis.
    p.rotate({0, 0, 0});
    p.rotate({-90, 0, 0});
    expectNear(p.forward(), {0, 1, 0});
    // Orbit a point: position and orientation turn together.
    Object& o = f.engine.createObject("O");
    o.setPosition({0, 0, 5});
    o.rotateAround({0, 0, 0}, {0, 1, 0}, 90);
    expectNear(o.position(), {5, 0, 0});
    EXPECT_NEAR(o.eulerAngles().y, 90, 1e-3);
    o.lookAt({5, 0, 10});
    expectNear(o.forward(), {0, 0, 1});
    o.lookAt({5, 10, 0});  // straight up: still a valid rotation
    expectNear(o.forward(), {0, 1, 0});
    // Re-parenting keeps the world pose.
    c.setParent(nullptr);
    expectNear(c.position(), {10, 0, -4});
}

}  // namespace
