// The kill-count path by "bullet": the first bullet on a target kills it,
// advances "DoneTarget", counts "PlayerHealth" down, and the kill that
// finds it at 1 completes the level through the loading scene.
#include <gtest/gtest.h>

#include <cstdint>

#include <string>

#include "CombatFixture.h"
#include "combat/BulletHit.h"
#include "platform/ui/Ui.h"

namespace {

// Five targets in a row, ten units apart, and the kill counter.
std::string targetsScene(const std::string& doneText) {
    // The targets are joined with commas into one piece of a JSON array, at x = 0, 10, 20, 30 and
    // 40.
    std::string targets;
    for (int i = 1; i <= 5; ++i) {
        if (i > 1) targets += ",";
        targets += R"({"name": "Target)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string((i - 1) * 10) +
                   R"(, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]},
                      {"type": "BulletHit", "BlastVehicle": "Explosion"}]})";
    }
    // doneText goes into the JSON as it is, so it must hold nothing that needs escaping. The
    // effect object has no position and so rests at the origin, where a finished kill returns it.
    return R"({"objects": [
        {"name": "Settings", "components": [{"type": "PhysicsSettings"}]},
        {"name": "MeshFireCarHit"},
        {"name": "DoneTarget", "components": [{"type": "Text", "text": ")" +
           doneText + R"("}]},)" + targets + "]}";
}

// Targets count from 1; the spacing must match the positions written by targetsScene.
tv::Vec3 targetAt(int i) {
    return {(i - 1) * 10.0f, 0, 0};
}

class BulletHitTest : public ::testing::Test {
  protected:
    // The store is filled before the scene loads. A playerHealth of 0 or less leaves its key
    // absent. A failed ASSERT here ends only this helper, not the test that called it.
    void start(int level, int playerHealth, const std::string& doneText = "0") {
        f.store().setInt("CurrentLevel", level);
        if (playerHealth > 0) f.store().setInt("PlayerHealth", playerHealth);
        ASSERT_TRUE(f.load(targetsScene(doneText)));
    }
    // A body tagged `tag` thrown at target i's face.
    tv::Object& shoot(int i, const std::string& tag = "bullet", int framesAfter = 6) {
        // The shot starts 1.5 in front of the target's centre, half a unit from its face, and
        // flies toward +z. The object is returned so that a test can look at it or send it on.
        tv::Object& shot = f.launch(tag, targetAt(i) + tv::Vec3(0, 0, -1.5f), {0, 0, 30}, 0.3f);
        f.frames(framesAfter);
        return shot;
    }
    std::string done() { return f.comp<tv::Text>("/DoneTarget").text; }
    int playerHealth() { return f.store().getInt("PlayerHealth"); }
    CombatFixture f;
};

// The store goes 4, 3, 2, 1 and then stays at 1: the fifth kill finds 1, which completes the level
// instead of counting down to 0.
TEST_F(BulletHitTest, LevelFiveCompletesThroughLoadingOneSecondAfterTheFifthKill) {
    start(5, 5);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        shoot(i);
        EXPECT_EQ(done(), std::to_string(i));
        EXPECT_EQ(playerHealth(), i < 5 ? 5 - i : 1);
    }
    // The log shows the value a kill found, not the one it left, so "health=1" marks the fifth
    // kill and not the fourth.
    EXPECT_EQ(f.log().count("health=1"), 1);
    double lastKill = f.timeOf("health=1");

    // The targets are gone long before the completion is due.
    f.runSeconds(0.3f);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(f.exists("/Target" + std::to_string(i)));
    EXPECT_TRUE(f.loads.empty());

    ASSERT_TRUE(f.runUntil([&] { return f.engine.activeSceneName() == "Complete"; }, 2.0f));
    EXPECT_EQ(f.loadedNames(), (std::vector<std::string>{"Loading", "Complete"}));
    // The delay may not end early, and may end up to one 60th of a second late because loads
    // happen on frames.
    EXPECT_GE(f.loadTime("Loading"), lastKill + 1.0 - 1e-4);
    EXPECT_LE(f.loadTime("Loading"), lastKill + 1.0 + 1.0 / 60 + 1e-4);
    EXPECT_EQ(f.log().count("Level Complete"), 1);
    EXPECT_EQ(Loading::Levelname, "Complete");
    EXPECT_EQ(playerHealth(), 1);
}

