// Rigid bodies: velocity, gravity, drag, kinematic switching, teleports from
// code, time scale 0, ray casts, bad content.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace tv;

namespace {

// Scene text with the ground and a ball of radius 0.5 at y 10. Both arguments are pasted in behind
// existing JSON, so each must be empty or begin with a comma.
std::string oneBody(const std::string& bodyFields, const std::string& extraObjects = "") {
    return R"({"objects": [)" + groundJson() + R"(,
      {"name": "Ball", "position": [0, 10, 0],
       "components": [{"type": "RigidBody")" +
           bodyFields + R"(}, {"type": "SphereCollider", "radius": 0.5}]})" + extraObjects + "]}";
}

TEST(PhysicsBody, VelocityIsReadAndSetAndCarriesTheBody) {
    PhysicsFixture f;
    f.load(oneBody(R"(, "useGravity": false)"));
    f.body("/Ball").setVelocity(Vec3(3, 0, -4));
    EXPECT_EQ(f.body("/Ball").velocity(), Vec3(3, 0, -4));
    f.frames(50, 0.02f);  // one second, one step a frame
    EXPECT_NEAR(f.at("/Ball").x, 3.0f, 1e-3f);
    EXPECT_NEAR(f.at("/Ball").z, -4.0f, 1e-3f);
    EXPECT_NEAR(f.at("/Ball").y, 10.0f, 1e-4f);
    EXPECT_EQ(f.body("/Ball").velocity(), Vec3(3, 0, -4));
}

TEST(PhysicsBody, GravityFallsAndCanBeSwitchedOff) {
    PhysicsFixture f;
    f.load(oneBody(""));
    f.frames(25, 0.02f);
    // 25 steps of 0.02 make half a second, so the speed is about -4.9. The ball has fallen some
    // 1.3 units by then and stays clear of the ground through the second half as well.
    EXPECT_NEAR(f.body("/Ball").velocity().y, -9.81f * 0.5f, 0.05f);
    f.body("/Ball").setUseGravity(false);
    float y = f.at("/Ball").y;
    Vec3 v = f.body("/Ball").velocity();
    f.frames(25, 0.02f);
    EXPECT_NEAR(f.body("/Ball").velocity().y, v.y, 1e-4f);  // no longer speeding up
    EXPECT_NEAR(f.at("/Ball").y, y + v.y * 0.5f, 0.01f);
}

// The factor comes to about 0.37 after fifty steps, which leaves about 3.7 of the starting 10.
TEST(PhysicsBody, DragSlowsTheBody) {
    PhysicsFixture f;
    f.load(oneBody(R"(, "useGravity": false, "drag": 1)"));
    f.body("/Ball").setVelocity(Vec3(10, 0, 0));
    f.frames(50, 0.02f);
    // 1 / (1 + drag x 0.02) per step, fifty steps.
    EXPECT_NEAR(f.body("/Ball").velocity().x, 10.0f * std::pow(1 / 1.02f, 50.0f), 0.1f);
}

TEST(PhysicsBody, KinematicBodyIsMovedOnlyByCodeAndSwitchesAtRunTime) {
    PhysicsFixture f;
    f.load(oneBody(R"(, "isKinematic": true)"));
    f.runSeconds(1);
    EXPECT_NEAR(f.at("/Ball").y, 10.0f, 1e-5f);  // gravity does not move it

    f.body("/Ball").setKinematic(false);
    f.runSeconds(0.5f);
    float y = f.at("/Ball").y;
    // Half a second from rest drops the ball about 1.2 units, to roughly 8.8.
    EXPECT_LT(y, 9.0f);  // falling now

    f.body("/Ball").setKinematic(true);
    // The ball was falling when it became kinematic, so this second also shows that the old speed
    // no longer carries it.
    f.runSeconds(1);
    EXPECT_NEAR(f.at("/Ball").y, y, 1e-5f);  // held where it was
    f.obj("/Ball").setPosition(Vec3(5, 4, 0));
    f.runSeconds(0.5f);
    EXPECT_NEAR(f.at("/Ball").y, 4.0f, 1e-5f);
    EXPECT_NEAR(f.at("/Ball").x, 5.0f, 1e-5f);
}

TEST(PhysicsBody, KinematicBodyPushesDynamicOnes) {
    PhysicsFixture f;
    f.load(R"({"objects": [)" + groundJson() + R"(,
      {"name": "Pusher", "position": [-3, 1, 0],
       "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider", "size": [1, 2, 2]}]},
      {"name": "Crate", "position": [0, 0.5, 0],
       "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]}]})");
    // 120 moves of 0.05 take the pusher from x -3 to 3 and its front face to 3.5. A crate pushed
    // along ahead of it ends near x 4, which leaves the check about a unit of slack.
    for (int i = 0; i < 120; ++i) {
        f.obj("/Pusher").translate(Vec3(0.05f, 0, 0));
        f.frame();
    }
    EXPECT_GT(f.at("/Crate").x, 3.0f);
}

// Moving an object from code teleports its body there, velocity kept; so
// does moving a parent.
TEST(PhysicsBody, SettingThePlaceFromCodeTeleportsTheBody) {
    struct Case {
        const char* name;
        const char* moved;  // the object whose place code sets
    };
    for (Case c : {Case{"own object", "/Holder/Ball"}, Case{"parent", "/Holder"}}) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        f.load(R"({"objects": [{"name": "Holder", "children": [
          {"name": "Ball", "components": [{"type": "RigidBody", "useGravity": false},
                                          {"type": "SphereCollider"}]}]}]})");
        f.body("/Holder/Ball").setVelocity(Vec3(5, 0, 0));
        f.frames(10, 0.02f);
        EXPECT_NEAR(f.at("/Holder/Ball").x, 1.0f, 1e-3f);
        f.obj(c.moved).setPosition(Vec3(100, 7, 0));
        f.obj(c.moved).setRotation(quatFromEuler(Vec3(0, 90, 0)));
        // Read after both the move and the turn, because turning the holder swings the ball around
        // it: the ball had drifted to local x 1, so it goes from x 101 to (100, 7, -1).
        Vec3 start = f.at("/Holder/Ball");
        f.frames(10, 0.02f);
        EXPECT_NEAR(f.at("/Holder/Ball").x, start.x + 1.0f, 1e-3f);
        EXPECT_NEAR(f.at("/Holder/Ball").y, 7.0f, 1e-3f);
        EXPECT_NEAR(glm::dot(f.obj("/Holder/Ball").forward(), Vec3(1, 0, 0)), 1.0f, 1e-3f);
        // The velocity is in world axes: the quarter turn leaves it along +x and does not swing it
        // round with the body.
        EXPECT_EQ(f.body("/Holder/Ball").velocity(), Vec3(5, 0, 0));
    }
}

