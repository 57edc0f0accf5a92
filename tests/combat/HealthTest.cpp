// The player's health: enemy bullets take a point per touch of the player
// robot, the bar shows it, and the level fails the moment it is used up.
// The slider display copies its stored key once a second.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/playerHealthbar.h"
#include "platform/ui/Ui.h"

namespace {

std::string healthScene(const std::string& robotTag) {
    return R"({"objects": [
        {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
        {"name": "Bar", "components": [{"type": "Image"}]},
        {"name": "Hud", "components": [{"type": "playerHealthbar", "HealthBar": "/Bar"}]},
        {"name": "Robot", "tag": ")" +
           robotTag + R"(", "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]}]})";
}

// `n` enemy bullets at once, all at the robot's face.
void volley(CombatFixture& f, int n) {
    for (int i = 0; i < n; ++i) {
        tv::ObjectRef b =
            f.engine.instantiate({"EnemyBullet"}, {0, 0, -1.5f}, tv::Quat(1, 0, 0, 0));
        b->require<tv::RigidBody>().setVelocity({0, 0, 30});
        f.engine.destroy(b, 0.1f);
    }
}

// The robot is "PlayerRobot", the bus and the craft "Player": enemy fire
// hurts whichever form is out, and nothing else.
TEST(EnemyBulletHitPlayer, EveryFormOfThePlayerLosesHealth) {
    struct Case {
        const char* tag;
        float health;
    };
    for (Case c : {Case{"PlayerRobot", 499}, Case{"Player", 499}, Case{"Untagged", 500}}) {
        SCOPED_TRACE(c.tag);
        CombatFixture f;
        ASSERT_TRUE(f.load(healthScene(c.tag)));
        f.frame();
        EXPECT_EQ(playerHealthbar::Health, 500);
        volley(f, 1);
        f.frames(6);
        EXPECT_EQ(playerHealthbar::Health, c.health);
        EXPECT_FLOAT_EQ(f.comp<tv::Image>("/Bar").fillAmount, c.health / 500);
    }
}

// The craft is a "Player" body with a "PlayerRobot" hull inside: a bullet
// that meets both in one step is one touch.
TEST(EnemyBulletHitPlayer, ABulletOnTheCraftAndItsHullAtOnceTakesOnePoint) {
    CombatFixture f;
    ASSERT_TRUE(f.load(R"({"objects": [
        {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
        {"name": "Bar", "components": [{"type": "Image"}]},
        {"name": "Hud", "components": [{"type": "playerHealthbar", "HealthBar": "/Bar"}]},
        {"name": "Craft", "tag": "Player", "components": [
            {"type": "RigidBody", "useGravity": false, "isKinematic": true},
            {"type": "BoxCollider", "size": [2, 2, 2]}],
         "children": [{"name": "Hull", "tag": "PlayerRobot",
                       "components": [{"type": "SphereCollider", "radius": 1}]}]}]})"));
    f.frame();
    volley(f, 1);
    f.frames(6);
    EXPECT_EQ(playerHealthbar::Health, 499);
}

TEST(EnemyBulletHitPlayer, ABulletThatTouchesTwiceTakesTwoPoints) {
    CombatFixture f;
    ASSERT_TRUE(f.load(healthScene("PlayerRobot")));
    f.frame();
    tv::ObjectRef b = f.engine.instantiate({"EnemyBullet"}, {0, 0, -1.5f}, tv::Quat(1, 0, 0, 0));
    tv::RigidBody& body = b->require<tv::RigidBody>();
    body.setVelocity({0, 0, 30});
    f.frames(4);
    EXPECT_EQ(playerHealthbar::Health, 499);
    body.setVelocity({0, 0, -30});  // off it, and back again
    f.frames(6);
    body.setVelocity({0, 0, 30});
    f.frames(12);
    EXPECT_EQ(playerHealthbar::Health, 498);
    EXPECT_TRUE(b.alive());  // the bullet flies on: its lifetime is the gunner's
}

TEST(playerHealthbar, FiveHundredHitsFailTheLevelInTheFrameThatFollows) {
    struct Case {
        int lastVolley;
        float health;  // hits in the frame that fails drive it below 0
    };
    for (Case c : {Case{1, 0}, Case{2, -1}}) {
        SCOPED_TRACE(c.lastVolley);
        CombatFixture f;
        ASSERT_TRUE(f.load(healthScene("PlayerRobot")));
        f.frame();
        volley(f, 499);
        f.frames(10);
        EXPECT_EQ(playerHealthbar::Health, 1);
        EXPECT_FLOAT_EQ(f.comp<tv::Image>("/Bar").fillAmount, 1.0f / 500);
        EXPECT_TRUE(f.loads.empty());

        volley(f, c.lastVolley);
        int frames = 0;
        while (playerHealthbar::Health > 0 && frames < 10) {
            EXPECT_TRUE(f.loads.empty());
            f.frame();
            ++frames;
        }
        // The frame that took the last point has loaded "Fail" at its end.
        EXPECT_EQ(playerHealthbar::Health, c.health);
        EXPECT_EQ(f.loadedNames(), std::vector<std::string>{"Fail"});
        f.frames(5);
        EXPECT_EQ(f.loadedNames(), std::vector<std::string>{"Fail"});
    }
}

TEST(playerHealthbar, AMissingBarNeverFailsTheLevel) {
    CombatFixture f;
    ASSERT_TRUE(
        f.load(R"({"objects": [{"name": "Hud", "components": [{"type": "playerHealthbar"}]}]})"));
    f.frame();
    playerHealthbar::Health = 0;
    f.frames(5);
    EXPECT_TRUE(f.loads.empty());
    EXPECT_FALSE(f.engineErrors().empty());
}

TEST(CheckSliderValue, CopiesTheStoredValueOnceASecond) {
    CombatFixture f;
    f.store().setInt("EnemyBulletHitPlayerHealth", 1000);
    ASSERT_TRUE(f.load(R"({"objects": [
        {"name": "Slider", "components": [{"type": "Slider", "maxValue": 1000}]},
        {"name": "Display", "components": [
            {"type": "CheckSliderValue", "PlayerHealthSlider": "/Slider"}]}]})"));
    tv::Slider& slider = f.comp<tv::Slider>("/Slider");
    f.runSeconds(0.95f);
    EXPECT_EQ(slider.value, 0);
    f.runSeconds(0.1f);
    EXPECT_EQ(slider.value, 1000);
    f.store().setInt("EnemyBulletHitPlayerHealth", 400);
    f.runSeconds(0.8f);
    EXPECT_EQ(slider.value, 1000);
    f.runSeconds(0.2f);
    EXPECT_EQ(slider.value, 400);
}

}  // namespace
