// Enemies that hunt the player in a level (one with a PlayerTracker and a
// LevelLayout): gunners that lead a moving form and hold fire beyond reach,
// the low-health warning, patrols that close in and robots that charge.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "CombatFixture.h"
#include "combat/ChargeAtPlayer.h"
#include "combat/HealthReadout.h"
#include "combat/PatrolPursuit.h"
#include "platform/sound/Audio.h"
#include "player/PlayerTracker.h"

namespace {

// A gunner at the origin, the player's robot (a box tagged "PlayerRobot")
// at `robot`, the tracker and a layout whose fire is the same at every
// level: bullets at 60 a second reaching 90, no stray, and `lead`.
std::string huntScene(tv::Vec3 robot, float lead) {
    auto n = [](float v) { return std::to_string(v); };
    return R"({"objects": [
        {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
        {"name": "Layout", "components": [{"type": "LevelLayout",
            "bulletSpeedFirst": 60, "bulletSpeedLast": 60,
            "bulletReachFirst": 90, "bulletReachLast": 90,
            "leadFirst": )" +
           n(lead) + R"(, "leadLast": )" + n(lead) + R"(}]},
        {"name": "Bar", "components": [{"type": "Image"}]},
        {"name": "Hud", "components": [{"type": "playerHealthbar", "HealthBar": "/Bar"}]},
        {"name": "Player", "components": [{"type": "PlayerTracker", "Forms": ["/Player/Robot"],
                                           "AimHeights": [0]}],
         "children": [{"name": "Robot", "tag": "PlayerRobot", "position": [)" +
           n(robot.x) + "," + n(robot.y) + "," + n(robot.z) + R"(], "components": [
             {"type": "RigidBody", "isKinematic": true, "useGravity": false},
             {"type": "BoxCollider", "size": [2, 4, 2]}]}]},
        {"name": "Gunner", "components": [
            {"type": "ShootAtPlayer", "BulletPrefab": "EnemyBullet",
             "BulletShootPoint1": "/Gunner/Muzzle"}],
         "children": [{"name": "Muzzle", "position": [0, 0, 0]}]}]})";
}

// A robot crossing the line of fire 40 units off at 10 units a second is
// hit by a gun that leads it and missed by one that aims where it is.
TEST(HuntingGunner, LeadsAFormCrossingItsLineOfFire) {
    struct Case {
        float lead;
        bool hits;
    };
    for (Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE("lead " + std::to_string(c.lead));
        CombatFixture f;
        f.registerComponents(registerPlayerComponents);
        ASSERT_TRUE(f.load(huntScene({-15, 0, 40}, c.lead)));
        tv::Object& robot = f.obj("/Player/Robot");
        // 4 s of crossing: the first shots leave at 2 s and the bullets
        // take two thirds of a second to get there, so some 9 land.
        for (int i = 0; i < 240; ++i) {
            robot.setPosition(robot.position() + tv::Vec3(10.0f / 60, 0, 0));
            f.frame();
        }
        float lost = 500 - playerHealthbar::Health;
        if (c.hits)
            EXPECT_GE(lost, 7) << "of about 9 shots";
        else
            EXPECT_EQ(lost, 0);
        // It turns about the upright only.
        EXPECT_NEAR(f.obj("/Gunner").forward().y, 0, 1e-4);
    }
}

// The gun holds its fire while the player is well beyond its bullets' reach
// (90 here) and opens up as the player comes near.
TEST(HuntingGunner, HoldsItsFireBeyondReach) {
    struct Case {
        float distance;
        bool fires;
    };
    for (Case c : {Case{150, false}, Case{100, true}, Case{40, true}}) {
        SCOPED_TRACE("at " + std::to_string(c.distance));
        CombatFixture f;
        f.registerComponents(registerPlayerComponents);
        ASSERT_TRUE(f.load(huntScene({0, 0, c.distance}, 1.0f)));
        ShotWatch w(f, "EnemyBullet");
        w.run(2.05f);  // just past the first shot time
        EXPECT_EQ(!w.times.empty(), c.fires) << w.times.size();
        if (c.fires) {
            tv::Object* bullet = f.engine.find("EnemyBullet").tryGet();
            ASSERT_NE(bullet, nullptr);  // the first, still in flight
            tv::Vec3 v = bullet->require<tv::RigidBody>().velocity();
            EXPECT_NEAR(glm::length(v), 60, 1e-3);  // the layout's speed, at the robot
            EXPECT_GT(v.z, 59);
        }
        w.run(1.0f);
        EXPECT_EQ(!w.times.empty(), c.fires) << w.times.size();
    }
}

std::string readoutScene() {
    return R"({"objects": [
        {"name": "Bar", "components": [{"type": "Image"}]},
        {"name": "Hud", "components": [
            {"type": "playerHealthbar", "HealthBar": "/Bar"},
            {"type": "HealthReadout", "Bar": "/Bar", "Value": "/Value", "Warning": "/Warning"}]},
        {"name": "Value", "components": [{"type": "Text"}]},
        {"name": "Warning", "active": false, "components": [{"type": "Text"}]}]})";
}

