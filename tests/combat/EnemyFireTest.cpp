// Enemy gunners: the ground gunner's stream from 2 s on, the anti-air
// gunner's chains that start on each entry into range and add up.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "CombatFixture.h"
#include "combat/ShootAtPlayerFlight.h"

namespace {

// Small scenes written as JSON are stepped frame by frame, while a ShotWatch notes when bullets
// named EnemyBullet appear. The ground gunner tests drive it through runTo, which must look after
// each frame so that shot times are exact to the frame. The anti-air tests use the watch's own run
// and steer the craft between runs. Both groups then compare the recorded times with the expected
// rhythm, and the ground gunner and range tests also read a live bullet's velocity for its
// direction.
constexpr double kFrame = 1.0 / 60;

// The gunner stands at the origin with its muzzle 1 unit above it, and the optional robot is 20
// units along +x, so turning towards the robot swings the aim a quarter turn away from the default
// +z. The gunner argument is the component type, which lets one scene serve both guns.
std::string gunnerScene(bool withRobot, const std::string& gunner = "ShootAtPlayer") {
    std::string robot =
        withRobot ? R"({"name": "Robot", "tag": "PlayerRobot", "position": [20, 0, 0]},)" : "";
    return R"({"objects": [)" + robot + R"(
        {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
        {"name": "Gunner", "components": [
            {"type": ")" +
           gunner + R"(", "BulletPrefab": "EnemyBullet",
             "BulletShootPoint1": "/Gunner/Muzzle"}],
         "children": [{"name": "Muzzle", "position": [0, 1, 0]}]}]})";
}

void runTo(CombatFixture& f, ShotWatch& w, double t) {
    // The small slack absorbs rounding in the summed frame times; without it, a clock that lands a
    // hair below t would run one frame too many.
    while (f.engine.time() < t - 1e-6) {
        f.frame();
        w.look();
    }
}

// The menu's mock gun fires as the ground gunner does.
TEST(ShootAtPlayer, FiresFromTwoSecondsOnEvery0point15sBackwardsAlongTheMuzzle) {
    struct Case {
        const char* gunner;
        bool robot;
        // Bullets leave opposite to the facing at 50 units a second: a robot at +x gives -50 on x,
        // while an unturned gunner facing +z gives -50 on z.
        tv::Vec3 velocity;  // faces the robot, or keeps its aim without one
    };
    for (Case c :
         {Case{"ShootAtPlayer", true, {-50, 0, 0}}, Case{"ShootAtPlayer", false, {0, 0, -50}},
          Case{"menuShootingAi", true, {-50, 0, 0}}, Case{"menuShootingAi", false, {0, 0, -50}}}) {
        SCOPED_TRACE(std::string(c.gunner) + (c.robot ? " with a robot" : " without one"));
        CombatFixture f;
        ASSERT_TRUE(f.load(gunnerScene(c.robot, c.gunner)));
        ShotWatch w(f, "EnemyBullet");
        // The clock is stopped one frame before 2 s and then one frame after it, which pins the
        // first shot to that narrow gap and leaves a single bullet for find to return.
        runTo(f, w, 2.0 - kFrame);
        EXPECT_TRUE(w.times.empty());
        runTo(f, w, 2.0 + kFrame);
        ASSERT_EQ(w.times.size(), 1u);

        tv::Object* bullet = f.engine.find("EnemyBullet").tryGet();
        ASSERT_NE(bullet, nullptr);
        tv::Vec3 v = bullet->require<tv::RigidBody>().velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3);
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3);

        runTo(f, w, 4.0);
        // Even if each gap stretched to 0.15 s plus a frame, about 0.167 s, the 2 s since the
        // first shot would hold 12 gaps and so 13 shots.
        ASSERT_GE(w.times.size(), 13u);
        for (size_t i = 1; i < w.times.size(); ++i) {
            double gap = w.times[i] - w.times[i - 1];
            // Shots are seen only at frame ends, so a gap may run up to one frame over 0.15 s but
            // must not fall short of it.
            EXPECT_GE(gap, 0.15 - 1e-4) << i;
            EXPECT_LE(gap, 0.15 + kFrame + 1e-4) << i;
        }
        // Each bullet lives 1 s.
        EXPECT_EQ(f.count("EnemyBullet"), w.firedBetween(3.0 + 1e-4, 4.1));
    }
}

// A shot time that falls within the pause ends the firing for good. Off from 2.05 to 2.5 covers
// the shot due at 2.15, so nothing follows; off from 2.03 to 2.1 lies between two shots, and the
// stream goes on.
TEST(ShootAtPlayer, SwitchedOffAtAShotTimeTheGunnerNeverFiresAgain) {
    struct Case {
        const char* gunner;
        double off, on;  // switched off and on again at these times
        bool firesAgain;
    };
    // Shots at 2.0, 2.15, 2.3, ...: the first pause covers a shot time.
    for (Case c : {Case{"ShootAtPlayer", 2.05, 2.5, false}, Case{"ShootAtPlayer", 2.03, 2.1, true},
                   Case{"menuShootingAi", 2.05, 2.5, false}}) {
        SCOPED_TRACE(std::string(c.gunner) + " off at " + std::to_string(c.off));
        CombatFixture f;
        ASSERT_TRUE(f.load(gunnerScene(true, c.gunner)));
        ShotWatch w(f, "EnemyBullet");
        runTo(f, w, c.off);
        ASSERT_EQ(w.times.size(), 1u);
        f.obj("/Gunner").setActive(false);
        runTo(f, w, c.on);
        f.obj("/Gunner").setActive(true);
        runTo(f, w, 5.0);
        // At the slowest rhythm of about 0.167 s, the 2.9 s from 2.1 to 5.0 still hold 17 shots,
        // so more than 15 leaves some room.
        if (c.firesAgain)
            EXPECT_GT(w.firedBetween(c.on, 5.0), 15);
        else
            EXPECT_EQ(w.times.size(), 1u);
    }
}

