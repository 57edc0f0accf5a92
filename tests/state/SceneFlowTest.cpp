// Boot and the loading scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "state/GameConfigs.h"
#include "state/LevelTargetmanager.h"
#include "state/Loading.h"
#include "state/SceneNames.h"
#include "state/StateFixture.h"

namespace {

// A store that counts the writes of each key, over a backing store that
// outlives the engine (as the device's store outlives a run).
class CountingStore : public tv::Store {
  public:
    // Only references are held, so the backing store and the counts must outlive the engine that
    // takes ownership of this store. The test declares both outside its run loop for that reason.
    CountingStore(tv::Store& backing, std::map<std::string, int>& writes)
        : backing_(backing), writes_(writes) {}
    std::int32_t getInt(std::string_view k) override { return backing_.getInt(k); }
    void setInt(std::string_view k, std::int32_t v) override {
        // Counted before forwarding and without comparing values, so writing the value a key
        // already has still counts as a write.
        ++writes_[std::string(k)];
        backing_.setInt(k, v);
    }
    std::string getText(std::string_view k) override { return backing_.getText(k); }
    void setText(std::string_view k, std::string_view v) override {
        ++writes_[std::string(k)];
        backing_.setText(k, v);
    }
    bool has(std::string_view k) override { return backing_.has(k); }
    std::vector<Entry> all() override { return backing_.all(); }

  private:
    tv::Store& backing_;
    std::map<std::string, int>& writes_;
};

constexpr const char* kBootScene = R"({"objects": [
    {"name": "GameConfigs", "components": [{"type": "GameConfigs"}]}]})";

}  // namespace

TEST(Boot, HandsOverToMenuAfterOneSecondAndSurvives) {
    StateFixture f;
    f.load(kBootScene, "Boot");
    ASSERT_EQ(GameConfigs::Instance.tryGet(), &f.comp<GameConfigs>("/GameConfigs"));
    // At 60 frames a second this is 57 frames, and the next call adds 6. The two checks therefore
    // bracket the one-second mark at 0.95 s and 1.05 s.
    f.runSeconds(0.95f);
    EXPECT_EQ(f.scene(), "Boot");
    f.runSeconds(0.1f);
    ASSERT_EQ(f.loadedNames(), (std::vector<std::string>{"Boot", "Menu"}));
    EXPECT_NEAR(f.loads[1].time, 1.0, 0.05);
    // The boot object lives on in every later scene.
    f.engine.loadScene("Options");
    f.frame();
    EXPECT_EQ(f.scene(), "Options");
    EXPECT_TRUE(GameConfigs::Instance.alive());
    // Comparing addresses shows that the object found among the roots is the one Instance refers
    // to, not a second object of the same name.
    EXPECT_EQ(&GameConfigs::Instance->object(), &f.obj("/GameConfigs"));
}

TEST(Boot, WritesTheFirstStartKeyOnlyOnTheFirstRun) {
    auto backing = tv::makeMemoryStore();
    std::map<std::string, int> writes;
    for (int run = 1; run <= 2; ++run) {
        StateFixture f;
        // The store is replaced before the scene loads, so that the boot code already reads and
        // writes through the counter. The engine is new in each run, while the backing store
        // carries the key over.
        f.engine.setStore(std::make_unique<CountingStore>(*backing, writes));
        f.load(kBootScene, "Boot");
        f.runSeconds(2);
        EXPECT_EQ(f.scene(), "Menu") << "run " << run;
    }
    EXPECT_EQ(backing->getInt("isFirstTime"), 1);
    // The stored value alone could not tell a second write of 1 from no write. The count covers
    // both runs together.
    EXPECT_EQ(writes["isFirstTime"], 1);
}

TEST(Boot, AlsoAcrossRestartsOfTheFileStore) {
    std::string path = testing::TempDir() + "torvane-state-boot.sqlite";
    // A file left by an interrupted test would already hold the key and spoil the first run.
    std::filesystem::remove(path);
    for (int run = 1; run <= 2; ++run) {
        StateFixture f;
        f.engine.setStore(tv::openFileStore(path, f.log()));
        if (run == 2) f.store().setInt("isFirstTime", 5);  // present: left alone
        f.load(kBootScene, "Boot");
        f.runSeconds(1.5f);
        // The 5 differs from the 1 that the first start writes, so an overwrite in the second run
        // would show here.
        EXPECT_EQ(f.store().getInt("isFirstTime"), run == 1 ? 1 : 5);
    }
    std::filesystem::remove(path);
}

TEST(LoadingScene, LoadsTheNamedSceneOrMenu1) {
    struct Case {
        const char* levelname;
        std::vector<std::string> loads;
    };
    const Case cases[] = {
        {"", {"Loading", "Menu1"}},
        {"MainLevel", {"Loading", "MainLevel"}},
        {"LevelSelection", {"Loading", "LevelSelection"}},
        {"NoSuchScene", {"Loading"}},  // reported by the engine; nothing changes
    };
    for (const Case& c : cases) {
        StateFixture f;
        // Levelname is static and outlives each fixture, so every case sets it before loading.
        Loading::Levelname = c.levelname;
        f.loadNamed("Loading");
        f.frames(3);
        EXPECT_EQ(f.loadedNames(), c.loads) << "Levelname '" << c.levelname << "'";
        EXPECT_EQ(Loading::Levelname, c.levelname);  // kept for the next time
    }
}

TEST(LoadingScene, LoadingThroughItArrivesAtTheTargetAndKeepsTheName) {
    StateFixture f;
    f.load(R"({"objects": [{"name": "Screen", "components": [{"type": "Canvas"}]}]})", "Menu");
    Loading::loadThrough(f.comp<tv::Canvas>("/Screen"), scenes::MainLevel);
    EXPECT_EQ(Loading::Levelname, "MainLevel");
    f.frames(3);
    EXPECT_EQ(f.loadedNames(), (std::vector<std::string>{"Menu", "Loading", "MainLevel"}));
    EXPECT_EQ(Loading::Levelname, "MainLevel");

    // Leaving the level by a way that does not name a target goes back to it.
    f.comp<LevelTargetmanager>("/LevelRules").loadScene(scenes::Loading);
    f.frames(3);
    EXPECT_EQ(f.scene(), "MainLevel");
    // Menu, Loading, MainLevel, then Loading and MainLevel again: the second pass reuses the name
    // kept from the first.
    EXPECT_EQ(f.loads.size(), 5u);
}
