// What the player hears in a fight: enemy shots only from close by, a hit
// on the player, a ring, a ram and a missile on scenery, each played once
// per event by name (counted by the engine's audio, device or not).
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "platform/sound/Audio.h"
#include "state/SoundNames.h"

namespace {

// A gunner at the origin facing a player robot 20 units off; the player's
// view (a "MainCamera") stands `viewAt` units away along x.
std::string gunnerScene(const std::string& gunner, float viewAt) {
    return R"({"objects": [
        {"name": "Robot", "tag": "PlayerRobot", "position": [20, 0, 0]},
        {"name": "View", "tag": "MainCamera", "position": [)" +
           std::to_string(viewAt) + R"(, 3, 0]},
        {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
        {"name": "Gunner", "components": [
            {"type": ")" +
           gunner + R"(", "BulletPrefab": "EnemyBullet",
             "BulletShootPoint1": "/Gunner/Muzzle"}],
         "children": [{"name": "Muzzle", "position": [0, 1, 0]}]}]})";
}

TEST(CombatSounds, EnemyShotsAreHeardOnlyNearThePlayersView) {
    struct Case {
        const char* gunner;
        float viewAt;
        bool heard;
    };
    for (Case c : {Case{"ShootAtPlayer", 30, true}, Case{"ShootAtPlayer", 69, true},
                   Case{"ShootAtPlayer", 75, false}, Case{"ShootAtPlayer", 400, false},
                   // The menu's mock gun is scenery: never heard.
                   Case{"menuShootingAi", 30, false}}) {
        SCOPED_TRACE(std::string(c.gunner) + " seen from " + std::to_string(c.viewAt));
        CombatFixture f;
        ASSERT_TRUE(f.load(gunnerScene(c.gunner, c.viewAt)));
        f.runSeconds(1.9f);
        EXPECT_EQ(f.engine.audio().played(sounds::EnemyGun), 0);  // no shot before 2 s
        ShotWatch w(f, "EnemyBullet");
        w.run(1.0f);
        ASSERT_FALSE(w.times.empty());
        // One shot sound per bullet fired, when heard.
        EXPECT_EQ(f.engine.audio().played(sounds::EnemyGun), c.heard ? int(w.times.size()) : 0);
    }
}

TEST(CombatSounds, AHitOnThePlayerSoundsOncePerBulletThatHurts) {
    struct Case {
        const char* tag;
        int hits;
    };
    for (Case c : {Case{"PlayerRobot", 1}, Case{"Player", 1}, Case{"enemy", 0}}) {
        SCOPED_TRACE(c.tag);
        CombatFixture f;
        ASSERT_TRUE(f.load(R"({"objects": [
            {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
            {"name": "Target", "components": [{"type": "SphereCollider", "radius": 1}]}]})"));
        f.obj("/Target").setTag(c.tag);
        tv::ObjectRef b = f.engine.instantiate({"EnemyBullet"}, {0, 0, -5}, tv::Quat(1, 0, 0, 0));
        b->require<tv::RigidBody>().setVelocity({0, 0, 20});
        f.runSeconds(0.6f);
        EXPECT_EQ(f.engine.audio().played(sounds::Hit), c.hits);
    }
}

TEST(CombatSounds, ARingChimesWhenThePlayerCollectsIt) {
    struct Case {
        const char* tag;
        int chimes;
    };
    for (Case c : {Case{"Player", 1}, Case{"PlayerRobot", 0}}) {
        SCOPED_TRACE(c.tag);
        CombatFixture f;
        ASSERT_TRUE(f.load(R"({"objects": [
            {"name": "Ring", "components": [
                {"type": "SphereCollider", "radius": 2, "isTrigger": true},
                {"type": "RingCollection"}]}]})"));
        f.launch(c.tag, {0, 0, -4}, {0, 0, 20}, 1.0f);
        f.runSeconds(0.6f);
        EXPECT_EQ(f.engine.audio().played(sounds::Ring), c.chimes);
    }
}

// An explosion is heard wherever one shows: the blast's own sound as its
// copy comes to life, a rammed enemy, a missile on scenery.
TEST(CombatSounds, EveryExplosionIsHeard) {
    CombatFixture f;
    f.addTemplate("Bang", R"({"name": "Bang", "components": [
        {"type": "SoundOnStart", "sound": "explosion"}]})");
    ASSERT_TRUE(f.load(R"({"objects": [{"name": "MeshFireCarHit"}]})"));
    EXPECT_EQ(f.engine.audio().played(sounds::Explosion), 0);
    f.engine.instantiate({"Bang"}, {0, 0, 0}, tv::Quat(1, 0, 0, 0));
    f.engine.instantiate({"Bang"}, {5, 0, 0}, tv::Quat(1, 0, 0, 0));
    f.frame();
    EXPECT_EQ(f.engine.audio().played(sounds::Explosion), 2);
}

TEST(CombatSounds, ARamSoundsAnExplosionOnceForEachEnemy) {
    CombatFixture f;
    ASSERT_TRUE(f.load(R"({"objects": [
        {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
        {"name": "MeshFireCarHit"},
        {"name": "Enemy", "tag": "enemy", "components": [
            {"type": "BoxCollider", "size": [2, 2, 2]}]},
        {"name": "Bus", "tag": "Player", "position": [0, 0, -6], "components": [
            {"type": "RigidBody", "mass": 10, "useGravity": false},
            {"type": "BoxCollider", "size": [2, 2, 2]},
            {"type": "CarCollidedCheck"}]}]})"));
    f.obj("/Bus").require<tv::RigidBody>().setVelocity({0, 0, 15});
    f.runSeconds(1.0f);
    EXPECT_EQ(f.engine.audio().played(sounds::Explosion), 1);  // the cleared tag counts once
}

}  // namespace
