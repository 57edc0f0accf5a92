// The level buttons of both selection screens: the lock gate, what each
// family stores, and the trip through the loading scene into "MainLevel".
#include <nlohmann/json.hpp>
#include <optional>

#include "menus/ButtonActions.h"
#include "menus/Levelbtns.h"
#include "menus/MenuScreen.h"
#include "state/Levels.h"
#include "state/Loading.h"

namespace {

// One press of a level button against one unlock count. A level starts when the count is at least
// its number: 26 is refused at 25 and starts at 26. Level 1 also starts when no count was ever
// stored.
struct GateCase {
    int level;
    std::optional<int> unlocked;  // "TotalLevelsUnlocked"; nullopt: never stored
    bool starts;
    friend std::ostream& operator<<(std::ostream& os, const GateCase& c) {
        return os << "Level" << c.level
                  << " n=" << (c.unlocked ? std::to_string(*c.unlocked) : "absent");
    }
};

// Both button components sit on the same object, so this fixture and the one derived from it share
// the setup and the outcome check and differ only in the component they press.
class LevelGate : public ::testing::TestWithParam<GateCase> {
  protected:
    void SetUp() override {
        screen.load({{{"name", "Buttons"},
                      {"components", {{{"type", "Levelbtns"}}, {{"type", "ButtonActions"}}}}}});
        // Stored after the load, which is early enough because the buttons read the count when
        // pressed. For nullopt the key stays absent, which is a different case from a stored 0.
        if (GetParam().unlocked) screen.store().setInt("TotalLevelsUnlocked", *GetParam().unlocked);
    }
    // Either the level started ("CurrentLevel" and the load through the
    // loading scene), or nothing at all happened.
    void expectOutcome() {
        const GateCase& c = GetParam();
        // The scene load shows up only once a frame has run, so without this the started cases
        // would find nothing loaded.
        screen.f.frame();
        if (c.starts) {
            EXPECT_EQ(screen.store().getInt("CurrentLevel"), c.level);
            EXPECT_EQ(screen.loaded, std::vector<std::string>{"Loading"});
            EXPECT_EQ(Loading::Levelname, "MainLevel");
        } else {
            // A refused press may not write any key. This relies on each refused case storing a
            // count: one with nullopt would leave the store empty and fail the size check. The
            // ASSERT also keeps keys[0] from being read on an empty list.
            auto keys = screen.store().all();  // only the unlock count itself
            ASSERT_EQ(keys.size(), 1u);
            EXPECT_EQ(keys[0].key, "TotalLevelsUnlocked");
            EXPECT_TRUE(screen.loaded.empty());
            // Levelname belongs to the class, not to this screen, so the check needs it to be
            // empty again after an earlier case that started a level.
            EXPECT_EQ(Loading::Levelname, "");
        }
        EXPECT_TRUE(screen.f.engineErrors().empty());
    }
    MenuScreen screen;
};

TEST_P(LevelGate, FiftyLevelButton) {
    screen.press<Levelbtns>("/Buttons", "Level" + std::to_string(GetParam().level));
    expectOutcome();
}

// The pairs stand on both sides of the limit, such as 49 and 50 for level 50. A count of 51 shows
// that the test is "at least", not "equal".
INSTANTIATE_TEST_SUITE_P(Levels, LevelGate,
                         ::testing::Values(GateCase{1, std::nullopt, true}, GateCase{1, 1, true},
                                           GateCase{2, 1, false}, GateCase{2, 2, true},
                                           GateCase{26, 25, false}, GateCase{26, 26, true},
                                           GateCase{50, 49, false}, GateCase{50, 50, true},
                                           GateCase{50, 51, true}));

// A separate type gives the fifteen-level buttons their own suite and case list. As a second
// TEST_P on LevelGate, they would also be run with levels 26 and 50, for which ButtonActions has
// no operation.
class FifteenLevelGate : public LevelGate {};

TEST_P(FifteenLevelGate, FifteenLevelButton) {
    screen.press<ButtonActions>("/Buttons", "Level" + std::to_string(GetParam().level));
    expectOutcome();
}

INSTANTIATE_TEST_SUITE_P(Levels, FifteenLevelGate,
                         ::testing::Values(GateCase{1, std::nullopt, true}, GateCase{2, 1, false},
                                           GateCase{2, 2, true}, GateCase{8, 7, false},
                                           GateCase{8, 8, true}, GateCase{15, 14, false},
                                           GateCase{15, 16, true}));

TEST(LevelButtons, EveryLevelHasItsButton) {
    MenuScreen screen;
    screen.load({{{"name", "Buttons"},
                  {"components", {{{"type", "Levelbtns"}}, {{"type", "ButtonActions"}}}}}});
    // Higher than the last level, so the gate refuses none of the presses below.
    screen.store().setInt("TotalLevelsUnlocked", 60);
    // Each operation stores its own number, and no other.
    for (int level = 1; level <= kLevelCount; ++level) {
        screen.press<Levelbtns>("/Buttons", "Level" + std::to_string(level));
        EXPECT_EQ(screen.store().getInt("CurrentLevel"), level);
        if (level > 15) continue;
        screen.press<ButtonActions>("/Buttons", "Level" + std::to_string(level));
        // CurrentLevel already holds this number from the press before, so the second press is
        // judged by PlayerHealth, which only the fifteen-level family writes.
        EXPECT_EQ(screen.store().getInt("PlayerHealth"), level);
    }
    auto& types = screen.f.engine.registry();
    // The lists must also end where expected: the operation lookup gives null for the first number
    // past each family's last level.
    EXPECT_EQ(types.find("Levelbtns")->findOp("Level51"), nullptr);
    EXPECT_EQ(types.find("ButtonActions")->findOp("Level16"), nullptr);
}

// Starting level 5 or 7 from each family, over a previous play that left
// the kill count at 1 and the health display low.
TEST(LevelButtons, TheFifteenLevelFamilyAlsoResetsKillCountAndHealth) {
    for (int level : {5, 7}) {
        for (bool fifteen : {true, false}) {
            SCOPED_TRACE("level " + std::to_string(level) + (fifteen ? " fifteen" : " fifty"));
            // A new screen for each of the four combinations, so that values written by one family
            // cannot pass for the other's.
            MenuScreen screen;
            screen.load({{{"name", "Buttons"},
                          {"components", {{{"type", "Levelbtns"}}, {{"type", "ButtonActions"}}}}}});
            screen.store().setInt("TotalLevelsUnlocked", level);
            // The seeds differ from what a reset writes, so either outcome is visible. For level 5
            // the fifteen-level button turns 1 and 400 into 5 and 1000, while the fifty-level
            // button leaves both as they are.
            screen.store().setInt("PlayerHealth", 1);
            screen.store().setInt("EnemyBulletHitPlayerHealth", 400);
            std::string op = "Level" + std::to_string(level);
            if (fifteen)
                screen.press<ButtonActions>("/Buttons", op);
            else
                screen.press<Levelbtns>("/Buttons", op);
            EXPECT_EQ(screen.store().getInt("CurrentLevel"), level);
            EXPECT_EQ(screen.store().getInt("PlayerHealth"), fifteen ? level : 1);
            EXPECT_EQ(screen.store().getInt("EnemyBulletHitPlayerHealth"), fifteen ? 1000 : 400);
            EXPECT_EQ(screen.store().getInt("TotalLevelsUnlocked"), level);
        }
    }
}

// The fifteen-level buttons' diagnostic lines: levels 1 and 2 log the count
// before the lock test, level 8 logs once it has passed.
TEST(LevelButtons, FifteenLevelDiagnosticLines) {
    struct Case {
        const char* op;
        int unlocked;
        const char* line;
        int count;
    };
    // A count of 0 means the line must be absent. Level2 logs "levels=1" although it is still
    // locked, Level3 has no such line even when open, and Level8 logs at 8 but not at 7.
    for (Case c : {Case{"Level1", 0, "levels=0", 1}, Case{"Level2", 1, "levels=1", 1},
                   Case{"Level2", 4, "levels=4", 1}, Case{"Level3", 4, "levels=4", 0},
                   Case{"Level8", 7, "entered if", 0}, Case{"Level8", 8, "entered if", 1}}) {
        SCOPED_TRACE(std::string(c.op) + " n=" + std::to_string(c.unlocked));
        MenuScreen screen;
        screen.load({{{"name", "Buttons"}, {"components", {{{"type", "ButtonActions"}}}}}});
        screen.store().setInt("TotalLevelsUnlocked", c.unlocked);
        screen.press<ButtonActions>("/Buttons", c.op);
        EXPECT_EQ(screen.f.log().count(c.line), c.count);
    }
}

}  // namespace
