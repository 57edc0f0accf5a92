// The game's own scenes in content/scenes, played headless: the boot, and a
// level that runs out of time. Only this folder's components are
// registered, so these scenes must not yet need any other.
#include <gtest/gtest.h>

#include <string>

#include "state/Loading.h"
#include "state/StateFixture.h"

namespace {

tv::EngineOptions gameScenes() {
    tv::EngineOptions o;
    o.contentDir = TORVANE_SOURCE_DIR "/content";
    return o;
}

}  // namespace

TEST(Scenario, BootReachesMenuAfterOneSecond) {
    StateFixture f(gameScenes());
    ASSERT_TRUE(f.loadNamed("Boot"));
    f.runSeconds(3);
    ASSERT_EQ(f.loadedNames(), (std::vector<std::string>{"Boot", "Menu"}));
    EXPECT_NEAR(f.loads[1].time, 1.0, 0.05);
    EXPECT_EQ(f.store().getInt("isFirstTime"), 1);
    EXPECT_TRUE(f.engineErrors().empty()) << f.engineErrors().front();
}

TEST(Scenario, LevelTwoFailsByTimeAfter240Seconds) {
    StateFixture f(gameScenes());
    f.store().setInt("CurrentLevel", 2);
    Loading::Levelname = "MainLevel";
    ASSERT_TRUE(f.loadNamed("Loading"));
    f.runSeconds(245);
    ASSERT_EQ(f.loadedNames(), (std::vector<std::string>{"Loading", "MainLevel", "Fail"}));
    EXPECT_NEAR(f.loads[2].time - f.loads[1].time, 240, 0.05);
    EXPECT_GE(f.log().count("Fail.."), 2);
    EXPECT_TRUE(f.engineErrors().empty()) << f.engineErrors().front();
}
