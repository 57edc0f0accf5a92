// The robot on foot: the orbiting view, the scripted walker and the game's
// own walker with its ground contact.
#include <cmath>

#include "platform/scene/ClipPlayer.h"
#include "platform/ui/Input.h"
#include "player/CharacterController.h"
#include "support/Fixture.h"

void registerPlayerComponents(tv::Registry& registry);

namespace {

using tv::PointerEvent;
using tv::Vec3;

float gap(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

// The robot with its orbiting view; the view is the main camera, the drag
// area fills the right half of the screen.
class OrbitView : public ::testing::Test {
  protected:
    void SetUp() override {
        f.registerComponents(registerPlayerComponents);
        f.load(R"({"objects": [
          {"name": "Robot", "position": [5, 0, -3], "rotation": [0, 40, 0], "components": [
            {"type": "ThridPersonInput", "TouchField": "/Canvas/Drag", "PlayerFollowcam": "/View"}]},
          {"name": "View", "tag": "MainCamera", "components": [{"type": "Camera"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Drag", "position": [960, 360, 0], "components": [
              {"type": "Image", "size": [640, 720], "color": [1, 1, 1, 0]},
              {"type": "FixedTouchField"}]}]}]})");
        f.frame();
    }
    // A horizontal drag in steps of at most 50 pixels, one step a frame.
    void drag(float pixels) {
        float x = 700;
        f.input().pushPointer({0, PointerEvent::Kind::Down, {x, 360}});
        f.frame();
        for (float left = pixels; std::abs(left) > 0;) {
            float step = std::clamp(left, -50.0f, 50.0f);
            x += step;
            left -= step;
            f.input().pushPointer({0, PointerEvent::Kind::Move, {x, 360}});
            f.frame();
        }
        f.input().pushPointer({0, PointerEvent::Kind::Up, {x, 360}});
        f.frames(3);
    }
    // Where the view must stand at an orbit angle, and that it aims at the
    // point 3 units above the robot.
    void expectView(float angle) {
        Vec3 robot = f.obj("/Robot").position();
        float a = angle * tv::kDeg2Rad;
        Vec3 expected = robot + Vec3(13 * std::sin(a), 5, 13 * std::cos(a));
        tv::Object& view = f.obj("/View");
        EXPECT_LT(gap(view.position(), expected), 1e-3f) << "angle " << angle;
        Vec3 toAim = glm::normalize(robot + Vec3(0, 3, 0) - view.position());
        EXPECT_LT(gap(view.forward(), toAim), 1e-4f) << "angle " << angle;
        EXPECT_NEAR(view.right().y, 0, 1e-4f) << "no roll";
    }
    EngineFixture f;
};

TEST_F(OrbitView, StandsBehindTheRobotAtAngleZero) {
    expectView(0);
}

class OrbitDrag : public OrbitView, public ::testing::WithParamInterface<float> {};