// The craft starts 80 units away, outside the range of 50, so a test decides when it enters by
// moving it. The muzzle lies on the gun's own forward axis, so aiming the gun also lines up the
// bullets' path.
constexpr const char* kAntiAirScene = R"({"objects": [
    {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
    {"name": "Ufo", "position": [0, 0, 80]},
    {"name": "AntiAir", "components": [
        {"type": "ShootAtPlayerFlight", "PlayerUfo": "/Ufo", "BulletPrefab": "EnemyBullet",
         "Gun": "/AntiAir/Gun", "BulletShootPoint1": "/AntiAir/Gun/Muzzle"}],
     "children": [{"name": "Gun", "position": [0, 2, 0],
                   "children": [{"name": "Muzzle", "position": [0, 0, 1]}]}]}]})";

// The distance is taken from the AntiAir object, not from its raised gun: 30 and 40 make exactly
// 50 from the origin, but slightly more from the gun 2 units up. With z at 40.01 the distance is
// about 50.008, just out of range.
TEST(ShootAtPlayerFlight, TheCraftAtExactlyFiftyUnitsIsInRange) {
    struct Case {
        tv::Vec3 craft;
        bool inRange;
    };
    for (Case c : {Case{{30, 0, 40}, true}, Case{{30, 0, 40.01f}, false}}) {
        SCOPED_TRACE(c.craft.z);
        CombatFixture f;
        ASSERT_TRUE(f.load(kAntiAirScene));
        f.obj("/Ufo").setPosition(c.craft);
        ShotWatch w(f, "EnemyBullet");
        // Half a second is enough for the entry to be noticed but too short for the first shot, so
        // the log line and the flag are checked before bullets appear.
        w.run(0.5f);
        EXPECT_EQ(f.log().count("Looks like working") > 0, c.inRange);
        EXPECT_EQ(f.comp<ShootAtPlayerFlight>("/AntiAir").isshootingcalled, c.inRange);
        w.run(1.0f);
        EXPECT_EQ(!w.times.empty(), c.inRange);
        if (!c.inRange) continue;
        // The craft is in place before the first frame, so the entry is noticed in that frame and
        // the 1 s delay counts from there.
        EXPECT_NEAR(w.times[0], 1.0 + kFrame, kFrame + 1e-4);  // 1 s after entering

        // The gun aims at the craft; its bullets fly back along it at 100.
        tv::Object& gun = f.obj("/AntiAir/Gun");
        tv::Vec3 aim = glm::normalize(c.craft - gun.position());
        EXPECT_NEAR(glm::dot(gun.forward(), aim), 1.0f, 1e-4);
        tv::Object* bullet = f.engine.find("EnemyBullet").tryGet();
        ASSERT_NE(bullet, nullptr);
        tv::Vec3 v = bullet->require<tv::RigidBody>().velocity();
        EXPECT_NEAR(glm::length(v), 100.0f, 1e-2);
        EXPECT_NEAR(glm::dot(glm::normalize(v), aim), -1.0f, 1e-4);
    }
}

TEST(ShootAtPlayerFlight, EveryNewEntryIntoRangeAddsAChain) {
    CombatFixture f;
    ASSERT_TRUE(f.load(kAntiAirScene));
    tv::Object& ufo = f.obj("/Ufo");
    ShotWatch w(f, "EnemyBullet");
    w.run(0.5f);
    EXPECT_TRUE(w.times.empty());
    ufo.setPosition({0, 0, 40});  // in range: a chain from 1 s later
    w.run(3.0f);
    // The window opens after the chain's start at about 1.5 s. Its 1.5 s hold 10 shots at 0.15 s
    // each, give or take one at the edges.
    int oneChain = w.firedBetween(2.0, 3.5);
    EXPECT_GE(oneChain, 9);
    EXPECT_LE(oneChain, 11);

    // The craft has to spend some frames outside, because a chain is added by entering the range
    // and not by staying in it.
    ufo.setPosition({0, 0, 60});  // out and back in: a second chain
    w.run(0.1f);
    ufo.setPosition({0, 0, 40});
    w.run(3.0f);
    // The second chain starts at about 4.6 s, so both are firing throughout this window; the
    // margin of 2 allows for each chain's shots falling differently at its edges.
    int twoChains = w.firedBetween(5.0, 6.5);
    EXPECT_GE(twoChains, 2 * oneChain - 2);
    EXPECT_LE(twoChains, 2 * oneChain + 2);

    ufo.setPosition({0, 0, 80});  // the chains do not test the range
    w.run(1.0f);
    // One chain fires about 7 shots in a second, so 12 can only be reached if both are still
    // running with the craft 80 units away.
    EXPECT_GE(w.firedBetween(6.6, 7.6), 12);
}

}  // namespace
