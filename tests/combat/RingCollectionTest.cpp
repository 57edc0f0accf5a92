// Rings vanish half a second after the player's body passes into them.
#include <gtest/gtest.h>

#include "CombatFixture.h"

namespace {

// Sends a tagged body through one trigger sphere and reads the log and the ring's existence, first
// for which tags count, then for which clock the delay follows.
constexpr const char* kScene = R"({"objects": [
    {"name": "Ring", "components": [
        {"type": "SphereCollider", "radius": 2, "isTrigger": true},
        {"type": "RingCollection"}]}]})";

TEST(RingCollection, OnlyABodyTaggedPlayerCollectsTheRing) {
    struct Case {
        const char* tag;
        bool collects;
    };
    for (Case c : {Case{"Player", true}, Case{"PlayerRobot", false}, Case{"Untagged", false}}) {
        SCOPED_TRACE(c.tag);
        CombatFixture f;
        ASSERT_TRUE(f.load(kScene));
        f.launch(c.tag, {0, 0, -4}, {0, 0, 20}, 1.0f);  // passes right through
        // At 20 units a second, 0.4 s carries the body from z -4 to 4, beyond the sphere.
        f.runSeconds(0.4f);
        EXPECT_EQ(f.log().count("RingsHit...."), c.collects ? 1 : 0);
        f.runSeconds(1.0f);
        EXPECT_EQ(f.exists("/Ring"), !c.collects);
    }
}

TEST(RingCollection, TheRingStaysHalfASecondOfGameTime) {
    CombatFixture f;
    ASSERT_TRUE(f.load(kScene));
    f.launch("Player", {0, 0, -4}, {0, 0, 20}, 1.0f);
    ASSERT_TRUE(f.runUntil([&] { return f.log().count("RingsHit....") == 1; }, 0.5f));
    double entry = f.timeOf("RingsHit....");
    // Two seconds at scale 0 outlast the delay four times over, so a real-time delay would fail
    // here.
    f.engine.setTimeScale(0);
    f.runSeconds(2.0f);
    EXPECT_TRUE(f.exists("/Ring"));
    f.engine.setTimeScale(1);
    ASSERT_TRUE(f.runUntil([&] { return !f.exists("/Ring"); }, 1.0f));
    // Removal lands on a frame, hence one frame's slack.
    EXPECT_NEAR(f.engine.time(), entry + 0.5, 1.0 / 60 + 1e-4);
}

}  // namespace
