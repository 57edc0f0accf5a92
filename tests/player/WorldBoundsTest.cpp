// A player form that leaves the world comes back to where it last stood
// safely; one that is only off the safe ground (in the harbour) stays.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/physics/RigidBody.h"
#include "support/Fixture.h"

using tv::Vec3;

namespace {

class Bounds : public ::testing::Test {
  protected:
    void SetUp() override {
        f.registerComponents(registerPlayerComponents);
        f.load(R"({"objects": [
          {"name": "Player", "components": [{"type": "WorldBounds", "Forms": ["/Player/Robot", "/Player/Craft"],
             "Min": [-100, -8, -100], "Max": [100, 120, 150],
             "SafeMin": [-95, -0.5, -95], "SafeMax": [95, 110, 90]}],
           "children": [
             {"name": "Robot", "position": [10, 0, 20],
              "components": [{"type": "RigidBody", "useGravity": false}]},
             {"name": "Craft", "position": [0, 30, 0], "active": false}]}]})");
        f.frame();
    }
    tv::Object& robot() { return f.obj("/Player/Robot"); }
    EngineFixture f;
};

}  // namespace

TEST_F(Bounds, AFormOutsideTheWorldComesBackToTheLastSafePlace) {
    struct Case {
        const char* what;
        Vec3 out;
    };
    const Case cases[] = {{"fallen below", {30, -40, 25}},
                          {"past a wall", {140, 2, 25}},
                          {"above the ceiling", {30, 130, 25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        robot().setPosition({30, 0, 25});
        f.frame();
        robot().setPosition(c.out);
        f.comp<tv::RigidBody>("/Player/Robot").setVelocity({0, -50, 0});
        f.frame();
        EXPECT_LT(glm::distance(robot().position(), Vec3(30, 1, 25)), 1e-3f);
        EXPECT_LT(glm::length(f.comp<tv::RigidBody>("/Player/Robot").velocity()), 1e-3f);
    }
    EXPECT_EQ(f.log().lines(), std::vector<std::string>(3, "back in the world"));
}

TEST_F(Bounds, OffTheSafeGroundButInTheWorldItStays) {
    robot().setPosition({30, -2, 120});  // in the harbour, on its solid floor
    f.frames(3);
    EXPECT_LT(glm::distance(robot().position(), Vec3(30, -2, 120)), 1e-3f);
    EXPECT_TRUE(f.log().lines().empty());
}

TEST_F(Bounds, OnlyTheShownFormCountsAndIsRescued) {
    f.obj("/Player/Craft").setPosition({0, -50, 0});  // hidden: left alone
    f.frames(2);
    EXPECT_NEAR(f.obj("/Player/Craft").position().y, -50, 1e-4f);
    // Shown out there, it comes to where the robot last stood.
    robot().setActive(false);
    f.obj("/Player/Craft").setActive(true);
    f.frame();
    EXPECT_LT(glm::distance(f.obj("/Player/Craft").position(), Vec3(10, 1, 20)), 1e-3f);
}
