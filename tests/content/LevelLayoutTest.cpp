// The fifty levels' layouts, from the real content: each level holds enough
// enemies for its points target (a quarter more than the target's enemies)
// and no more than the frame budget allows, none of them within the guns'
// reach of the start while the first seconds pass with FIRE held, and the
// player stands on the level's start. The choice itself: lessons first,
// neighbours that differ, board ranges for the kill-count path, and
// content that does not add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameContent.h"
#include "combat/RangeBoards.h"
#include "platform/run/Script.h"
#include "platform/sound/Audio.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "state/Foes.h"
#include "state/LevelLayout.h"
#include "state/LevelTargetmanager.h"
#include "state/Levels.h"
#include "support/Fixture.h"

namespace {

// A player bullet flies 100 units a second for 2 s.
constexpr float kGunReach = 200.0f;
constexpr float kFirstSeconds = 3.0f;
// The most enemies bench/level.cpp finds a frame to carry with room to
// spare (its worst case runs the whole level with fire held).
constexpr int kFrameBudgetEnemies = 140;

int enemiesFor(int target) {
    // 500 points each, plus a quarter more, rounded up.
    return (target / 500 * 5 + 3) / 4 + (target % 500 ? 1 : 0);
}

struct Level : GameContent {
    explicit Level(int n, int killsToGo = 0) {
        store().setInt("CurrentLevel", n);
        if (killsToGo > 0) store().setInt("PlayerHealth", killsToGo);
    }
    LevelLayout& layout() {
        auto c = components("LevelLayout");
        EXPECT_EQ(c.size(), 1u);
        return *static_cast<LevelLayout*>(c.at(0));
    }
    // Active enemies, rammable or armoured: the level's and any spawned since.
    std::vector<tv::Object*> enemies() {
        std::vector<tv::Object*> out;
        for (const char* tag : {foes::Rammable, foes::Armoured})
            for (auto* o : tagged(tag))
                if (o->activeInHierarchy() && !o->isDestroyed()) out.push_back(o);
        return out;
    }
    std::vector<tv::Object*> activeBoards() {
        std::vector<tv::Object*> out;
        for (auto* c : components("BulletHit"))
            if (c->object().activeInHierarchy()) out.push_back(&c->object());
        return out;
    }
    tv::Vec3 robot() { return named("WalkingRobot").at(0)->position(); }
};

TEST(LevelLayout, EveryLevelHasEnoughEnemiesNoneWithinReachOfTheStartAndStartsOnItsMarker) {
    std::set<int> startsUsed;
    for (int n = 1; n <= kLevelCount; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Level f(n);
        ASSERT_TRUE(f.loadScene("MainLevel"));
        LevelLayout& layout = f.layout();
        const int target = LevelTargetmanager::TargetFor(n, -1);
        const int present = static_cast<int>(f.enemies().size());
        EXPECT_GE(present, enemiesFor(target)) << "target " << target;
        EXPECT_LE(present, kFrameBudgetEnemies);
        EXPECT_EQ(layout.enemiesPresent(), present);
        EXPECT_EQ(layout.level(), n);

        // Lessons start on the first marker, later levels on the other two
        // in turn; the player's forms and view moved together onto it.
        EXPECT_EQ(layout.startIndex(), n <= 3 ? 0 : n % 2 == 0 ? 1 : 2);
        const tv::Vec3 start = layout.starts.at(layout.startIndex())->position();
        startsUsed.insert(layout.startIndex());
        EXPECT_LT(glm::distance(f.robot(), start), 0.01f);
        EXPECT_LT(glm::distance(f.named("WalkRobotCamera").at(0)->position(), start), 20.0f);

        // FIRE held from the first frame: nothing comes within reach, nothing
        // is destroyed.
        tv::ScriptAction fire;
        fire.verb = "down";
        fire.args = {"FireBtn"};
        f.frame();
        ASSERT_TRUE(tv::applyAction(f.engine, fire));
        float nearest = 1e9f;
        for (int i = 0; i < static_cast<int>(kFirstSeconds * 30); ++i) {
            f.frame(1.0f / 30);
            for (auto* e : f.enemies())
                nearest = std::min(nearest, glm::distance(e->position(), start));
        }
        int bullets = 0;
        for (auto* o : f.engine.roots()) bullets += o->name().starts_with("PlayerBullet");
        EXPECT_GT(bullets, 100);  // the guns did fire all along
        EXPECT_GT(nearest, kGunReach);
        EXPECT_EQ(LevelTargetmanager::TargetsFinished, 0);
        EXPECT_EQ(f.engine.activeSceneName(), "MainLevel");
        EXPECT_TRUE(f.engineErrors().empty()) << f.engineErrors().front();
    }
    EXPECT_EQ(startsUsed.size(), 3u);  // every start marker serves some level
}

// Each level's groups, and its neighbours' differ from level 4 on.
TEST(LevelLayout, NeighbouringLevelsDifferAndLessonsComeFirst) {
    std::map<int, std::vector<std::string>> groups;
    std::map<int, std::string> tasks;
    for (int n : {1, 2, 3, 4, 5, 6, 20, 21, 49, 50}) {
        Level f(n);
        ASSERT_TRUE(f.loadScene("MainLevel"));
        groups[n] = f.layout().presentGroups();
        tasks[n] = f.layout().tasks();
        // The objective card shows the tasks on their own line; without any,
        // the kill-count line closes up under the clock.
        tv::Object& taskLine = *f.named("Tasks").at(0);
        EXPECT_EQ(taskLine.require<tv::Text>().text, tasks[n]) << n;
        EXPECT_EQ(f.named("KillPath").at(0)->localPosition() == taskLine.localPosition(),
                  tasks[n].empty())
            << n;
        EXPECT_TRUE(f.layout().isPresent(groups[n].front()));
        EXPECT_FALSE(f.layout().isPresent("no such group"));
    }
    // Level 1: the convoy on the cross street (the bus), the saucer in the
    // sky (the craft), the guard post (on foot), and its one range of boards.
    EXPECT_EQ(groups[1], (std::vector<std::string>{"convoy", "saucer", "guard post", "boards 1"}));
    for (int n : {2, 3}) {
        ASSERT_GE(groups[n].size(), 3u);
        EXPECT_EQ(std::vector<std::string>(groups[n].begin(), groups[n].begin() + 3),
                  (std::vector<std::string>{"convoy", "saucer", "guard post"}));
    }
    // The card tells a lesson's player what each form is for, by the names
    // on the FORM buttons; later levels leave the hunt to the player.
    for (int n : {1, 2, 3})
        for (const char* form : {"BUS", "FLIGHT", "ROBOT"})
            EXPECT_NE(tasks[n].find(form), std::string::npos) << n << ": " << tasks[n];
    for (int n : {4, 50}) EXPECT_EQ(tasks[n], "") << n;
    for (auto [a, b] : {std::pair{4, 5}, std::pair{5, 6}, std::pair{20, 21}, std::pair{49, 50}})
        EXPECT_NE(groups[a], groups[b]) << a << " and " << b;
}

TEST(LevelLayout, TheSaucerOfTheFirstLevelFliesOutOfReachOfTheGround) {
    Level f(1);
    ASSERT_TRUE(f.loadScene("MainLevel"));
    tv::Object* saucer = nullptr;
    for (auto* e : f.enemies())
        if (e->position().y > 20) saucer = e;
    ASSERT_NE(saucer, nullptr);
    EXPECT_GT(glm::distance(saucer->position(), f.robot()), kGunReach);
}

// Every level can be won on the kill-count path, and counts only its own
// kills: whatever an earlier level left in "PlayerHealth" (nothing, a stale
// 1, too many), the level starts with its own number of kills to make and
// a range of boards for each level up to the eighth, none of them beside a
// start, every one of them guarded, its boards down until the guard falls.
TEST(LevelLayout, EveryLevelCountsItsOwnKillsWithGuardedBoardRangesFarFromTheStart) {
    struct Case {
        int level;
        int leftOver;
    };
    for (Case c : {Case{1, 0}, Case{2, 1}, Case{7, 0}, Case{7, 30}, Case{50, 1}, Case{50, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", left over " +
                     std::to_string(c.leftOver));
        Level f(c.level, c.leftOver);
        ASSERT_TRUE(f.loadScene("MainLevel"));
        ASSERT_EQ(f.components("BulletHit").size(), 32u);
        EXPECT_TRUE(f.layout().killCountApplies());
        EXPECT_EQ(f.layout().killsToGo(), c.level);
        EXPECT_EQ(f.store().getInt("PlayerHealth"), c.level);
        f.frame();  // the ranges come to life
        EXPECT_TRUE(f.activeBoards().empty()) << "boards up before their guard fell";
        int ranges = 0;
        for (auto* c : f.components("RangeBoards")) {
            auto& range = *static_cast<RangeBoards*>(c);
            if (range.raised()) continue;  // not in this level
            ++ranges;
            EXPECT_TRUE(range.Guard->activeInHierarchy());
            for (const tv::ObjectRef& b : range.Boards)
                EXPECT_GT(glm::distance(b->position(), f.robot()), kGunReach) << b->name();
        }
        EXPECT_EQ(ranges, std::min(c.level, 8));
    }
}

// A range's boards rise out of the ground when its guard falls, shot or
// gone, and can then be shot down; the other ranges' boards stay down.
TEST(LevelLayout, ARangesBoardsRiseWhenItsGuardFalls) {
    Level f(2);
    ASSERT_TRUE(f.loadScene("MainLevel"));
    f.frame();
    tv::Object& guard = *f.named("RangeGuard1").at(0);
    ASSERT_TRUE(guard.activeInHierarchy());
    RangeBoards* first = nullptr;
    for (auto* c : f.components("RangeBoards"))
        if (static_cast<RangeBoards*>(c)->Guard.tryGet() == &guard)
            first = static_cast<RangeBoards*>(c);
    ASSERT_NE(first, nullptr);
    f.runSeconds(2);
    EXPECT_TRUE(f.activeBoards().empty());
    f.engine.destroy(guard.ref());
    f.frame();
    f.frame();
    EXPECT_TRUE(first->raised());
    ASSERT_EQ(f.activeBoards().size(), 4u) << "only the fallen guard's range";
    for (auto* b : f.activeBoards()) {
        EXPECT_LT(b->localScale().y, 0.5f) << "swinging up, not popped up";
        EXPECT_TRUE(std::find_if(first->Boards.begin(), first->Boards.end(),
                                 [&](auto& r) { return r.tryGet() == b; }) != first->Boards.end());
    }
    f.runSeconds(first->RiseTime + 0.1f);
    for (auto* b : f.activeBoards()) EXPECT_FLOAT_EQ(b->localScale().y, 1.0f) << b->name();
    EXPECT_EQ(f.engine.audio().played("whoosh"), 1);
}

// A board that the layout left out of this level (off when its range
// starts) stays down when the guard falls; the range's others rise, with
// one whoosh. A range with none left rises silently.
TEST(LevelLayout, ABoardLeftOutOfTheLevelStaysDownWhenItsGuardFalls) {
    EngineFixture f;
    f.engine.registry().add<RangeBoards>("RangeBoards");
    f.load(R"({"objects": [
        {"name": "Guard"}, {"name": "B1"}, {"name": "B2", "active": false}, {"name": "B3"},
        {"name": "Range", "components": [{"type": "RangeBoards", "Guard": "/Guard",
                                          "Boards": ["/B1", "/B2", "/B3"]}]},
        {"name": "Guard2"}, {"name": "C1", "active": false},
        {"name": "Range2", "components": [{"type": "RangeBoards", "Guard": "/Guard2",
                                           "Boards": ["/C1"]}]}]})");
    f.frame();
    for (const char* b : {"/B1", "/B2", "/B3"}) EXPECT_FALSE(f.obj(b).activeSelf()) << b;
    f.obj("/Guard2").setActive(false);
    f.frames(2);
    EXPECT_TRUE(f.comp<RangeBoards>("/Range2").raised());
    EXPECT_FALSE(f.obj("/C1").activeSelf());
    EXPECT_EQ(f.engine.audio().played("whoosh"), 0) << "a whoosh with no board rising";
    f.obj("/Guard").setActive(false);
    f.frames(2);
    EXPECT_TRUE(f.comp<RangeBoards>("/Range").raised());
    EXPECT_TRUE(f.obj("/B1").activeSelf());
    EXPECT_FALSE(f.obj("/B2").activeSelf()) << "a board this level does not have";
    EXPECT_TRUE(f.obj("/B3").activeSelf());
    EXPECT_EQ(f.engine.audio().played("whoosh"), 1);
}

