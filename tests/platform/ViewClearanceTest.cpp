// A follow camera kept out of scenery: pulled in before a wall at once,
// not for moving bodies, risen over the followed body when the wall is
// closer than the body reaches, and eased back out once the way is clear.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsTestSupport.h"
#include "platform/scene/ViewClearance.h"

using namespace tv;

namespace {

// A look point at the origin, the camera wanted 14 units along +z; a wall
// (static) or a crate (a moving body) may stand 8 units out.
std::string sceneWith(const std::string& blocker) {
    std::string objects = R"({"name": "Followed", "position": [0, 0, 0], "components": [
        {"type": "RigidBody", "useGravity": false}, {"type": "SphereCollider", "radius": 1}]})";
    if (blocker == "wall")
        objects += R"(, {"name": "Wall", "position": [0, 0, 8], "components": [
            {"type": "BoxCollider", "size": [20, 20, 1]}]})";
    if (blocker == "crate")
        objects += R"(, {"name": "Crate", "position": [0, 0, 8], "components": [
            {"type": "RigidBody", "useGravity": false},
            {"type": "BoxCollider", "size": [20, 20, 1]}]})";
    return R"({"objects": [)" + objects + "]}";
}

const Vec3 kWanted{0, 0, 14};

}  // namespace

TEST(ViewClearance, StandsShortOfScenery) {
    struct Case {
        const char* blocker;
        float bodyReach;  // of the followed body, from the look point
        float expectedZ, expectedY;
    };
    const float kPulled = 7.5f - ViewClearance::kMargin;  // the wall's near face is at 7.5
    const float kKeep = 10 + ViewClearance::kMargin;
    const Case cases[] = {
        {"none", 0, 14.0f, 0},    // nothing in the way
        {"wall", 0, kPulled, 0},  // in front of the wall
        {"crate", 0, 14.0f, 0},   // vehicles and bullets do not count
        {"wall", 5, kPulled, 0},  // a short body: the wall is beyond its reach
        {"none", 10, 14.0f, 0},   // a long body, nothing in the way
        // A long body backed against the wall: as far out as the wall
        // allows, and up over the body until clear of it.
        {"wall", 10, kPulled, std::sqrt(kKeep * kKeep - kPulled * kPulled)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.blocker) + ", reach " + std::to_string(c.bodyReach));
        PhysicsFixture f;
        f.load(sceneWith(c.blocker));
        f.frames(1);
        ViewClearance clearance;
        Vec3 at = clearance.place(f.engine.physics(), {0, 0, 0}, kWanted, 1.0f / 60,
                                  &f.obj("/Followed"), c.bodyReach);
        EXPECT_NEAR(at.z, c.expectedZ, 0.02f);
        EXPECT_NEAR(at.y, c.expectedY, 0.02f);
        EXPECT_NEAR(at.x, 0.0f, 1e-4f);
        EXPECT_GE(glm::length(at), c.bodyReach) << "in the followed body";
    }
}

TEST(ViewClearance, PullsInAtOnceAndEasesBackOut) {
    PhysicsFixture f;
    f.load(sceneWith("wall"));
    f.obj("/Wall").setActive(false);
    f.frames(1);
    ViewClearance clearance;
    Physics& physics = f.engine.physics();
    const Object* followed = &f.obj("/Followed");
    const float dt = 1.0f / 60;
    EXPECT_NEAR(clearance.place(physics, {0, 0, 0}, kWanted, dt, followed).z, 14.0f, 1e-3f);

    // The wall appears: in front of it in the same frame.
    f.obj("/Wall").setActive(true);
    f.frames(1);
    EXPECT_NEAR(clearance.place(physics, {0, 0, 0}, kWanted, dt, followed).z, 6.9f, 0.02f);

    // Gone again: out a little each frame, never a jump, and back in full.
    f.obj("/Wall").setActive(false);
    f.frames(1);
    float last = 6.9f;
    for (int i = 0; i < 10; ++i) {
        float z = clearance.place(physics, {0, 0, 0}, kWanted, dt, followed).z;
        EXPECT_GT(z, last);
        EXPECT_LT(z - last, 1.0f);
        last = z;
    }
    for (int i = 0; i < 180; ++i)
        last = clearance.place(physics, {0, 0, 0}, kWanted, dt, followed).z;
    EXPECT_NEAR(last, 14.0f, 0.05f);
}
