// Points enemies: bullets wear them down, a missile or the player robot
// destroys them, and each adds its 500 points once.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/PlayerBulletHit.h"
#include "state/LevelTargetmanager.h"

namespace {

// The enemy's box is 2 units deep about the origin, so its near face is at z -1. A shot started at
// z -1.5 and flying at 30 covers that half unit in one sixtieth of a second. The quarter turn
// about y lets a test see whether a blast takes over the enemy's rotation.
constexpr const char* kScene = R"({"objects": [
    {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
    {"name": "MeshFireCarHit"},
    {"name": "Enemy", "position": [0, 0, 0], "rotation": [0, 90, 0], "components": [
        {"type": "BoxCollider", "size": [2, 2, 2]},
        {"type": "PlayerBulletHit", "BlastVehicle": "Explosion"}]}]})";

class PlayerBulletHitTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a scene that did
    // not load.
    void SetUp() override { ASSERT_TRUE(f.load(kScene)); }
    // Looks the component up afresh on each call, so call it only while the enemy is still in the
    // scene.
    PlayerBulletHit& enemy() { return f.comp<PlayerBulletHit>("/Enemy"); }
    CombatFixture f;
};

TEST(PlayerBulletHit, TheHundredthBulletDestroysTheEnemy) {
    struct Case {
        int bullets;
        bool destroyed;
        int helath;
        int points;
    };
    // One bullet takes one point of the 100: 99 leave 1 and score nothing, the next brings 0 and
    // the 500 points.
    for (Case c : {Case{99, false, 1, 0}, Case{100, true, 0, 500}}) {
        SCOPED_TRACE(c.bullets);
        CombatFixture f;
        ASSERT_TRUE(f.load(kScene));
        for (int i = 0; i < c.bullets; ++i) {
            f.launch("PlayerBullet", {0, 0, -1.5f}, {0, 0, 30}, 0.08f);
            // Six frames let each bullet arrive before the next is launched, so the log counts
            // contacts one by one.
            f.frames(6);
        }
        // Longer than the 0.2 s a destroyed enemy stays in the scene, yet far shorter than the
        // explosion's 2 s.
        f.runSeconds(0.3f);
        EXPECT_EQ(f.log().count("Bullet Hit enemy..."), c.bullets);
        EXPECT_EQ(f.log().count("Bullet Hit  Health enemy..."), c.destroyed ? 1 : 0);
        // This is a static, so the exact totals hold only if every case starts from zero.
        EXPECT_EQ(LevelTargetmanager::TargetsFinished, c.points);
        EXPECT_EQ(f.exists("/Enemy"), !c.destroyed);
        EXPECT_EQ(f.count("Explosion"), c.destroyed ? 1 : 0);
        // The component goes with the enemy, so its health can be read only when the enemy
        // survives.
        if (!c.destroyed) {
            EXPECT_EQ(f.comp<PlayerBulletHit>("/Enemy").helath, c.helath);
        }
    }
}

TEST(PlayerBulletHit, MissileOrPlayerRobotDestroysAtOnceAndOtherTagsDoNothing) {
    struct Case {
        const char* tag;
        const char* line;  // empty: no effect at all
    };
    for (Case c : {Case{"Missile", "Missile Hit Enemy..."}, Case{"PlayerRobot", "Direct Playerhit"},
                   Case{"bullet", ""}, Case{"enemy", ""}, Case{"Untagged", ""}}) {
        SCOPED_TRACE(c.tag);
        CombatFixture g;
        ASSERT_TRUE(g.load(kScene));
        bool destroys = *c.line != 0;
        g.launch(c.tag, {0, 0, -1.5f}, {0, 0, 30}, 0.08f);
        // Four frames are about 0.07 s: enough for the contact, but short of the 0.2 s removal, so
        // the component can still be read below.
        g.frames(4);
        if (destroys) {
            EXPECT_EQ(g.log().count(c.line), 1);
        }
        // A missile or the robot destroys without touching the health, which stays at 100.
        EXPECT_EQ(g.comp<PlayerBulletHit>("/Enemy").helath, 100);
        EXPECT_EQ(LevelTargetmanager::TargetsFinished, destroys ? 500 : 0);
        EXPECT_EQ(g.count("Explosion"), destroys ? 1 : 0);
        g.runSeconds(0.3f);
        EXPECT_EQ(g.exists("/Enemy"), !destroys);
    }
}