// Static colliders and a body's child parts moved from code take their
// shapes along.
TEST(PhysicsBody, MovingAStaticColliderOrABodysPartMovesItsShape) {
    for (const char* moved : {"/Post", "/Car/Roof"}) {
        SCOPED_TRACE(moved);
        PhysicsFixture f;
        f.load(R"({"objects": [
          {"name": "Post", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}]},
          {"name": "Car", "position": [20, 0, 0],
           "components": [{"type": "RigidBody", "isKinematic": true}],
           "children": [{"name": "Roof", "position": [0, 1, 0],
                         "components": [{"type": "BoxCollider"}]}]}]})");
        Physics& physics = f.engine.physics();
        Vec3 old = f.at(moved);
        f.frames(2);
        f.obj(moved).setPosition(old + Vec3(0, 0, 6));
        f.frames(2);
        RayHit hit;
        // The scene has no ground, so a ray down through the old place can hit nothing but a shape
        // that stayed behind.
        EXPECT_FALSE(physics.raycast(old + Vec3(0, 5, 0), Vec3(0, -1, 0), 10, hit));
        ASSERT_TRUE(physics.raycast(old + Vec3(0, 5, 6), Vec3(0, -1, 0), 10, hit));
        // The default box is one unit high, so its top is half a unit above the centre.
        EXPECT_NEAR(hit.point.y, old.y + 0.5f, 1e-3f);
    }
}