// Guards that later levels add stand from their level on, and count.
TEST(LevelLayout, GuardsJoinTheirGroupsFromTheirLevelOn) {
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(n));
        Level f(n);
        ASSERT_TRUE(f.loadScene("MainLevel"));
        auto standing = [&](const char* name) {
            auto found = f.named(name);
            return !found.empty() && found[0]->activeInHierarchy();
        };
        EXPECT_TRUE(standing("Guard1"));
        EXPECT_TRUE(standing("Guard3"));
        EXPECT_EQ(standing("Guard4"), n >= 2);
        EXPECT_EQ(standing("ConvoyEscort2"), n >= 3);
        EXPECT_TRUE(standing("RangeGuard1"));  // the range nearest the lessons' start
        EXPECT_EQ(standing("RangeGuard2"), n >= 2);
        EXPECT_EQ(standing("RangeGuard3"), n >= 3);
        EXPECT_FALSE(standing("RangeGuard8"));
    }
}

// Enemy fire grows from the first level to the last along the content's
// curve: faster bullets that reach further, a steadier aim, more lead.
TEST(LevelLayout, EnemyFireGrowsOverTheLevels) {
    EnemyFire first, last;
    for (int n : {1, 50}) {
        Level f(n);
        ASSERT_TRUE(f.loadScene("MainLevel"));
        (n == 1 ? first : last) = f.layout().enemyFire();
    }
    EXPECT_GT(last.bulletSpeed, first.bulletSpeed);
    EXPECT_GT(last.reach(), first.reach());
    EXPECT_GT(first.reach(), 50.0f);  // beyond a walking robot's first stride
    EXPECT_LT(last.aimError, first.aimError);
    EXPECT_GT(last.lead, first.lead);
    EXPECT_LE(last.lead, 1.0f);
}