TEST_F(BulletHitTest, OnlyTheFirstBulletOnATargetCounts) {
    start(5, 5);
    // Two frames instead of six, so that the next shot comes before the target is gone.
    shoot(1, "bullet", 2);
    shoot(1, "bullet", 2);  // arrives while the target is dying
    f.runSeconds(0.3f);
    EXPECT_EQ(done(), "1");
    // A second scoring hit would leave 3 here.
    EXPECT_EQ(playerHealth(), 4);
    EXPECT_EQ(f.count("Explosion"), 1);
    EXPECT_EQ(f.log().countPrefix("health="), 1);
}

// Kill counts at the ends of a key's range (a damaged or hand-set store):
// one kill less, never past the smallest number.
TEST(BulletHit, AKillCountAtTheEndOfItsRangeDoesNotWrapAround) {
    // INT32_MIN stays, INT32_MIN + 1 goes down to INT32_MIN, 0 becomes -1, and INT32_MAX loses one
    // like an ordinary count.
    for (int left : {INT32_MIN, INT32_MIN + 1, 0, INT32_MAX}) {
        SCOPED_TRACE(left);
        CombatFixture f;
        f.store().setInt("CurrentLevel", 5);
        f.store().setInt("PlayerHealth", left);
        ASSERT_TRUE(f.load(targetsScene("0")));
        f.launch("bullet", {0, 0, -1.5f}, {0, 0, 30}, 0.3f);
        f.runSeconds(0.3f);
        EXPECT_FALSE(f.exists("/Target1"));
        EXPECT_EQ(f.store().getInt("PlayerHealth"), left == INT32_MIN ? left : left - 1);
    }
}

TEST(BulletHit, OnlyTheLowerCaseBulletScoresButEveryContactFillsAnAbsentKey) {
    struct Case {
        const char* tag;
        bool counts;
    };
    for (Case c : {Case{"bullet", true}, Case{"PlayerBullet", false}, Case{"Missile", false},
                   Case{"PlayerRobot", false}}) {
        SCOPED_TRACE(c.tag);
        CombatFixture f;
        f.store().setInt("CurrentLevel", 3);  // "PlayerHealth" absent
        ASSERT_TRUE(f.load(targetsScene("0")));
        f.launch(c.tag, {0, 0, -1.5f}, {0, 0, 30}, 0.3f);
        f.runSeconds(0.3f);
        // The absent key is reported as 0 and then filled with the level, 3. A scoring bullet
        // takes one off at once, leaving 2; the other tags leave the 3.
        EXPECT_EQ(f.log().count("plyer health=0"), 1);
        EXPECT_EQ(f.store().getInt("PlayerHealth"), c.counts ? 2 : 3);
        EXPECT_EQ(f.comp<tv::Text>("/DoneTarget").text, c.counts ? "1" : "0");
        EXPECT_EQ(f.exists("/Target1"), !c.counts);
        // HitCount belongs to each target, so a hit on the first leaves the second's at 0.
        EXPECT_EQ(f.comp<BulletHit>("/Target2").HitCount, 0);
    }
}

TEST_F(BulletHitTest, TheScoringBulletIsUntaggedAndCannotScoreAgain) {
    start(5, 5);
    tv::Object& shot = shoot(1);
    // Losing the tag is what spends the bullet: the body itself lives on and can still touch other
    // targets.
    EXPECT_EQ(shot.tag(), "Untagged");
    // The same bullet sent on into the second target.
    shot.setPosition(targetAt(2) + tv::Vec3(0, 0, -1.5f));
    // The first impact has changed its motion, so it needs a new velocity as well as a new place.
    shot.require<tv::RigidBody>().setVelocity({0, 0, 30});
    f.frames(6);
    EXPECT_EQ(done(), "1");
    EXPECT_EQ(playerHealth(), 4);
    // The contact of an untagged body does not even raise HitCount.
    EXPECT_EQ(f.comp<BulletHit>("/Target2").HitCount, 0);
    EXPECT_TRUE(f.exists("/Target2"));
}