TEST(PhysicsBody, ColliderOnAScaledObjectTakesItsScale) {
    PhysicsFixture f;
    f.load(R"({"objects": [)" + groundJson() + R"(,
      {"name": "Big", "position": [0, 5, 0], "scale": [4, 4, 4],
       "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.5}]}]})");
    f.runSeconds(3);
    // Radius 0.5 times scale 4 is 2, the height at which the centre comes to rest. Back at scale 1
    // the ball drops until its centre is at 0.5.
    EXPECT_NEAR(f.at("/Big").y, 2.0f, 0.05f);
    // Scaled again at run time: the shape follows.
    f.obj("/Big").setLocalScale(Vec3(1));
    f.runSeconds(2);
    EXPECT_NEAR(f.at("/Big").y, 0.5f, 0.05f);
}

TEST(PhysicsBody, TimeScaleZeroFreezesTheSimulation) {
    PhysicsFixture f;
    f.load(oneBody(""));
    f.runSeconds(0.5f);
    Vec3 at = f.at("/Ball");
    Vec3 v = f.body("/Ball").velocity();
    f.engine.setTimeScale(0);
    f.runSeconds(2);
    // Compared exactly, since with no step run not even a rounding difference may appear.
    EXPECT_EQ(f.at("/Ball"), at);
    EXPECT_EQ(f.body("/Ball").velocity(), v);
    f.engine.setTimeScale(1);
    // Shows that the speed from before the freeze is still there: from rest, 0.2 seconds would
    // give a fall of about 0.2 units, while the kept 4.9 units a second gives more than 1.
    f.runSeconds(0.2f);
    EXPECT_LT(f.at("/Ball").y, at.y - 0.5f);
}

TEST(PhysicsBody, ForceAcceleratesForTheNextStep) {
    PhysicsFixture f;
    f.load(oneBody(R"(, "useGravity": false, "mass": 2)"));
    f.frames(1, 0.02f);
    f.body("/Ball").addForce(Vec3(100, 0, 0));  // 50 units/s^2 for one step
    f.frames(1, 0.02f);
    EXPECT_NEAR(f.body("/Ball").velocity().x, 1.0f, 1e-3f);
    // A force that stayed on would add 1 unit a second in each of these five steps and end at 6.
    f.frames(5, 0.02f);
    EXPECT_NEAR(f.body("/Ball").velocity().x, 1.0f, 1e-3f);  // the force is spent
}

TEST(PhysicsBody, RaycastFindsTheNearestSolidCollider) {
    PhysicsFixture f;
    f.load(R"({"objects": [)" + groundJson() + R"(,
      {"name": "Ring", "position": [0, 4, 0],
       "components": [{"type": "SphereCollider", "radius": 1, "isTrigger": true}]},
      {"name": "Car", "position": [5, 1, 0],
       "components": [{"type": "RigidBody", "isKinematic": true}],
       "children": [{"name": "Roof", "tag": "roof", "position": [0, 1, 0],
                     "components": [{"type": "BoxCollider", "size": [2, 0.5, 2]}]}]}]})");
    Physics& physics = f.engine.physics();
    RayHit hit;
    // The trigger sphere spans y 3 to 5, right between the ray's start and the ground.
    ASSERT_TRUE(physics.raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), 50, hit));
    EXPECT_EQ(hit.object->name(), "Ground");  // through the trigger
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

    // The direction has length 2, and the hit must still be the true point: the roof's centre is
    // at y 2 and half its height is 0.25. The object reported is the one with the body, the
    // collider the child that holds the shape.
    ASSERT_TRUE(physics.raycast(Vec3(5, 10, 0), Vec3(0, -2, 0), 50, hit));
    EXPECT_EQ(hit.object->name(), "Car");
    EXPECT_EQ(hit.collider->name(), "Roof");
    EXPECT_NEAR(hit.point.y, 2.25f, 1e-3f);

    EXPECT_FALSE(physics.raycast(Vec3(0, 10, 0), Vec3(0, 1, 0), 50, hit));
    EXPECT_FALSE(physics.raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), 5, hit));  // too short
    // The last argument leaves out the car together with the shapes of its children, so the ray
    // goes on through the roof to the ground.
    ASSERT_TRUE(physics.raycast(Vec3(5, 10, 0), Vec3(0, -1, 0), 50, hit, &f.obj("/Car")));
    EXPECT_EQ(hit.object->name(), "Ground");
}

// Bullet treats mass 0 as a static body, so the fall below y 9 is what proves that the replacement
// mass reached the simulation.
TEST(PhysicsBody, MassOfZeroIsLoggedAndTakenAsOne) {
    PhysicsFixture f;
    f.load(oneBody(R"(, "mass": 0)"));
    f.runSeconds(0.5f);
    EXPECT_EQ(f.log().count("engine: physics: /Ball RigidBody.mass must be above 0, got 0.000000; "
                            "using 1"),
              1);
    EXPECT_LT(f.at("/Ball").y, 9.0f);  // still a falling body
}

