// Marks left on the ground by blasts: where they lie, when the wreckage on
// them shows, how they fade and go, and that only the newest few stay.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/scene/GroundMark.h"
#include "platform/scene/Scene3d.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

// A blast with its mark: the burn half see-through, the wreck solid.
const char* const kBlast = R"({"name": "Blast", "children": [
  {"name": "Scorch", "tag": "Scorch", "components": [{"type": "GroundMark", "duration": 4,
    "settleDelay": 1, "limit": 2, "groundHeight": 0.5}],
   "children": [
     {"name": "Burn", "components": [{"type": "Model", "color": [0, 0, 0, 0.5]}]},
     {"name": "Wreck", "position": [1, 0.2, 0],
      "components": [{"type": "Model", "color": [0.1, 0.1, 0.1, 1]}]}]}]})";

struct Blasts : EngineFixture {
    Blasts() {
        EXPECT_TRUE(load(R"({"objects": []})"));
        addTemplate("Blast", kBlast);
    }
    void blastAt(Vec3 at) {
        engine.instantiate(TemplateRef{"Blast"}, at, angleAxis(90, {0, 1, 0}));
    }
    std::vector<Object*> marks() {
        std::vector<Object*> out;
        for (Object* r : engine.roots())
            if (r->name() == "Scorch") out.push_back(r);
        return out;
    }
};

TEST(GroundMark, LiesOnTheGroundThenShowsItsWreckageThenFadesAndGoes) {
    struct Row {
        float seconds;    // after the blast
        bool wreckShown;  // the settled wreckage
        float burnAlpha;  // the burn's opacity (content gave it 0.5)
        bool there;       // the mark still in the scene
    };
    const Row rows[] = {
        {0.1f, false, 0.5f, true},  {0.9f, false, 0.5f, true}, {1.2f, true, 0.5f, true},
        {2.0f, true, 0.5f, true},   {3.0f, true, 0.25f, true}, {3.8f, true, 0.05f, true},
        {4.2f, false, 0.0f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("at " + std::to_string(row.seconds) + " s");
        Blasts f;
        f.blastAt({5, 2.0f, -3});
        f.runSeconds(row.seconds);
        auto marks = f.marks();
        ASSERT_EQ(marks.size(), row.there ? 1u : 0u);
        if (!row.there) continue;
        Object& mark = *marks[0];
        // Off the blast, flat on the ground below it, still turned like it.
        EXPECT_EQ(mark.parent(), nullptr);
        EXPECT_NEAR(mark.position().x, 5, 1e-4);
        EXPECT_NEAR(mark.position().y, 0.5f + 0.04f, 1e-4);
        EXPECT_NEAR(mark.position().z, -3, 1e-4);
        EXPECT_NEAR(mark.forward().x, 1, 1e-3);
        Object* wreck = mark.findPath("Wreck");
        ASSERT_NE(wreck, nullptr);
        EXPECT_EQ(wreck->activeSelf(), row.wreckShown);
        EXPECT_NEAR(mark.findPath("Burn")->get<Model>()->color.a, row.burnAlpha, 0.02f);
        EXPECT_NEAR(wreck->get<Model>()->color.a, row.burnAlpha * 2, 0.04f);
    }
}

TEST(GroundMark, ABlastHighAboveTheGroundLeavesNone) {
    Blasts f;
    f.blastAt({0, 0.5f + 3.5f, 0});  // a saucer shot down in the air
    f.frames(3);
    EXPECT_TRUE(f.marks().empty());
}

TEST(GroundMark, ANewMarkPastTheLimitRemovesTheOldest) {
    Blasts f;
    for (float x : {10.0f, 20.0f, 30.0f}) {
        f.blastAt({x, 0.5f, 0});
        f.runSeconds(0.5f);
    }
    auto marks = f.marks();
    ASSERT_EQ(marks.size(), 2u);
    for (Object* m : marks) EXPECT_GT(m->position().x, 15) << "the oldest mark stayed";
}

}  // namespace
