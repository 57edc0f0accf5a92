// The flying craft: the climb and descend buttons with their bounds, the
// stick movers, the tilt control and the spinning, bobbing craft.
#include "PlayerLevel.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Input.h"
#include "platform/ui/Tween.h"
#include "player/FlyingBusnew.h"
#include "player/HeliTiltControl.h"
#include "player/MoveAiroplane.h"
#include "player/StickFlight.h"

namespace {

using tv::Vec3;

struct Climb {
    const char* name;
    float startY;
    bool up, down;
    float endY;
};

class ClimbAndDescent : public ::testing::TestWithParam<Climb> {};

// 0.2 a frame between 5 and 150, acting on the craft even while it is
// hidden (the level starts with the robot on foot).
TEST_P(ClimbAndDescent, StopsAtTheBounds) {
    const Climb& c = GetParam();
    PlayerLevel level;
    level.load();
    tv::Object& craft = level.f.obj("/Sky/Aircroftcontroller");
    ASSERT_FALSE(craft.activeInHierarchy());
    // At the root its world height is exact: the bounds are met to the last bit.
    craft.setParent(nullptr);
    craft.setPosition({3, c.startY, 4});
    if (c.up) level.press("FlightUpMoveFunc");
    if (c.down) level.press("FlightDownMoveFunc");
    level.f.frames(1200);
    // Outcomes differ by a whole step of 0.2; the sum of many steps rounds.
    EXPECT_NEAR(craft.position().y, c.endY, 1e-2f);
    EXPECT_NEAR(craft.position().x, 3, 1e-3f);
    EXPECT_NEAR(craft.position().z, 4, 1e-3f);
    level.press("FlightUpMoveStopFunc");
    level.press("FlightDownMoveStopFunc");
    level.f.frames(10);
    EXPECT_NEAR(craft.position().y, c.endY, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClimbAndDescent,
                         ::testing::Values(Climb{"ClimbFromBelow", 149.5f, true, false, 150.1f},
                                           Climb{"ClimbFromTheTop", 150.0f, true, false, 150.2f},
                                           Climb{"ClimbFromLow", 20.1f, true, false, 150.1f},
                                           Climb{"DescendFromAbove", 5.5f, false, true, 4.9f},
                                           Climb{"DescendFromTheBottom", 5.0f, false, true, 4.8f},
                                           Climb{"BothAtTheTop", 150.0f, true, true, 150.0f},
                                           Climb{"BothJustAboveTheTop", 150.1f, true, true, 149.9f},
                                           Climb{"BothInBetween", 80.0f, true, true, 80.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClimbAndDescent, StepsPerFrameNotPerSecond) {
    PlayerLevel level;
    level.load();
    tv::Object& craft = level.f.obj("/Sky/Aircroftcontroller");
    craft.setPosition({0, 50, 0});
    level.press("FlightUpMoveFunc");
    level.f.frames(10, 1.0f / 30);
    EXPECT_NEAR(craft.position().y, 52.0f, 1e-3f);
}

// The on-screen flight buttons bind a press and a release operation each,
// by name; a release lets go of its own button only.
TEST(FlightButtons, EachPressAndReleaseIsItsOwn) {
    PlayerLevel level;
    level.load();
    for (std::string button : {"Up", "Down", "Front", "Back", "Right", "Left"}) {
        for (std::string op : {"Flight" + button + "MoveFunc", "Flight" + button + "MoveStopFunc"})
            EXPECT_TRUE(level.f.engine.callOp(level.controller(), op)) << op;
    }
    EXPECT_TRUE(level.f.engineErrors().empty());

    tv::Object& craft = level.f.obj("/Sky/Aircroftcontroller");
    craft.setParent(nullptr);
    craft.setPosition({0, 50, 0});
    level.press("FlightUpMoveFunc");
    level.press("FlightDownMoveStopFunc");
    level.f.frames(10);
    EXPECT_NEAR(craft.position().y, 52.0f, 1e-3f);
    level.press("FlightDownMoveFunc");
    level.press("FlightUpMoveStopFunc");
    level.f.frames(5);
    EXPECT_NEAR(craft.position().y, 51.0f, 1e-3f);
}

template <class Mover>
class StickMover : public ::testing::Test {
  protected:
    void SetUp() override {
        f.registerComponents(registerPlayerComponents);
        const std::string type = f.engine.registry().of<Mover>()->name;
        f.load(R"({"objects": [{"name": "Plane", "position": [0, 7, 0], "rotation": [0, 90, 0],
                   "components": [{"type": ")" +
               type + R"("}]}]})");
        f.frame();
    }
    tv::Object& plane() { return f.obj("/Plane"); }
    EngineFixture f;
};

using Movers = ::testing::Types<MoveAiroplane, FlyingBusnew>;
TYPED_TEST_SUITE(StickMover, Movers);

TYPED_TEST(StickMover, FullForwardForOneSecondFliesTenUnits) {
    this->f.input().setVirtualAxis("Vertical", 1);
    this->f.runSeconds(1.0f);
    EXPECT_LT(glm::distance(this->plane().position(), Vec3(10, 7, 0)), 1e-3f);
    this->f.input().setVirtualAxis("Vertical", -0.5f);
    this->f.runSeconds(1.0f);
    EXPECT_LT(glm::distance(this->plane().position(), Vec3(5, 7, 0)), 1e-3f);
}

// A flier with a body stops kFlightClearance short of scenery ahead (a
// static collider), never inside it; a moving body in the way does not
// stop it (contacts see to that).
TYPED_TEST(StickMover, StopsShortOfSceneryButNotOfMovingBodies) {
    struct Row {
        const char* wall;  // the components of a 2-unit-thick wall whose face is at x = 19
        float stopsAt;     // the plane's x after three seconds full forward
    };
    const Row rows[] = {
        {R"({"type": "BoxCollider", "size": [2, 40, 40]})", 19 - kFlightClearance},
        {R"({"type": "BoxCollider", "size": [2, 40, 40]},
            {"type": "RigidBody", "isKinematic": true})",
         30},
    };
    const std::string type = this->f.engine.registry().template of<TypeParam>()->name;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wall);
        this->f.load(
            R"({"objects": [{"name": "Plane", "position": [0, 7, 0], "rotation": [0, 90, 0],
                   "components": [{"type": "RigidBody", "isKinematic": true},
                                  {"type": "SphereCollider", "radius": 1}, {"type": ")" +
            type + R"("}]},
                   {"name": "Wall", "position": [20, 7, 0], "components": [)" +
            row.wall + "]}]}");
        this->f.frame();
        this->f.input().setVirtualAxis("Vertical", 1);
        this->f.runSeconds(3.0f);
        this->f.input().setVirtualAxis("Vertical", 0);
        EXPECT_NEAR(this->plane().position().x, row.stopsAt, 0.05f);
    }
}