TEST(PhysicsBody, BodiesLeaveTheWorldWhenTheSceneUnloads) {
    PhysicsFixture f;
    f.load(oneBody(""));
    f.frames(3);
    // The ground's static collider counts as a body too, next to the ball.
    EXPECT_EQ(f.engine.physics().bodyCount(), 2);
    f.load(R"({"objects": [{"name": "Empty"}]})", "Other");
    EXPECT_EQ(f.engine.physics().bodyCount(), 0);
    // Steps the emptied world, which would trip over anything still held from the old scene.
    f.frames(3);
}

}  // namespace

namespace {

// Moves its object along +x by `speed` units a second of game time, and
// turns it, from its update, as a game's own mover would.
class CodeMover : public tv::Component {
  public:
    // Makes the field known by name, so that the scene text can set "speed" on the component.
    static void describe(tv::Schema<CodeMover>& s) { s.field("speed", &CodeMover::speed); }
    void update() override {
        object().translate({speed * deltaTime(), 0, 0});
        // The turn is there to show that spinning does not leak into the reported velocity, whose
        // y and z are expected to stay at 0.
        object().setRotation(object().rotation() * tv::angleAxis(30 * deltaTime(), {0, 1, 0}));
    }
    float speed = 0;
};

}  // namespace

TEST(PhysicsBody, BodyMovedByCodeReportsTheVelocityOfItsMotion) {
    struct Case {
        const char* body;
        float dt;
    };
    // Physics steps are 0.02 long, so these frame times do not match them: 1/60 gives no step or
    // one, 1/30 one or two, 0.05 two or three. At 1/60 the craft moves 0.2 a frame; dividing that
    // by one step would read 10 instead of 12. The drag of 4 would show if the body's own slowed
    // velocity were reported.
    const Case cases[] = {{R"(, "isKinematic": true)", 1.0f / 60},
                          {R"(, "useGravity": false, "drag": 4)", 1.0f / 60},
                          {R"(, "useGravity": false, "drag": 4)", 1.0f / 30},
                          {R"(, "isKinematic": true)", 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.body) + " dt " + std::to_string(c.dt));
        PhysicsFixture f;
        // The type has to be registered before the load, because the scene refers to it by name.
        f.engine.registry().add<CodeMover>("CodeMover");
        f.load(R"({"objects": [{"name": "Craft", "position": [0, 10, 0], "components": [
                  {"type": "RigidBody")" +
               std::string(c.body) + R"(}, {"type": "SphereCollider", "radius": 0.5},
                  {"type": "CodeMover", "speed": 12}]}]})");
        f.frames(3, c.dt);
        // Every frame from then on, whether it ran no step, one or several.
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 40; ++i) {
            f.frames(1, c.dt);
            Vec3 v = f.body("/Craft").velocity();
            // The extremes are kept, not an average, so a single frame that reads 0 or double the
            // speed fails the test.
            lo = std::min(lo, v.x);
            hi = std::max(hi, v.x);
            EXPECT_NEAR(v.y, 0.0f, 0.05f);
            EXPECT_NEAR(v.z, 0.0f, 0.05f);
        }
        EXPECT_NEAR(lo, 12.0f, 0.3f);
        EXPECT_NEAR(hi, 12.0f, 0.3f);
        // The code stops moving it: at rest within two frames.
        f.comp<CodeMover>("/Craft").speed = 0;
        f.frames(3, c.dt);
        EXPECT_NEAR(glm::length(f.body("/Craft").velocity()), 0.0f, 0.05f);
    }
}

TEST(PhysicsBody, BodyPutElsewhereWhileHiddenComesBackAtRest) {
    PhysicsFixture f;
    f.engine.registry().add<CodeMover>("CodeMover");
    f.load(R"({"objects": [{"name": "Craft", "position": [0, 10, 0], "components": [
              {"type": "RigidBody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5},
              {"type": "CodeMover", "speed": 0}]}]})");
    f.frames(3);
    f.obj("/Craft").setActive(false);
    f.frames(2);
    // Placed before it is made active again, so that the body returns at the new place and the
    // move falls wholly within the hidden time.
    f.obj("/Craft").setPosition({500, 10, 0});
    f.obj("/Craft").setActive(true);
    // Checked after each frame, since a false speed could last for a single frame and be gone by
    // the end.
    for (int i = 0; i < 4; ++i) {
        f.frames(1);
        EXPECT_NEAR(glm::length(f.body("/Craft").velocity()), 0.0f, 1e-4f);
    }
}
