// Enemy vehicles that turn into robots when any player form comes within
// 30 units, and back when the player robot is more than 30 units away.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/AIRobotController.h"
#include "combat/NewRobotTocar.h"

namespace {

constexpr const char* kScene = R"({"objects": [
    {"name": "Robot", "tag": "PlayerRobot", "position": [100, 0, 0]},
    {"name": "Bus", "active": false, "position": [0, 0, 100]},
    {"name": "Ufo", "active": false, "position": [0, 0, -100]},
    {"name": "EnemyCar", "position": [0, 0, 0], "rotation": [0, 135, 0], "components": [
        {"type": "AIRobotController", "EnemyRobot": "EnemyRobo", "PlayerRobot": "/Robot",
         "PlayerBus": "/Bus", "PlayerUfo": "/Ufo"}]}]})";

bool loadScene(CombatFixture& f) {
    f.addTemplate("EnemyRobo",
                  R"({"name": "EnemyRobo", "components": [{"type": "NewRobotTocar"}]})");
    return f.load(kScene);
}

class EnemyRobotTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(loadScene(f)); }
    AIRobotController& car() { return f.comp<AIRobotController>("/EnemyCar"); }
    tv::Object& carObject() { return f.obj("/EnemyCar"); }
    CombatFixture f;
};

// 18 and 24 make exactly 30.
constexpr tv::Vec3 kAtThirty{18, 0, 24};

// The last vehicle to come to life is kept class-wide; once its engine is
// gone the handle must neither reach the freed engine nor stay set.
TEST(AIRobotController, TheLastVehicleGoesWithItsEngine) {
    tv::Ref<AIRobotController> kept;
    {
        CombatFixture g;
        ASSERT_TRUE(loadScene(g));
        g.frame();
        kept = AIRobotController::instance;
        ASSERT_TRUE(kept.alive());
    }
    EXPECT_FALSE(AIRobotController::instance.isSet());
    EXPECT_FALSE(AIRobotController::instance.alive());
    EXPECT_FALSE(kept.alive());
    EXPECT_THROW(kept.get(), tv::MissingReference);
    // The next engine fills the same first slots: the old handle finds nothing there.
    CombatFixture next;
    ASSERT_TRUE(loadScene(next));
    next.frame();
    EXPECT_TRUE(AIRobotController::instance.alive());
    EXPECT_FALSE(kept.alive());
    EXPECT_FALSE(kept.object().alive());
}

TEST(AIRobotController, TurnsIntoARobotOneSecondAfterAnyFormComesWithinThirty) {
    for (const char* form : {"/Robot", "/Bus", "/Ufo"}) {
        SCOPED_TRACE(form);
        CombatFixture g;
        ASSERT_TRUE(loadScene(g));
        g.frame();
        EXPECT_EQ(AIRobotController::instance.tryGet(), &g.comp<AIRobotController>("/EnemyCar"));
        g.obj(form).setPosition(kAtThirty);  // switched-off forms count where they stand
        g.frame();
        double inRange = g.engine.time();
        EXPECT_EQ(g.log().count("Looks like working"), 1);
        ASSERT_TRUE(g.runUntil([&] { return g.log().count("robo created") == 1; }, 1.5f));
        EXPECT_NEAR(g.engine.time(), inRange + 1.0, 1.0 / 60 + 1e-4);

        AIRobotController& c = g.comp<AIRobotController>("/EnemyCar");
        EXPECT_TRUE(c.isRoboCreated);
        EXPECT_FALSE(g.obj("/EnemyCar").activeSelf());
        tv::Object& robo = c.EnemyRobo.get();
        EXPECT_EQ(robo.position(), tv::Vec3(0, 0, 0));
        EXPECT_NEAR(robo.eulerAngles().y, 135, 1e-3);  // faces the way the vehicle faced
        EXPECT_EQ(robo.require<NewRobotTocar>().EnemyCar.tryGet(), &g.obj("/EnemyCar"));
        g.runSeconds(1.0f);
        EXPECT_EQ(g.log().count("robo created"), 1);  // the later calls find it done
        EXPECT_EQ(g.count("EnemyRobo"), 1);
    }
}

TEST_F(EnemyRobotTest, TheRobotStaysAtThirtyAndTurnsBackBeyond) {
    tv::Object& robot = f.obj("/Robot");
    robot.setPosition(kAtThirty);
    ASSERT_TRUE(f.runUntil([&] { return car().isRoboCreated; }, 1.5f));
    f.runSeconds(3.0f);  // exactly 30 from the robot: it stays
    EXPECT_EQ(f.count("EnemyRobo"), 1);
    EXPECT_FALSE(carObject().activeSelf());

    robot.setPosition({18, 0, 24.5f});
    f.frame();
    double far = f.engine.time();
    ASSERT_TRUE(f.runUntil([&] { return carObject().activeSelf(); }, 1.5f));
    EXPECT_NEAR(f.engine.time(), far + 1.0, 1.0 / 60 + 1e-4);
    EXPECT_FALSE(car().isRoboCreated);
    EXPECT_EQ(f.count("EnemyRobo"), 0);
    EXPECT_EQ(carObject().position(), tv::Vec3(0, 0, 0));

    // The cycle repeats.
    robot.setPosition(kAtThirty);
    ASSERT_TRUE(f.runUntil([&] { return car().isRoboCreated; }, 1.5f));
    EXPECT_EQ(f.count("EnemyRobo"), 1);
}

TEST_F(EnemyRobotTest, TheRobotWaitsForAnActivePlayerRobot) {
    tv::Object& robot = f.obj("/Robot");
    robot.setActive(false);  // far away, and not found while switched off
    f.obj("/Bus").setPosition({10, 0, 0});
    ASSERT_TRUE(f.runUntil([&] { return car().isRoboCreated; }, 1.5f));
    f.obj("/Bus").setPosition({0, 0, 100});
    f.runSeconds(3.0f);
    EXPECT_EQ(f.count("EnemyRobo"), 1);
    EXPECT_FALSE(carObject().activeSelf());

    robot.setActive(true);  // found next frame; 100 units off: back a second later
    ASSERT_TRUE(f.runUntil([&] { return carObject().activeSelf(); }, 1.5f));
    EXPECT_EQ(f.count("EnemyRobo"), 0);
}

}  // namespace
