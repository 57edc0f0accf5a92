// The player's missile shows the hit effect where it strikes ordinary
// scenery; the transformation controller takes it home 1.5 s later.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "player/TorvaneVehicleControlsSwitch.h"

namespace {

// A missile is fired at a wall whose tag decides whether the strike counts as scenery, and the
// shared MeshFireCarHit object is watched as it moves to the point of impact and back to the
// origin. Each test calls start first, which loads the scene with or without the controller, then
// fire, and then reads effect. The origin stands for "not shown", so the wall is placed well away
// from it.
std::string missileScene(const std::string& wallTag, bool withController) {
    std::string controller =
        withController
            ? R"({"name": "Controls", "components": [{"type": "TorvaneVehicleControlsSwitch"}]},)"
            : "";
    return R"({"objects": [)" + controller + R"(
        {"name": "MeshFireCarHit"},
        {"name": "Wall", "tag": ")" +
           wallTag + R"(", "position": [0, 0, 10],
         "components": [{"type": "BoxCollider", "size": [10, 10, 1]}]}]})";
}

// At 40 units a second the missile covers about 0.67 units per frame, more than its own width,
// while the tests expect the contact point to within 0.05; hence the continuous collision setting.
constexpr const char* kMissile = R"({"name": "PlayerMissile", "tag": "Missile", "components": [
    {"type": "RigidBody", "mass": 0.1, "useGravity": false, "continuous": true},
    {"type": "SphereCollider", "radius": 0.2},
    {"type": "MissileCollision"}]})";

class MissileCollisionTest : public ::testing::Test {
  protected:
    void start(const std::string& wallTag, bool withController) {
        // The player components are registered before the load because the scene may name
        // TorvaneVehicleControlsSwitch.
        f.registerComponents(registerPlayerComponents);
        f.addTemplate("PlayerMissile", kMissile);
        ASSERT_TRUE(f.load(missileScene(wallTag, withController)));
        f.frame();
    }
    // Fires a missile at the wall, 4 units away.
    tv::Object& fire() {
        tv::ObjectRef m = f.engine.instantiate({"PlayerMissile"}, {0, 0, 5}, tv::Quat(1, 0, 0, 0));
        m->require<tv::RigidBody>().setVelocity({0, 0, 40});
        return *m;
    }
    tv::Vec3 effect() { return f.obj("/MeshFireCarHit").position(); }
    CombatFixture f;
};

TEST_F(MissileCollisionTest, StrikingUntaggedSceneryShowsTheEffectUntilTheControllerResetsIt) {
    start("Untagged", true);
    fire();
    ASSERT_TRUE(f.runUntil([&] { return effect() != tv::Vec3(0, 0, 0); }, 0.5f));
    double struck = f.engine.time();
    // The wall's near face is at 10 - 0.5 = 9.5, and the missile's centre is one radius, 0.2,
    // short of it on contact, which gives 9.3.
    EXPECT_NEAR(effect().z, 9.3f, 0.05f);  // where the missile met the wall
    EXPECT_NEAR(effect().x, 0, 1e-4);
    ASSERT_TRUE(f.runUntil([&] { return effect() == tv::Vec3(0, 0, 0); }, 2.0f));
    EXPECT_NEAR(f.engine.time(), struck + 1.5, 1.0 / 60 + 1e-4);
    EXPECT_EQ(f.log().count("Called in missile"), 1);
}

TEST_F(MissileCollisionTest, AnEnemyShowsNothingFromTheMissileSide) {
    start("enemy", true);
    fire();
    // The flight takes about 0.11 s, so 2 s also cover the 1.5 s after which a reset would have
    // been logged.
    f.runSeconds(2.0f);
    EXPECT_EQ(effect(), tv::Vec3(0, 0, 0));
    EXPECT_EQ(f.log().count("Called in missile"), 0);
}

// The strike still places the effect when no controller exists, but it reports one engine error
// naming MissileCollision, and nothing brings the effect home.
TEST_F(MissileCollisionTest, WithoutAControllerTheEffectStaysWhereItWasShown) {
    start("Untagged", false);
    fire();
    f.runSeconds(2.0f);
    EXPECT_NEAR(effect().z, 9.3f, 0.05f);
    EXPECT_EQ(f.log().count("Called in missile"), 0);
    ASSERT_EQ(f.engineErrors().size(), 1u);
    EXPECT_NE(f.engineErrors()[0].find("MissileCollision"), std::string::npos);
}

}  // namespace
