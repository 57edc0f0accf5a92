// The game's own boot and loading scenes from content/scenes, played
// headless. The other game scenes need every folder's components, so here
// they are the stand-ins of tests/state/content/scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "state/Loading.h"
#include "state/StateFixture.h"

namespace {

namespace fs = std::filesystem;

// A content folder with the game's own files of `gameScenes` and the
// stand-ins of every other scene.
tv::EngineOptions withGameScenes(std::initializer_list<const char*> gameScenes) {
    fs::path dir = fs::path(testing::TempDir()) / "torvane-state-scenario";
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    for (auto& standIn : fs::directory_iterator(TORVANE_SOURCE_DIR "/tests/state/content/scenes"))
        fs::copy_file(standIn.path(), dir / "scenes" / standIn.path().filename());
    for (const char* name : gameScenes)
        fs::copy_file(
            fs::path(TORVANE_SOURCE_DIR "/content/scenes") / (std::string(name) + ".json"),
            dir / "scenes" / (std::string(name) + ".json"), fs::copy_options::overwrite_existing);
    tv::EngineOptions o;
    o.contentDir = dir.string();
    return o;
}

}  // namespace

TEST(Scenario, BootSceneReachesMenuAfterOneSecond) {
    StateFixture f(withGameScenes({"Boot"}));
    ASSERT_TRUE(f.loadNamed("Boot"));
    f.runSeconds(3);
    ASSERT_EQ(f.loadedNames(), (std::vector<std::string>{"Boot", "Menu"}));
    EXPECT_NEAR(f.loads[1].time, 1.0, 0.05);
    EXPECT_EQ(f.store().getInt("isFirstTime"), 1);
    EXPECT_TRUE(f.engineErrors().empty()) << f.engineErrors().front();
}

TEST(Scenario, LevelTwoThroughTheLoadingSceneFailsByTimeAfter240Seconds) {
    StateFixture f(withGameScenes({"Loading"}));
    f.store().setInt("CurrentLevel", 2);
    Loading::Levelname = "MainLevel";
    ASSERT_TRUE(f.loadNamed("Loading"));
    f.runSeconds(245);
    ASSERT_EQ(f.loadedNames(), (std::vector<std::string>{"Loading", "MainLevel", "Fail"}));
    EXPECT_NEAR(f.loads[2].time - f.loads[1].time, 240, 0.05);
    EXPECT_GE(f.log().count("Fail.."), 2);
    EXPECT_TRUE(f.engineErrors().empty()) << f.engineErrors().front();
}