TYPED_TEST(StickMover, FullRightForOneSecondTurnsAHundredDegrees) {
    this->f.input().setVirtualAxis("Horizontal", 1);
    this->f.runSeconds(1.0f);
    EXPECT_NEAR(this->plane().eulerAngles().y, 190.0f, 1e-2f);
    EXPECT_LT(glm::distance(this->plane().position(), Vec3(0, 7, 0)), 1e-4f);
}

struct WallRun {
    const char* name;
    float heading;  // of the craft flown at the wall along x = 10
    float alongZ;   // which way it glides: +1, -1, or 0 (head-on: it stops)
};

class FlownAtAWall : public ::testing::TestWithParam<WallRun> {};

// A craft with a body flown full forward at a wall keeps its clearance
// from it and glides along it instead of sticking; head-on it stops.
TEST_P(FlownAtAWall, GlidesAlongIt) {
    const WallRun& c = GetParam();
    EngineFixture f;
    f.registerComponents(registerPlayerComponents);
    f.load(R"({"objects": [
      {"name": "Wall", "position": [11, 10, 0], "components": [
        {"type": "BoxCollider", "size": [2, 40, 200]}]},
      {"name": "Plane", "position": [0, 10, 0], "rotation": [0, )" +
           std::to_string(c.heading) + R"(, 0], "components": [
        {"type": "RigidBody", "useGravity": false, "freezeRotation": true},
        {"type": "MoveAiroplane", "speed": 24, "rotationSpeed": 80}]}]})");
    f.frame();
    f.input().setVirtualAxis("Vertical", 1);
    float nearest = 1e9f;
    for (int i = 0; i < 120; ++i) {
        f.frame();
        nearest = std::min(nearest, 10 - f.obj("/Plane").position().x);
    }
    Vec3 p = f.obj("/Plane").position();
    EXPECT_GE(nearest, kFlightClearance - 1e-3f) << "too near the wall";
    EXPECT_LT(10 - p.x, kFlightClearance + 0.5f) << "held off the wall";
    if (c.alongZ == 0)
        EXPECT_NEAR(p.z, 0, 1e-3f);
    else
        EXPECT_GT(p.z * c.alongZ, 20) << "stuck at z " << p.z;
}

INSTANTIATE_TEST_SUITE_P(Headings, FlownAtAWall,
                         ::testing::Values(WallRun{"Steep", 60, 1}, WallRun{"Shallow", 120, -1},
                                           WallRun{"HeadOn", 90, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class TiltControl : public ::testing::Test {
  protected:
    void SetUp() override {
        f.registerComponents(registerPlayerComponents);
        f.load(R"({"objects": [{"name": "Craft", "position": [0, 10, 0], "rotation": [20, 45, 10],
                   "components": [{"type": "RigidBody", "useGravity": false},
                                  {"type": "HeliTiltControl"}]}]})");
        f.frame();
    }
    void touch(const char* tag, Vec3 point = {3, 10, 0}) {
        f.comp<HeliTiltControl>("/Craft").onCollisionEnter({tv::ObjectRef(), tag, point});
    }
    bool kinematic() { return f.comp<tv::RigidBody>("/Craft").isKinematic; }
    tv::Object& craft() { return f.obj("/Craft"); }
    void runUntil(double t0, double s) {
        while (f.engine.time() < t0 + s - 1e-6) f.frame();
    }
    EngineFixture f;
};