// Below 30% of full health the warning blinks and beeps; above it all is
// quiet. The number always shows the points left.
TEST(HealthReadout, WarnsWhileHealthIsLow) {
    struct Case {
        float health;
        bool low;
    };
    for (Case c : {Case{500, false}, Case{151, false}, Case{149, true}, Case{1, true}}) {
        SCOPED_TRACE(c.health);
        CombatFixture f;
        ASSERT_TRUE(f.load(readoutScene()));
        f.frame();
        playerHealthbar::Health = c.health;
        f.frame();
        auto& readout = f.comp<HealthReadout>("/Hud");
        EXPECT_EQ(f.comp<tv::Text>("/Value").text, std::to_string(static_cast<int>(c.health)));
        EXPECT_EQ(readout.low(), c.low);
        EXPECT_EQ(f.obj("/Warning").activeSelf(), c.low);
        tv::Vec4 bar = f.comp<tv::Image>("/Bar").color;
        EXPECT_EQ(bar.r > bar.g, c.low);  // red when low, green otherwise
        f.runSeconds(0.6f);
        EXPECT_FALSE(f.obj("/Warning").activeSelf());  // off between blinks
        f.runSeconds(2.0f);
        // A beep as it ran low, then one every 1.2 s.
        EXPECT_EQ(f.engine.audio().played("lowhealth"), c.low ? 3 : 0);
    }
}

std::string hunterScene(const std::string& hunter, const std::string& more = "") {
    return R"({"objects": [)" + more + R"(
        {"name": "Player", "components": [{"type": "PlayerTracker", "Forms": ["/Player/Robot"],
                                           "AimHeights": [2]}],
         "children": [{"name": "Robot", "position": [0, 0, 0]}]},
        {"name": "End", "position": [0, 0, 300]},
        {"name": "Hunter", "position": [0, 0, 50], "components": [)" +
           hunter + R"(]}]})";
}

// A patrol's end point goes to 20 short of the player while it is within
// 90, on the patrol's side, and home again once it is not.
TEST(PatrolPursuit, MovesThePatrolsEndPointNearThePlayerWhileInRange) {
    CombatFixture f;
    f.registerComponents(registerPlayerComponents);
    ASSERT_TRUE(f.load(hunterScene(
        R"({"type": "PatrolPursuit", "EndPoint": "/End", "Range": 90, "StandOff": 20})")));
    f.frames(2);
    EXPECT_TRUE(f.comp<PatrolPursuit>("/Hunter").pursuing());
    tv::Vec3 end = f.obj("/End").position();
    EXPECT_NEAR(end.z, 20, 1e-3);
    EXPECT_NEAR(end.x, 0, 1e-3);
    f.obj("/Player/Robot").setPosition({0, 0, -100});
    f.frames(2);
    EXPECT_FALSE(f.comp<PatrolPursuit>("/Hunter").pursuing());
    EXPECT_NEAR(f.obj("/End").position().z, 300, 1e-3);
}

// An enemy robot closes in at its speed and stops short; out of range it
// stays where it is.
TEST(ChargeAtPlayer, ClosesInAndStopsShort) {
    struct Case {
        float from;
        float after1s;
        float after10s;
    };
    for (Case c : {Case{50, 43, 10}, Case{80, 80, 80}}) {
        SCOPED_TRACE(c.from);
        CombatFixture f;
        f.registerComponents(registerPlayerComponents);
        ASSERT_TRUE(f.load(
            hunterScene(R"({"type": "ChargeAtPlayer", "Range": 60, "StandOff": 10, "Speed": 7})")));
        f.obj("/Hunter").setPosition({0, 0, c.from});
        f.frame();
        f.runSeconds(1.0f);
        EXPECT_NEAR(f.obj("/Hunter").position().z, c.after1s, 0.2f);
        f.runSeconds(9.0f);
        EXPECT_NEAR(f.obj("/Hunter").position().z, c.after10s, 1e-3);
        EXPECT_NEAR(f.obj("/Hunter").position().y, 0, 1e-4);  // over the ground
    }
}

// A building between it and the player: the robot walks up to its wall and
// along it, never into it; square on to a wide wall it stops there; in a
// corner (side walls 8 units either way) it stops before the side wall.
TEST(ChargeAtPlayer, SlidesAlongAWallInsteadOfWalkingThroughIt) {
    struct Case {
        float wallTurn;  // degrees about y; 0 is square on
        bool corner;
        bool slides;
        float farthest;  // from the line it came along
    };
    for (Case c : {Case{0, false, false, 60}, Case{40, false, true, 60}, Case{40, true, true, 7}}) {
        SCOPED_TRACE(c.wallTurn);
        SCOPED_TRACE(c.corner ? "in a corner" : "one wall");
        CombatFixture f;
        f.registerComponents(registerPlayerComponents);
        std::string wall = R"({"name": "Wall", "position": [0, 0, 30], "rotation": [0, )" +
                           std::to_string(c.wallTurn) + R"(, 0],
            "components": [{"type": "BoxCollider", "size": [60, 10, 2], "center": [0, 5, 0]}]},)";
        if (c.corner)
            for (const char* x : {"8", "-8"})
                wall += R"({"name": "Side", "position": [)" + std::string(x) + R"(, 0, 35],
                    "components": [{"type": "BoxCollider", "size": [2, 10, 40], "center": [0, 5, 0]}]},)";
        ASSERT_TRUE(f.load(hunterScene(
            R"({"type": "ChargeAtPlayer", "Range": 60, "StandOff": 10, "Speed": 7})", wall)));
        f.obj("/Hunter").setPosition({0, 0, 50});
        f.frame();
        f.runSeconds(6.0f);
        tv::Vec3 at = f.obj("/Hunter").position();
        // The wall's near face, along the line from the hunter's start.
        EXPECT_GT(at.z, 30 + 1.0f - std::abs(at.x) * std::tan(c.wallTurn * 3.14159f / 180)) << at.x;
        EXPECT_LT(at.z, 40);  // it did close in
        EXPECT_EQ(std::abs(at.x) > 2, c.slides) << at.x;
        EXPECT_LT(std::abs(at.x), c.farthest);
    }
}

}  // namespace
