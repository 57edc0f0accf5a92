// The third-person character: walking relative to the main camera's
// heading, turning, staying on the ground, walls, jumping, clips.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/ThirdPersonCharacter.h"
#include "platform/scene/ClipPlayer.h"
#include "platform/ui/Input.h"

using namespace tv;

namespace {

// Builds the scene text around a robot at the origin, on the shared ground. `more` is spliced in
// straight after the robot, inside the objects array, so a non-empty value must begin with a
// comma, as the wall's does.
std::string characterScene(Vec3 cameraEuler, const std::string& more = "") {
    std::string cam =
        R"({"name": "Cam", "tag": "MainCamera", "position": [0, 5, -10], "rotation": [)" +
        std::to_string(cameraEuler.x) + ", " + std::to_string(cameraEuler.y) + ", " +
        std::to_string(cameraEuler.z) + R"(], "components": [{"type": "Camera"}]})";
    return R"({"objects": [)" + groundJson() + ", " + cam + R"(,
      {"name": "Robot", "tag": "PlayerRobot",
       "components": [{"type": "ThirdPersonCharacter", "moveSpeed": 4},
                      {"type": "ClipPlayer", "clips": [
                          {"name": "Walking", "length": 1, "loop": true},
                          {"name": "Idle", "length": 1, "loop": true}]}]})" +
           more + "]}";
}

TEST(PhysicsCharacter, WalksRelativeToTheCameraHeading) {
    struct Case {
        Vec3 cameraEuler;
        float vertical, horizontal;
        Vec3 expected;  // direction of travel
    };
    // A positive yaw takes +z toward +x and so +x toward -z: with the camera at yaw 90, "Vertical"
    // 1 travels along +x and "Horizontal" 1 along -z.
    const Case cases[] = {
        {{0, 0, 0}, 1, 0, {0, 0, 1}},
        {{0, 90, 0}, 1, 0, {1, 0, 0}},  // camera turned 90 degrees: "Vertical" is world +x
        {{0, 90, 0}, 0, 1, {0, 0, -1}},
        {{0, 180, 0}, 1, 0, {0, 0, -1}},
        {{0, 0, 0}, 0, -1, {-1, 0, 0}},
        {{35, 90, 0}, 1, 0, {1, 0, 0}},  // looking down at it: flattened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << c.cameraEuler.x << "," << c.cameraEuler.y
                                        << " v " << c.vertical << " h " << c.horizontal);
        // A new world for each case, so that no position, heading or axis value carries over from
        // the one before.
        PhysicsFixture f;
        f.load(characterScene(c.cameraEuler));
        f.runSeconds(0.5f);  // settles on the ground
        // Taken after settling, so that any shift while landing doesn't count as walking.
        Vec3 start = f.at("/Robot");
        f.input().setVirtualAxis("Vertical", c.vertical);
        f.input().setVirtualAxis("Horizontal", c.horizontal);
        f.runSeconds(1);
        Vec3 moved = f.at("/Robot") - start;
        // One second at moveSpeed 4. This also checks the pitched camera: a heading flattened but
        // not normalized again would give only 4 * cos 35, about 3.3.
        EXPECT_NEAR(glm::length(moved), 4.0f, 0.2f);
        EXPECT_GT(glm::dot(glm::normalize(moved), c.expected), 0.999f);
        EXPECT_NEAR(f.at("/Robot").y, 0.0f, 0.05f);  // stays on the ground
        // It has turned to face the way it walks.
        EXPECT_GT(glm::dot(f.obj("/Robot").forward(), c.expected), 0.99f);
        EXPECT_TRUE(f.engineErrors().empty());
    }
}

TEST(PhysicsCharacter, WallStopsIt) {
    PhysicsFixture f;
    f.load(characterScene(Vec3(0), R"(, {"name": "Wall", "position": [0, 1, 3],
        "components": [{"type": "BoxCollider", "size": [10, 2, 1]}]})"));
    // Unhindered, three seconds at speed 4 would carry it 12 units, far past the wall, whose near
    // face is at 3 - 0.5 = 2.5.
    f.input().setVirtualAxis("Vertical", 1);
    f.runSeconds(3);
    EXPECT_NEAR(f.at("/Robot").z, 2.5f - 0.5f, 0.05f);  // capsule against the wall's face
    EXPECT_NEAR(f.at("/Robot").y, 0.0f, 0.05f);
}

TEST(PhysicsCharacter, JumpsWhenJumpGoesDownEvenInAFrameWithoutAStep) {
    PhysicsFixture f;
    f.load(characterScene(Vec3(0)));
    f.frames(25, 0.02f);  // one step a frame: settled, no step left over
    EXPECT_TRUE(f.comp<ThirdPersonCharacter>("/Robot").grounded());
    f.input().setVirtualButton("Jump", true);
    // The press arrives in a frame that runs no step, so it has to be kept until a later frame's
    // step can act on it; the loop below would otherwise see no jump.
    f.frame(0.005f);  // too short for a physics step
    float top = 0;
    for (int i = 0; i < 60; ++i) {
        f.frame(0.02f);
        top = std::max(top, f.at("/Robot").y);
    }
    // The scene sets no jumpHeight, so 1.5 is the component's default.
    EXPECT_NEAR(top, 1.5f, 0.15f);               // jumpHeight
    EXPECT_NEAR(f.at("/Robot").y, 0.0f, 0.05f);  // and back on the ground

    // Still held: no second jump.
    top = 0;
    for (int i = 0; i < 60; ++i) {
        f.frame(0.02f);
        top = std::max(top, f.at("/Robot").y);
    }
    EXPECT_LT(top, 0.05f);
}

TEST(PhysicsCharacter, PlaysWalkingWhileItWalksAndIdleWhileItStands) {
    PhysicsFixture f;
    f.load(characterScene(Vec3(0)));
    auto& anim = f.comp<ClipPlayer>("/Robot");
    f.runSeconds(0.2f);
    // "Walking" comes first in the scene's clip list, so "Idle" here is a choice, not just the
    // first clip.
    EXPECT_EQ(anim.current(), "Idle");
    f.input().setVirtualAxis("Horizontal", 1);
    f.runSeconds(0.2f);
    EXPECT_EQ(anim.current(), "Walking");
    f.input().setVirtualAxis("Horizontal", 0);
    f.runSeconds(0.2f);
    EXPECT_EQ(anim.current(), "Idle");
}

TEST(PhysicsCharacter, HiddenCharacterDoesNotWalk) {
    PhysicsFixture f;
    f.load(characterScene(Vec3(0)));
    f.runSeconds(0.3f);
    f.obj("/Robot").setActive(false);
    f.input().setVirtualAxis("Vertical", 1);
    f.runSeconds(1);
    EXPECT_NEAR(f.at("/Robot").z, 0.0f, 1e-3f);
    f.obj("/Robot").setActive(true);
    f.runSeconds(1);
    // The axis is still held from before, so it walks without new input; about 4 units, not 8,
    // shows that the hidden second isn't made up.
    EXPECT_NEAR(f.at("/Robot").z, 4.0f, 0.2f);
}

}  // namespace
