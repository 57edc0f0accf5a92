// The player's road vehicle: ramming enemies counts kills on the kill-count
// path and completes the level 2 s after the last one; water fails it 0.5 s
// after the touch.
#include <gtest/gtest.h>

#include <cstdint>

#include <functional>
#include <string>

#include "CombatFixture.h"
#include "combat/CarCollidedCheck.h"

namespace {

// The car has no gravity because there is no ground, and frozen rotation keeps each ram straight.
// Enemies stand 10 apart so that one ram touches one enemy.
constexpr const char* kScene = R"({"objects": [
    {"name": "MeshFireCarHit"},
    {"name": "Car", "position": [0, 0, -20], "components": [
        {"type": "RigidBody", "useGravity": false, "freezeRotation": true},
        {"type": "BoxCollider", "size": [2, 1, 4]},
        {"type": "CarCollidedCheck"}]},
    {"name": "Enemy1", "tag": "enemy", "position": [0, 0, 0],
     "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
    {"name": "Enemy2", "tag": "enemy", "position": [10, 0, 0],
     "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
    {"name": "Enemy3", "tag": "enemy", "position": [20, 0, 0],
     "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
    {"name": "Water", "tag": "water", "position": [40, 0, 0],
     "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]}]})";

class CarCollidedCheckTest : public ::testing::Test {
  protected:
    // playerHealth is the number of rams still needed. It is stored before the scene loads.
    void start(int playerHealth) {
        f.store().setInt("PlayerHealth", playerHealth);
        ASSERT_TRUE(f.load(kScene));
    }
    // Drives the car into whatever stands at `at` from a unit away, runs
    // until `handled` says the contact step has run (or, without one, until
    // the car has stopped and a few frames more), then backs the car off.
    // Returns the game time of the frame whose contacts were handled.
    double ram(tv::Vec3 at, const std::function<bool()>& handled = {}, float halfDepth = 1) {
        tv::Object& car = f.obj("/Car");
        tv::RigidBody& body = car.require<tv::RigidBody>();
        // The car is 4 long, so its front is 2 ahead of its centre. Adding 3 to the half depth
        // leaves a gap of 1, crossed in 0.05 s at 20 units a second.
        car.setPosition(at - tv::Vec3(0, 0, halfDepth + 3));
        body.setVelocity({0, 0, 20});
        // Stays -1 when no `handled` is given, since no exact contact frame is known then.
        double when = -1;
        if (handled) {
            EXPECT_TRUE(f.runUntil(handled, 0.5f));
            // The time is read before the car is backed off, because that takes another frame.
            when = f.engine.time();
        } else {
            // Falling below half of the launch speed of 20 is taken as the stop. The extra frames
            // give the contact time to be handled.
            EXPECT_TRUE(f.runUntil([&] { return body.velocity().z < 10; }, 0.5f));
            f.frames(4);
        }
        car.setPosition({-30, 0, -20});  // out of everyone's way
        // Without this the car would keep its remaining speed and drift from the parking spot.
        body.setVelocity({0, 0, 0});
        f.frame();
        return when;
    }
    // A ram clears the enemy's tag, which makes this the sign that the contact was handled.
    bool untagged(const std::string& path) { return f.obj(path).tag() == "Untagged"; }
    // The water contact schedules LevelFail, so a pending call marks the touch before the failure
    // itself runs.
    bool failPending() { return f.comp<CarCollidedCheck>("/Car").isInvoking("LevelFail"); }
    tv::Vec3 effect() { return f.obj("/MeshFireCarHit").position(); }
    CombatFixture f;
};

TEST_F(CarCollidedCheckTest, TheThirdRamAtLevelThreeCompletesTwoSecondsLater) {
    // Three rams are needed for three enemies, so the last enemy is also the last kill.
    start(3);
    double hits[3];
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        std::string enemy = "/Enemy" + std::to_string(i);
        tv::Vec3 where = f.obj(enemy).position();
        hits[i - 1] = ram(where, [&] { return untagged(enemy); });
        EXPECT_EQ(f.obj(enemy).tag(), "Untagged");
        EXPECT_EQ(effect(), where);
        // The count goes 2, 1, and then stays at 1 on the ram that completes the level.
        EXPECT_EQ(f.store().getInt("PlayerHealth"), i < 3 ? 3 - i : 1);
    }
    ASSERT_TRUE(f.runUntil([&] { return f.engine.activeSceneName() == "Complete"; }, 3.0f));
    EXPECT_EQ(f.loadedNames(), (std::vector<std::string>{"Loading", "Complete"}));
    // Measured from the recorded contact of the third ram, not from now, as the ram has since
    // spent a frame on backing off.
    EXPECT_GE(f.loadTime("Loading"), hits[2] + 2.0 - 1e-4);
    EXPECT_LE(f.loadTime("Loading"), hits[2] + 2.0 + 1.0 / 60 + 1e-4);
    EXPECT_EQ(f.log().count("Level Complete"), 1);
    EXPECT_EQ(f.store().getInt("PlayerHealth"), 1);
}

TEST_F(CarCollidedCheckTest, AKillCountAtTheSmallestNumberStaysThere) {
    start(INT32_MIN);
    ram(f.obj("/Enemy1").position(), [&] { return untagged("/Enemy1"); });
    EXPECT_EQ(f.store().getInt("PlayerHealth"), INT32_MIN);
}

TEST_F(CarCollidedCheckTest, ARammedEnemyCountsOnceAndGoesWithTheEffect1point5sLater) {
    start(5);
    tv::Vec3 where = f.obj("/Enemy2").position();
    double hit = ram(where, [&] { return untagged("/Enemy2"); });
    ram(where);  // the same enemy again: no longer an "enemy"
    EXPECT_EQ(f.store().getInt("PlayerHealth"), 4);
    // An armoured enemy (a gun post) stops the bus and is not rammed down.
    f.obj("/Enemy3").setTag("armoured");
    ram(f.obj("/Enemy3").position());
    EXPECT_EQ(f.store().getInt("PlayerHealth"), 4);
    EXPECT_EQ(f.obj("/Enemy3").tag(), "armoured");

    f.runSeconds(static_cast<float>(hit + 1.4 - f.engine.time()));
    EXPECT_TRUE(f.exists("/Enemy2"));
    EXPECT_EQ(effect(), where);
    ASSERT_TRUE(f.runUntil([&] { return !f.exists("/Enemy2"); }, 0.3f));
    EXPECT_NEAR(f.engine.time(), hit + 1.5, 1.0 / 60 + 1e-4);
    EXPECT_EQ(effect(), tv::Vec3(0, 0, 0));
    EXPECT_TRUE(f.exists("/Enemy1"));
    EXPECT_TRUE(f.exists("/Enemy3"));
}

TEST_F(CarCollidedCheckTest, WaterFailsHalfASecondLater) {
    start(5);
    // The water box is 4 deep, so its half depth of 2 is passed to keep the same gap of 1 as for
    // an enemy.
    double touch = ram(
        {40, 0, 0}, [&] { return failPending(); }, 2);
    ASSERT_TRUE(f.runUntil([&] { return f.engine.activeSceneName() == "Fail"; }, 1.0f));
    EXPECT_EQ(f.loadedNames(), (std::vector<std::string>{"Loading", "Fail"}));
    EXPECT_GE(f.loadTime("Loading"), touch + 0.5 - 1e-4);
    EXPECT_LE(f.loadTime("Loading"), touch + 0.5 + 1.0 / 60 + 1e-4);
    EXPECT_EQ(f.log().count("Level fail"), 1);
    // Failing by water leaves the count of remaining rams alone.
    EXPECT_EQ(f.store().getInt("PlayerHealth"), 5);
}

TEST_F(CarCollidedCheckTest, WaterSoonAfterTheLastRamBeatsThePendingCompletion) {
    // One ram is enough here, so the completion is already pending when the car reaches the water.
    start(1);
    ram({0, 0, 0}, [&] { return untagged("/Enemy1"); });
    EXPECT_EQ(f.store().getInt("PlayerHealth"), 1);
    ram(
        {40, 0, 0}, [&] { return failPending(); }, 2);
    // The failure is due 0.5 s after the touch and the completion 2 s after the ram. Three seconds
    // go past both, so a completion that still ran would show in the loads and the log.
    f.runSeconds(3.0f);
    EXPECT_EQ(f.loadedNames(), (std::vector<std::string>{"Loading", "Fail"}));
    EXPECT_EQ(f.log().count("Level fail"), 1);
    EXPECT_EQ(f.log().count("Level Complete"), 0);
}

}  // namespace