TEST_F(PlayerBulletHitTest, ContactsInTheLastMomentEachExplodeButScoreOnce) {
    auto missiles = [&] { return f.log().count("Missile Hit Enemy..."); };
    f.launch("Missile", {0, 0, -1.5f}, {0, 0, 30}, 0.08f);
    ASSERT_TRUE(f.runUntil([&] { return missiles() == 1; }, 0.2f));
    double firstHit = f.engine.time();
    f.launch("Missile", {0, 0, -1.5f}, {0, 0, 30}, 0.08f);
    ASSERT_TRUE(f.runUntil([&] { return missiles() == 2; }, 0.1f));
    f.launch("PlayerBullet", {0, 0, -1.5f}, {0, 0, 30}, 0.08f);
    ASSERT_TRUE(f.runUntil([&] { return enemy().helath < 100; }, 0.1f));
    // The two waits above may together take up to 0.2 s, so this makes sure that all three
    // contacts came before the removal.
    ASSERT_LT(f.engine.time(), firstHit + 0.2);
    EXPECT_EQ(f.log().count("Missile Hit Enemy..."), 2);
    EXPECT_EQ(f.count("Explosion"), 2);
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 500);
    EXPECT_TRUE(enemy().targetupdated);
    EXPECT_EQ(enemy().helath, 99);  // a bullet then only wears it down

    ASSERT_TRUE(f.runUntil([&] { return !f.exists("/Enemy"); }, 0.5f));
    // The delay runs from the first hit; later contacts do not put the removal off.
    EXPECT_NEAR(f.engine.time(), firstHit + 0.2, 1.0 / 60 + 1e-4);
    // About 1.7 s after the first hit both blasts remain. The further 0.6 s makes 2.3 s, past the
    // end of the second, which began less than 0.2 s after the first.
    f.runSeconds(1.5f);
    EXPECT_EQ(f.count("Explosion"), 2);  // explosions live 2 s
    f.runSeconds(0.6f);
    EXPECT_EQ(f.count("Explosion"), 0);
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 500);
}

TEST_F(PlayerBulletHitTest, ExplosionTakesTheEnemysPlaceAndTheEffectGoesHome) {
    tv::Object& effect = f.obj("/MeshFireCarHit");
    // Home is the origin, so the effect must start elsewhere for its return to be seen.
    effect.setPosition({5, 5, 5});  // shown there by some other hit
    f.launch("Missile", {0, 0, -1.5f}, {0, 0, 30}, 0.08f);
    ASSERT_TRUE(f.runUntil([&] { return f.log().count("Missile Hit Enemy...") == 1; }, 0.2f));
    double contact = f.engine.time();

    tv::Object* blast = f.engine.find("Explosion").tryGet();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->position(), tv::Vec3(0, 0, 0));
    EXPECT_NEAR(blast->eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(effect.position(), tv::Vec3(5, 5, 5));  // a points enemy does not show it

    ASSERT_TRUE(f.runUntil([&] { return effect.position() == tv::Vec3(0, 0, 0); }, 0.5f));
    // The effect returns 0.1 s after the contact, at most one frame late; the 1e-4 allows for
    // rounding.
    EXPECT_GE(f.engine.time(), contact + 0.1 - 1e-4);
    EXPECT_LE(f.engine.time(), contact + 0.1 + 1.0 / 60 + 1e-4);
}

// A HUD whose popup cannot be raised (its points counter is unset and the
// kill is out of any camera's sight) costs only the popup.
TEST(PlayerBulletHit, AFailingScorePopupLeavesTheKillsCleanUpWhole) {
    CombatFixture f;
    std::string scene = kScene;
    // The last "]}" closes the object list and the scene, so the HUD goes in as one more object
    // and the replacement closes both again.
    scene.replace(
        scene.rfind("]}"), 2,
        R"(, {"name": "HUD", "components": [{"type": "Canvas"}, {"type": "ScoreFeedback"}]}]})");
    ASSERT_TRUE(f.load(scene));
    f.obj("/MeshFireCarHit").setPosition({5, 5, 5});
    f.launch("Missile", {0, 0, -1.5f}, {0, 0, 30}, 0.08f);
    ASSERT_TRUE(f.runUntil([&] { return f.log().count("Missile Hit Enemy...") == 1; }, 0.2f));
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 500);
    EXPECT_EQ(f.log().countPrefix("ScoreFeedback: no popup"), 1);
    f.obj("/MeshFireCarHit").setPosition({5, 5, 5});  // shown by the missile meanwhile
    // Outlasts the effect's 0.1 s, the enemy's 0.2 s and the explosion's 2 s, so all three
    // clean-ups are due by now.
    f.runSeconds(3.0f);
    EXPECT_FALSE(f.exists("/Enemy"));
    EXPECT_EQ(f.count("Explosion"), 0);
    EXPECT_EQ(f.obj("/MeshFireCarHit").position(), tv::Vec3(0, 0, 0));
}

}  // namespace