// A level number outside 1 to 50 plays level 1's layout; content whose lists
// do not add up leaves the scene as it is, with a line naming the field; a
// group that would take the level past its enemy budget is left out.
TEST(LevelLayout, OutOfRangeLevelsAndBrokenListsAreHandled) {
    struct Case {
        const char* what;
        const char* groups;
        bool laidOut;
        const char* logged;
        int maxEnemies = 140;
        bool farKept = true;
    };
    for (Case c : {Case{"fine", "[0, 1]", true, ""},
                   Case{"short", "[0]", false, "memberGroup has 1 entries for 2 members"},
                   Case{"unknown group", "[0, 5]", false, "memberGroup names group 5 of 2"},
                   Case{"over the budget", "[0, 1]", true, "", 0, false}}) {
        SCOPED_TRACE(c.what);
        EngineFixture f;
        f.registerComponents(registerGameComponents);
        f.store().setInt("CurrentLevel", 99);
        ASSERT_TRUE(f.load(std::string(R"({"objects": [
            {"name": "LevelLayout", "components": [{"type": "LevelLayout",
                "members": ["/Near", "/Far"], "memberGroup": )") +
                           c.groups + R"(, "groupNames": ["near", "far"],
                "starts": ["/Start"], "lessonGroups": 0, "clearance": 100, "maxEnemies": )" +
                           std::to_string(c.maxEnemies) + R"(}]},
            {"name": "Start", "position": [0, 0, 0]},
            {"name": "Near", "tag": "enemy", "position": [50, 0, 0]},
            {"name": "Far", "tag": "enemy", "position": [300, 0, 0]}]})"));
        auto* layout = f.engine.find("LevelLayout")->get<LevelLayout>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(f.obj("/Near").activeSelf(), !c.laidOut);
        EXPECT_EQ(f.obj("/Far").activeSelf(), c.farKept);
        if (c.laidOut) {
            EXPECT_EQ(layout->level(), 1);
            EXPECT_EQ(layout->presentGroups(),
                      c.farKept ? std::vector<std::string>{"far"} : std::vector<std::string>{});
        } else {
            ASSERT_EQ(f.engineErrors().size(), 1u);
            EXPECT_NE(f.engineErrors()[0].find(c.logged), std::string::npos) << f.engineErrors()[0];
        }
    }
}

}  // namespace
