// The spawner: both enemies one second of game time into the scene, at their
// markers, each on its own.
#include <cmath>
#include <nlohmann/json.hpp>

#include "enemies/EnemyScene.h"

namespace {

using tv::Vec3;

// 1 when two rotations are the same turn.
float sameTurn(tv::Quat a, tv::Quat b) {
    // A quaternion and its negation describe the same turn, so their dot product may come out as
    // -1; the absolute value maps both cases to 1.
    return std::abs(glm::dot(a, b));
}

class Spawner : public ::testing::Test {
  protected:
    Spawner() {
        // Templates are registered once per test and outlive a repeated build(). The instance is
        // found under the name inside the JSON, "Skelvane", not under the key "SkelvaneCar".
        f.addTemplate("SkelvaneCar", R"({"name": "Skelvane", "children": [{"name": "Body"}]})");
        f.addTemplate("DunmoorCar", R"({"name": "Dunmoor"})");
    }
    // The spawner, and the markers named in `markers`.
    void build(const std::vector<std::string>& markers, bool templates = true) {
        tv::Json spawner = {{"type", "VehicleInstantiate"}};
        if (templates) {
            spawner["SkelvanePrefab"] = "SkelvaneCar";
            spawner["DunmoorPrefab"] = "DunmoorCar";
        }
        tv::Json objects = {{{"name", "Spawner"}, {"components", {spawner}}}};
        for (const std::string& m : markers) {
            tv::Json o = marker(m, m == "SkelvaneEndpoint2" ? kSkelvaneAt : kDunmoorAt);
            // The markers differ in place and rotation, so an enemy put at the wrong marker fails
            // the comparison.
            o["rotation"] = m == "SkelvaneEndpoint2" ? at({0, 90, 0}) : at({0, 200, 10});
            objects.push_back(o);
        }
        f.loadObjects(objects);
    }
    // Null when nothing has that name, which lets a test assert that an enemy is absent.
    tv::Object* spawned(const char* name) { return f.engine.find(name).tryGet(); }
    const Vec3 kSkelvaneAt{10, 0, -5}, kDunmoorAt{-20, 1, 30};
    EnemyFixture f;
};

TEST_F(Spawner, CopiesBothEnemiesAtTheirMarkersAfterOneSecond) {
    build({"SkelvaneEndpoint2", "DunmoorEndpoint2"});
    // One frame short of the second: nothing may exist after 59 frames, and the 60th brings both.
    f.frames(59);
    EXPECT_EQ(spawned("Skelvane"), nullptr);
    EXPECT_EQ(spawned("Dunmoor"), nullptr);
    f.frame();
    tv::Object* skelvane = spawned("Skelvane");
    tv::Object* dunmoor = spawned("Dunmoor");
    ASSERT_NE(skelvane, nullptr);
    ASSERT_NE(dunmoor, nullptr);
    EXPECT_EQ(skelvane->parent(), nullptr);
    EXPECT_EQ(skelvane->position(), kSkelvaneAt);
    EXPECT_NEAR(sameTurn(skelvane->rotation(), f.obj("/SkelvaneEndpoint2").rotation()), 1, 1e-6);
    EXPECT_EQ(dunmoor->position(), kDunmoorAt);
    EXPECT_NEAR(sameTurn(dunmoor->rotation(), f.obj("/DunmoorEndpoint2").rotation()), 1, 1e-6);
    f.runSeconds(3);  // once only
    // Six objects: the spawner, two markers, Skelvane with its child Body, and Dunmoor. A second
    // round of spawning would make it nine.
    EXPECT_EQ(f.engine.findAllWithTag("Untagged").size(), 6u);
    EXPECT_TRUE(f.engineErrors().empty());
}

TEST_F(Spawner, AMissingMarkerCostsOnlyItsOwnEnemy) {
    struct Case {
        std::vector<std::string> markers;
        bool skelvane, dunmoor;
    };
    for (const Case& c : {Case{{}, false, false}, Case{{"DunmoorEndpoint2"}, false, true},
                          Case{{"SkelvaneEndpoint2"}, true, false}}) {
        SCOPED_TRACE(c.markers.size());
        build(c.markers);
        // All cases share one fixture, so lines logged by the previous case are dropped before
        // this one runs.
        f.log().clearLines();
        f.runSeconds(1.5f);
        EXPECT_EQ(spawned("Skelvane") != nullptr, c.skelvane);
        EXPECT_EQ(spawned("Dunmoor") != nullptr, c.dunmoor);
        // One error per absent enemy: no markers gives 1 + 1 = 2, a single marker gives 1.
        EXPECT_EQ(f.engineErrors().size(), size_t(!c.skelvane + !c.dunmoor));
    }
}

TEST_F(Spawner, AnInactiveMarkerIsNotFound) {
    build({"SkelvaneEndpoint2", "DunmoorEndpoint2"});
    // Switched off before the first frame, so the marker is already inactive when the spawner
    // looks it up.
    f.obj("/DunmoorEndpoint2").setActive(false);
    f.runSeconds(1.5f);
    EXPECT_NE(spawned("Skelvane"), nullptr);
    EXPECT_EQ(spawned("Dunmoor"), nullptr);
    EXPECT_EQ(f.engineErrors().size(), 1u);
}

TEST_F(Spawner, UnsetTemplatesCreateNothing) {
    build({"SkelvaneEndpoint2", "DunmoorEndpoint2"}, /*templates=*/false);
    f.runSeconds(1.5f);
    EXPECT_EQ(spawned("Skelvane"), nullptr);
    EXPECT_EQ(spawned("Dunmoor"), nullptr);
    // One error for each unset template: the first failure does not keep the second enemy from
    // being tried.
    EXPECT_EQ(f.engineErrors().size(), 2u);
}

TEST_F(Spawner, APauseBeforeTheFirstSecondHoldsBothBack) {
    build({"SkelvaneEndpoint2", "DunmoorEndpoint2"});
    f.runSeconds(0.5f);
    f.engine.setTimeScale(0);
    f.runSeconds(5);
    EXPECT_EQ(spawned("Skelvane"), nullptr);
    EXPECT_EQ(spawned("Dunmoor"), nullptr);
    f.engine.setTimeScale(1);
    // Time from before the pause still counts: 0.5 + 0.6 = 1.1 s passes the mark, while a wait
    // restarted at the pause would not be over after 0.6 s.
    f.runSeconds(0.6f);
    EXPECT_NE(spawned("Skelvane"), nullptr);
    EXPECT_NE(spawned("Dunmoor"), nullptr);
}

TEST_F(Spawner, AReloadedSceneSpawnsAgain) {
    build({"SkelvaneEndpoint2", "DunmoorEndpoint2"});
    f.runSeconds(1.5f);
    build({"SkelvaneEndpoint2", "DunmoorEndpoint2"});
    // The first scene's enemies went with it, so those found later can only come from the new
    // spawner.
    EXPECT_EQ(spawned("Skelvane"), nullptr);
    f.runSeconds(1.5f);
    EXPECT_NE(spawned("Skelvane"), nullptr);
    EXPECT_NE(spawned("Dunmoor"), nullptr);
}

}  // namespace