// Pushed 5 units away from where it touched, whatever side that is.
TEST_F(TiltControl, PushedAwayFromWhatItTouched) {
    struct Case {
        Vec3 point;     // the contact, the craft standing at (0, 10, 0)
        Vec3 velocity;  // the other's velocity less the craft's
        Vec3 expected;  // where the craft is pushed to
    };
    const Case cases[] = {
        {{3, 10, 0}, {0, 0, 0}, {-5, 10, 0}},  // a wall to the east
        {{0, 10, -2}, {0, 0, 0}, {0, 10, 5}},  // a tower to the south
        {{0, 8, 0}, {0, 0, 0}, {0, 15, 0}},    // the ground below
        {{0, 10, 0}, {0, 0, 8}, {0, 10, 5}},   // a contact at its centre: back the way it came
    };
    for (const Case& c : cases) {
        craft().setPosition({0, 10, 0});
        f.comp<HeliTiltControl>("/Craft").onCollisionEnter(
            {tv::ObjectRef(), "Untagged", c.point, c.velocity});
        EXPECT_LT(glm::distance(craft().position(), c.expected), 1e-3f)
            << c.point.x << " " << c.point.y << " " << c.point.z;
    }
}

// Two contacts 1 s apart: pushed at each, released 1.5 s after the first.
TEST_F(TiltControl, ReleasedAfterTheFirstContact) {
    double t0 = f.engine.time();
    touch("Untagged");
    EXPECT_EQ(f.log().lines(), (std::vector<std::string>{"collided tag=Untagged", "called"}));
    EXPECT_NEAR(craft().position().x, -5, 1e-4f);
    f.frame();
    EXPECT_TRUE(kinematic());
    Vec3 e = craft().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 45, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);

    runUntil(t0, 1.0);
    touch("Untagged", craft().position() + Vec3(3, 0, 0));
    EXPECT_NEAR(craft().position().x, -10, 1e-3f);
    runUntil(t0, 1.48);
    EXPECT_TRUE(kinematic());
    runUntil(t0, 1.5);
    EXPECT_FALSE(kinematic());
    runUntil(t0, 2.4);
    EXPECT_FALSE(kinematic());
}

TEST_F(TiltControl, OtherTagsOnlyLog) {
    touch("enemy");
    f.frames(5);
    EXPECT_EQ(f.log().lines(), std::vector<std::string>{"collided tag=enemy"});
    EXPECT_NEAR(craft().position().x, 0, 1e-4f);
    EXPECT_FALSE(kinematic());
    EXPECT_NEAR(craft().eulerAngles().x, 20, 1e-3f);
}

TEST(RotateSpaceship, SpinsPerFrameAndBobsEveryHalfSecond) {
    EngineFixture f;
    f.registerComponents(registerPlayerComponents);
    f.load(R"({"objects": [{"name": "Ufo", "position": [0, 2.5, 0],
               "components": [{"type": "RotateSpaceship"}]}]})");
    tv::Object& ufo = f.obj("/Ufo");
    f.frames(10, 1.0f / 30);
    EXPECT_NEAR(ufo.eulerAngles().y, 20, 1e-3f);

    // Targets alternate every 0.5 s from 0.2 s on, each after a 0.1 s delay.
    struct Ask {
        double at;
        float y;
    };
    for (Ask ask : {Ask{0.2, 3.29f}, Ask{0.7, 2.29f}, Ask{1.2, 3.29f}, Ask{1.7, 2.29f}}) {
        while (f.engine.time() < ask.at + 0.01) f.frame();
        const tv::TweenSpec* move = f.engine.tweens().running(ufo.ref(), tv::TweenKind::Move);
        ASSERT_NE(move, nullptr) << ask.at;
        EXPECT_FLOAT_EQ(move->value.y, ask.y) << ask.at;
        EXPECT_EQ(move->axes, tv::Axis::Y);
        EXPECT_FALSE(move->local);
        EXPECT_FLOAT_EQ(move->delay, 0.1f);
        EXPECT_FLOAT_EQ(move->duration, 1.0f);
        EXPECT_EQ(move->ease, "linear");
    }
    f.runSeconds(0.3f);
    EXPECT_LT(ufo.position().y, 3.29f);
    EXPECT_GT(ufo.position().y, 2.29f);
}

}  // namespace
