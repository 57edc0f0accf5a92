// The mock battle behind the menu plays by itself and dies down within a
// few seconds.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "CombatFixture.h"
#include "platform/core/EngineInternals.h"

namespace {

constexpr const char* kScene = R"({"objects": [
    {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
    {"name": "MeshFireCarHit"},
    {"name": "MockPlayer", "tag": "PlayerRobot", "position": [0, 0, 0], "components": [
        {"type": "MenuPlayerShoot", "Missile": "MenuMissile",
         "BulletShootPoint1": "/MockPlayer/Muzzle"}],
     "children": [{"name": "Muzzle", "position": [0, 0, 0]}]},
    {"name": "MockEnemy", "tag": "enemy", "position": [30, 0, 40], "components": [
        {"type": "MenuEnemyaiBullethit", "BlastVehicle": "Explosion"}],
     "children": [{"name": "Gun", "position": [0, 1, 0], "components": [
        {"type": "menuShootingAi", "BulletPrefab": "EnemyBullet",
         "BulletShootPoint1": "/MockEnemy/Gun/Muzzle"}],
        "children": [{"name": "Muzzle", "position": [0, 0, 1]}]}]}]})";

// The menu missile needs no collider: nothing in the mock battle hits.
constexpr const char* kMissile = R"({"name": "MenuMissile", "components": [
    {"type": "RigidBody", "mass": 0.1, "useGravity": false, "layer": "PlayerProjectile"},
    {"type": "Menumissilecollision"}]})";

TEST(MenuBattle, PlaysItsTimelineAndStopsByItself) {
    CombatFixture f;
    f.addTemplate("MenuMissile", kMissile);
    ASSERT_TRUE(f.load(kScene));
    ShotWatch missiles(f, "MenuMissile");
    ShotWatch bullets(f, "EnemyBullet");
    auto run = [&](float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            f.frame();
            missiles.look();
            bullets.look();
        }
    };

    run(1.1f);
    ASSERT_EQ(missiles.times.size(), 1u);
    EXPECT_NEAR(missiles.times[0], 1.0, 1.0 / 60 + 1e-4);
    // Aimed at the mock enemy, flying forwards at 100.
    tv::Object* missile = f.engine.find("MenuMissile").tryGet();
    ASSERT_NE(missile, nullptr);
    tv::Vec3 v = missile->require<tv::RigidBody>().velocity();
    EXPECT_NEAR(glm::length(v), 100, 1e-2);
    EXPECT_NEAR(glm::dot(glm::normalize(v), glm::normalize(tv::Vec3(30, 0, 40))), 1, 1e-4);
    // Coming to life it shows the hit effect and takes it home at once.
    EXPECT_EQ(f.log().count("Called in missile"), 1);
    EXPECT_EQ(f.obj("/MeshFireCarHit").position(), tv::Vec3(0, 0, 0));
    EXPECT_TRUE(bullets.times.empty());

    run(1.0f);  // 2.1 s: second missile, the gun opens fire, the enemy explodes
    EXPECT_EQ(missiles.times.size(), 2u);
    EXPECT_FALSE(bullets.times.empty());
    EXPECT_NEAR(bullets.times.front(), 2.0, 1.0 / 60 + 1e-4);
    EXPECT_EQ(f.count("Explosion"), 1);
    EXPECT_TRUE(f.exists("/MockEnemy"));
    // The gun faces the mock player.
    tv::Object& gun = f.obj("/MockEnemy/Gun");
    EXPECT_NEAR(glm::dot(gun.forward(), glm::normalize(-gun.position())), 1, 1e-4);

    run(0.5f);  // 2.6 s: the enemy and its gun are gone
    EXPECT_FALSE(f.exists("/MockEnemy"));
    size_t bulletsFired = bullets.times.size();
    EXPECT_GE(bulletsFired, 3u);
    EXPECT_LE(bulletsFired, 4u);

    run(4.0f);  // nothing fires again, and everything runs down
    EXPECT_EQ(missiles.times.size(), 2u);
    EXPECT_EQ(bullets.times.size(), bulletsFired);
    EXPECT_EQ(f.count("MenuMissile") + f.count("EnemyBullet") + f.count("Explosion"), 0);
    EXPECT_EQ(tv::EngineInternals::scheduler(f.engine).size(), 0u);
    EXPECT_TRUE(f.engineErrors().empty());
}

TEST(MenuBattle, WithoutAnEnemyTheMockPlayerNeverFires) {
    CombatFixture f;
    f.addTemplate("MenuMissile", kMissile);
    ASSERT_TRUE(f.load(R"({"objects": [
        {"name": "MockPlayer", "components": [
            {"type": "MenuPlayerShoot", "Missile": "MenuMissile",
             "BulletShootPoint1": "/MockPlayer"}]}]})"));
    f.runSeconds(3.0f);
    EXPECT_EQ(f.count("MenuMissile"), 0);
    EXPECT_EQ(tv::EngineInternals::scheduler(f.engine).size(), 0u);
}

}  // namespace