TEST(BulletHit, TheKillCounterStopsAtTheLevelAndAnUnreadableOneStopsTheKill) {
    struct Case {
        const char* shown;
        const char* after;
        bool killed;
    };
    // Spaces around the number are accepted. Only a counter equal to the level, 5, holds still;
    // one already past it goes on, from 7 to 8. Text that is no number raises an error before the
    // kill takes effect, so the target and "PlayerHealth" remain.
    for (Case c : {Case{"2", "3", true}, Case{" 4 ", "5", true}, Case{"5", "5", true},
                   Case{"7", "8", true}, Case{"four", "four", false}, Case{"", "", false}}) {
        SCOPED_TRACE(std::string("'") + c.shown + "'");
        CombatFixture f;
        f.store().setInt("CurrentLevel", 5);
        f.store().setInt("PlayerHealth", 3);
        ASSERT_TRUE(f.load(targetsScene(c.shown)));
        for (int i = 0; i < 2; ++i) {  // the second bullet never counts either
            f.launch("bullet", {0, 0, -1.5f}, {0, 0, 30}, 0.08f);
            f.frames(6);
        }
        f.runSeconds(0.3f);
        EXPECT_EQ(f.comp<tv::Text>("/DoneTarget").text, c.after);
        EXPECT_EQ(f.exists("/Target1"), !c.killed);
        EXPECT_EQ(f.store().getInt("PlayerHealth"), c.killed ? 2 : 3);
        if (!c.killed) {
            // Both bullets are counted as hits, but only the first one tries the kill, hence a
            // single error.
            EXPECT_EQ(f.comp<BulletHit>("/Target1").HitCount, 2);
            EXPECT_EQ(f.engineErrors().size(), 1u);
        }
    }
}

TEST_F(BulletHitTest, AKillShowsTheEffectAtTheTargetAndOverlappingKillsShareIt) {
    start(5, 5);
    tv::Object& effect = f.obj("/MeshFireCarHit");
    // No frames are run after the launch, so that the wait below stops on the very frame of the
    // kill.
    shoot(1, "bullet", 0);
    ASSERT_TRUE(f.runUntil([&] { return f.log().count("health=5") == 1; }, 0.2f));
    double first = f.engine.time();
    EXPECT_EQ(effect.position(), targetAt(1));
    shoot(2, "bullet", 0);
    ASSERT_TRUE(f.runUntil([&] { return f.log().count("health=4") == 1; }, 0.1f));
    double second = f.engine.time();
    EXPECT_EQ(effect.position(), targetAt(2));
    // The overlap this test needs: the second kill must come before the first one's move back is
    // due, 0.1 s after it.
    ASSERT_LT(second, first + 0.1);

    // The first kill's move back takes the effect home from the second.
    ASSERT_TRUE(f.runUntil([&] { return effect.position() == tv::Vec3(0, 0, 0); }, 0.3f));
    EXPECT_NEAR(f.engine.time(), first + 0.1, 1.0 / 60 + 1e-4);
    // Home before the second kill's own 0.1 s is over, so it was the first kill's timer that moved
    // the effect.
    EXPECT_LT(f.engine.time(), second + 0.1);
}

TEST_F(BulletHitTest, AMissingEffectObjectStillCountsTheKill) {
    // With 1 stored, the first kill is already the completing one, although four targets still
    // stand and the counter shows 1.
    start(5, 1);
    f.obj("/MeshFireCarHit").setActive(false);
    shoot(1);
    EXPECT_EQ(done(), "1");
    // The completing kill leaves the 1 in place, with or without the effect.
    EXPECT_EQ(playerHealth(), 1);
    ASSERT_TRUE(f.runUntil([&] { return f.engine.activeSceneName() == "Complete"; }, 2.0f));
}

}  // namespace
