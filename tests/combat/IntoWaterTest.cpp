// Every form that goes into the harbour fails the level as the bus does:
// a splash, then "Fail" through the loading scene half a second later.
// The harbour here: a box 40 x 4 x 40 whose surface is at height -2.
#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "platform/sound/Audio.h"
#include "state/LevelFail.h"

namespace {

constexpr const char* kScene = R"({"objects": [
    {"name": "Harbour", "tag": "water", "position": [0, -5, 100], "components": [
        {"type": "BoxCollider", "size": [40, 4, 40], "center": [0, 1, 0]}]},
    {"name": "Player", "components": [
        {"type": "IntoWater", "Forms": ["/Player/Robot", "/Player/Craft"], "Water": "/Harbour"}],
     "children": [{"name": "Robot"}, {"name": "Craft", "active": false}]}]})";

struct Spot {
    const char* what;
    const char* form;
    tv::Vec3 at;
    bool fails;
    bool hidden = false;  // the form is folded away (a transformation)
};

class IntoWaterTest : public ::testing::TestWithParam<Spot> {};

TEST_P(IntoWaterTest, FailsOnlyAFormInTheWater) {
    const Spot& c = GetParam();
    CombatFixture f;
    ASSERT_TRUE(f.load(kScene));
    for (const char* form : {"Robot", "Craft"})
        f.obj(std::string("/Player/") + form).setActive(form == std::string(c.form) && !c.hidden);
    f.obj(std::string("/Player/") + c.form).setPosition(c.at);
    f.frame();
    double seen = f.engine.time();
    f.runSeconds(1.0f);
    if (!c.fails) {
        EXPECT_TRUE(f.loadedNames().empty());
        EXPECT_EQ(f.engine.audio().played("splash"), 0);
        return;
    }
    EXPECT_EQ(f.loadedNames(), (std::vector<std::string>{"Loading", "Fail"}));
    EXPECT_NEAR(f.loadTime("Loading"), seen + 0.5, 1.5 / 60);
    EXPECT_EQ(f.engine.audio().played("splash"), 1) << "one splash, however long it stays in";
    EXPECT_EQ(LevelFail::Reason, LevelFail::kIntoWater);
    EXPECT_EQ(f.log().count("Level fail"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, IntoWaterTest,
    ::testing::Values(Spot{"StandingOnTheSurface", "Robot", {5, -2, 100}, true},
                      Spot{"SunkBelowIt", "Robot", {-19, -4, 81}, true},
                      Spot{"JustAboveIt", "Robot", {0, -1.6f, 119}, true},
                      Spot{"HighOverIt", "Craft", {0, 5, 100}, false},
                      Spot{"OnTheQuayBeside", "Robot", {0, 0, 79}, false},
                      Spot{"HiddenInIt", "Robot", {5, -2, 100}, false, true},
                      Spot{"TheCraftDownOnIt", "Craft", {10, -2, 110}, true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