// 0.2 degrees a pixel: 100 pixels turn 20 degrees, 450 a quarter turn.
TEST_P(OrbitDrag, TurnsTheViewAboutTheRobot) {
    drag(GetParam());
    expectView(GetParam() * 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Pixels, OrbitDrag, ::testing::Values(100.0f, 450.0f, -450.0f, 2000.0f));

// Rigid, without smoothing: the view keeps its angle and follows the robot
// at once; the robot's own turn does not swing it.
TEST_F(OrbitView, FollowsTheRobotRigidly) {
    drag(450);
    tv::Object& robot = f.obj("/Robot");
    robot.setPosition({-20, 4, 30});
    robot.setEulerAngles({0, 200, 0});
    f.frame();
    expectView(90);
}

// Hidden, the view does not listen to drags; shown again (a transformation
// has ended) it stands behind the robot, whatever the angle was.
TEST_F(OrbitView, ShownAgainItStandsBehindTheRobot) {
    struct Case {
        float heading, expectedAngle;
    };
    for (Case c : {Case{180, 0}, Case{0, 180}, Case{90, 270}}) {
        SCOPED_TRACE(c.heading);
        drag(100);
        f.obj("/Robot").setActive(false);
        drag(300);
        f.obj("/Robot").setRotation(tv::angleAxis(c.heading, {0, 1, 0}));
        f.obj("/Robot").setActive(true);
        f.frame();
        expectView(c.expectedAngle);
    }
}

struct Walk {
    const char* name;
    float speed;
    Vec3 at1s;  // where the walker stands after 1 s
    Vec3 at3s;
};

class ScriptedWalker : public ::testing::TestWithParam<Walk> {};

// Straight to the target, never past it; "Walking" until 5.125 s, then
// "Idle", arrived or not.
TEST_P(ScriptedWalker, WalksThenIdlesOnTime) {
    const Walk& c = GetParam();
    EngineFixture f;
    f.registerComponents(registerPlayerComponents);
    f.load(R"({"objects": [
      {"name": "Spot", "position": [3, 0, 4]},
      {"name": "Walker", "components": [
        {"type": "ClipPlayer", "clips": [{"name": "Walking", "loop": true},
                                        {"name": "Idle", "loop": true}]},
        {"type": "MoveCharecter", "target": "/Spot", "speed": )" +
           std::to_string(c.speed) + "}]}]}");
    auto& clips = f.comp<tv::ClipPlayer>("/Walker");
    tv::Object& walker = f.obj("/Walker");
    EXPECT_TRUE(clips.isPlaying("Walking"));
    f.runSeconds(1.0f);
    EXPECT_LT(gap(walker.position(), c.at1s), 1e-3f);
    f.runSeconds(2.0f);
    EXPECT_LT(gap(walker.position(), c.at3s), 1e-3f);
    while (f.engine.time() < 5.1) f.frame();
    EXPECT_TRUE(clips.isPlaying("Walking"));
    while (f.engine.time() < 5.125) f.frame();
    EXPECT_TRUE(clips.isPlaying("Idle"));
    EXPECT_TRUE(f.engineErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Speeds, ScriptedWalker,
                         ::testing::Values(Walk{"StandsStill", 0, {0, 0, 0}, {0, 0, 0}},
                                           Walk{"ArrivesAndStops", 2, {1.2f, 0, 1.6f}, {3, 0, 4}},
                                           Walk{"ArrivesInOneFrame", 1000, {3, 0, 4}, {3, 0, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedWalker, FollowsAMovingTarget) {
    EngineFixture f;
    f.registerComponents(registerPlayerComponents);
    f.load(R"({"objects": [{"name": "Spot", "position": [0, 0, 1]},
      {"name": "Walker", "components": [
        {"type": "ClipPlayer", "clips": [{"name": "Walking"}, {"name": "Idle"}]},
        {"type": "MoveCharecter", "target": "/Spot", "speed": 6}]}]})");
    f.runSeconds(0.5f);
    f.obj("/Spot").setPosition({-2, 0, 1});
    f.runSeconds(1.0f);
    EXPECT_LT(gap(f.obj("/Walker").position(), {-2, 0, 1}), 1e-3f);
}

// A floor whose top is at height 0 and a wall whose near face is at x = 4.5.
class OwnWalker : public ::testing::Test {
  protected:
    void load(float heading, float height) {
        f.registerComponents(registerPlayerComponents);
        f.load(R"({"objects": [
          {"name": "Floor", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "size": [100, 1, 100]}]},
          {"name": "Wall", "position": [5, 2, 0], "components": [
            {"type": "BoxCollider", "size": [1, 4, 20]}]},
          {"name": "Walker", "position": [0, )" +
               std::to_string(height) + R"(, 0], "rotation": [0, )" + std::to_string(heading) +
               R"(, 0], "components": [{"type": "CharacterController"}]}]})");
    }
    tv::Object& walker() { return f.obj("/Walker"); }
    bool grounded() { return f.comp<CharacterController>("/Walker").isGrounded; }
    EngineFixture f;
};

TEST_F(OwnWalker, FallsAndLandsOnTheFloor) {
    load(0, 3);
    f.frame();
    EXPECT_FALSE(grounded());
    f.runSeconds(1.0f);  // 3 units at 20 per second squared take 0.55 s
    EXPECT_TRUE(grounded());
    EXPECT_NEAR(walker().position().y, 0, 1e-4f);
    f.runSeconds(1.0f);
    EXPECT_NEAR(walker().position().y, 0, 1e-4f);
}

struct Steer {
    const char* name;
    float heading;
    const char* axis;
    float value;
    Vec3 after1s;
};

class OwnWalkerSteering : public OwnWalker, public ::testing::WithParamInterface<Steer> {};

// The axes in the walker's own frame at 6 units a second; the wall stops it.
TEST_P(OwnWalkerSteering, WalksInItsOwnFrame) {
    const Steer& c = GetParam();
    load(c.heading, 0);
    f.frames(2);
    ASSERT_TRUE(grounded());
    f.input().setAxis(c.axis, c.value);
    f.runSeconds(1.0f);
    EXPECT_LT(gap(walker().position(), c.after1s), 1e-2f);
    EXPECT_TRUE(grounded());
}

INSTANTIATE_TEST_SUITE_P(
    Axes, OwnWalkerSteering,
    ::testing::Values(Steer{"Forward", 0, "Vertical", 1, {0, 0, 6}},
                      Steer{"BackTurnedAround", 180, "Vertical", -0.5f, {0, 0, 3}},
                      Steer{"ForwardTurnedRightIntoTheWall", 90, "Vertical", 1, {4.45f, 0, 0}},
                      Steer{"RightIntoTheWall", 0, "Horizontal", 1, {4.45f, 0, 0}},
                      Steer{"Left", 0, "Horizontal", -1, {-6, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Jumping at 8 units a second against 20 of gravity peaks 1.6 units up.
TEST_F(OwnWalker, JumpsWhileJumpIsHeldAndLandsAgain) {
    load(0, 0);
    f.frames(2);
    f.input().setButton("Jump", true);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        f.frame();
        peak = std::max(peak, walker().position().y);
    }
    f.input().setButton("Jump", false);
    EXPECT_GT(peak, 1.5f);
    EXPECT_LT(peak, 1.65f);
    f.runSeconds(1.0f);
    EXPECT_NEAR(walker().position().y, 0, 1e-4f);
    EXPECT_TRUE(grounded());
}

TEST_F(OwnWalker, DoesNotSteerInTheAir) {
    load(0, 3);
    f.input().setAxis("Horizontal", 1);
    f.runSeconds(0.5f);
    EXPECT_NEAR(walker().position().x, 0, 1e-4f);
    f.runSeconds(0.5f);
    EXPECT_GT(walker().position().x, 1.0f) << "walks once it has landed";
}

}  // namespace
