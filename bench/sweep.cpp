// The fifty levels' difficulty, headless, one line per level:
//
//   enemies  the enemies the layout placed (points worth)
//   gunners  the guns (ground gunners, flak, patrol turrets) that have a
//            task (a gunless enemy or a target board) within their
//            bullets' reach
//   hits/min a robot that walks from task to task as the route below does,
//            without firing, for two minutes (its health topped up, so it
//            goes on): the hits it takes per minute
//   points   a scripted straightforward play for points: the robot walks
//            along the roads to the nearest enemy on the ground, faces it
//            and holds FIRE from 70 units, then the next, until the level
//            ends; the game time and how it ended (won, or lost on health
//            or time)
//   kills    the same for the kill-count path, the boards its tasks
//
// Not a test: the figures are for reading, and they change with the
// content on purpose.
//   TORVANE_CONTENT=content build/rel/bench_sweep [FIRST [LAST]]
// TORVANE_SWEEP_TRACE=1 also prints where the scripted robot is, and what
// it makes for, every ten seconds of its route.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "GameRun.h"
#include "combat/ShootAtPlayer.h"
#include "combat/ShootAtPlayerFlight.h"
#include "combat/playerHealthbar.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/run/Script.h"
#include "platform/store/Store.h"
#include "state/LevelLayout.h"
#include "state/LevelTargetmanager.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kWalk = 9;        // the robot's walking speed
constexpr float kFireFrom = 70;   // where the scripted player opens fire
constexpr float kRouteCap = 600;  // seconds of route at most
constexpr float kPassiveSeconds = 120;
constexpr float kGiveUpAfter = 20;  // seconds firing at a task that will not fall (out of sight)
const float kRoads[] = {-120, -40, 40, 120};

float nearestRoad(float v) {
    float best = kRoads[0];
    for (float r : kRoads)
        if (std::abs(r - v) < std::abs(best - v)) best = r;
    return best;
}

enum { kAny, kEnemies, kBoards };

struct Level {
    explicit Level(int n)
        : engine([] {
              tv::EngineOptions o;
              o.contentDir = gameContentDir();
              return o;
          }()) {
        engine.log().setSink(nullptr);
        registerGameComponents(engine.registry());
        engine.setStore(tv::makeMemoryStore());
        engine.store().setInt("CurrentLevel", n);
        engine.store().setInt("TotalLevelsUnlocked", 50);
        ok = engine.loadSceneNow("MainLevel");
        for (int i = 0; ok && i < 30; ++i) engine.frame(kFrame);  // its reload
        ok = ok && engine.activeSceneName() == "MainLevel";
    }
    bool playing() const { return engine.activeSceneName() == "MainLevel"; }
    tv::Object& robot() { return engine.find("WalkingRobot").get(); }
    LevelLayout& layout() { return *engine.find("LevelLayout")->get<LevelLayout>(); }

    // Ground tasks still standing: gunless enemies, gunners and boards.
    std::vector<tv::Object*> tasks(bool withGunners, bool enemies = true, bool boards = true) {
        std::vector<tv::Object*> out;
        std::vector<const char*> groups;
        groups.push_back("Enemies");
        if (boards) groups.push_back("KillTargets");
        for (const char* group : groups)
            for (tv::Object* o : engine.find(group)->children()) {
                if (!o->activeInHierarchy() || o->isDestroyed() || o->position().y > 10) continue;
                if (!withGunners && o->getInChildren<ShootAtPlayer>()) continue;
                // A range's boards stay down until its guard falls: on the
                // kill route the guard is the task first.
                bool rangeGuard = o->name().rfind("RangeGuard", 0) == 0;
                if (!enemies && !rangeGuard && std::string(group) == "Enemies") continue;
                out.push_back(o);
            }
        return out;
    }
    // The nearest task not in `passed`: an enemy or a board, or only those
    // the route is after.
    tv::Object* nearestTask(const std::vector<tv::Object*>& passed = {}, int only = kAny) {
        tv::Object* best = nullptr;
        for (tv::Object* t : tasks(true, only != kBoards, only != kEnemies)) {
            if (std::find(passed.begin(), passed.end(), t) != passed.end()) continue;
            if (!best || glm::distance(t->position(), robot().position()) <
                             glm::distance(best->position(), robot().position()))
                best = t;
        }
        return best;
    }

    // One frame's walk toward `to` along the roads: up or down the road the
    // robot is on to the task's cross road, along it, then straight in.
    bool walkToward(tv::Vec3 to, float stopAt) {
        tv::Object& r = robot();
        tv::Vec3 at = r.position();
        if (glm::distance(at, to) <= stopAt) return true;
        tv::Vec3 cross(nearestRoad(at.x), at.y, nearestRoad(to.z));
        tv::Vec3 next = to;
        if (glm::distance(at, to) > 40) {
            // Along the roads.
            if (std::abs(at.z - cross.z) > 1 && std::abs(at.x - cross.x) < 1)
                next = cross;
            else if (std::abs(at.z - cross.z) > 1)
                next = tv::Vec3(cross.x, at.y, at.z);
            else
                next = tv::Vec3(to.x, at.y, cross.z);
        } else if (std::abs(at.x - to.x) > 1 && std::abs(at.z - nearestRoad(at.z)) < 2) {
            // Close by: along the road abreast of it, then straight across.
            next = tv::Vec3(to.x, at.y, at.z);
        }
        tv::Vec3 d = next - at;
        d.y = 0;
        float len = glm::length(d);
        if (len > 1e-3f) r.setPosition(at + d / len * std::min(len, kWalk * kFrame));
        tv::Vec3 look = to;
        look.y = r.position().y;
        if (glm::distance(look, r.position()) > 0.1f) r.lookAt(look);
        return false;
    }

    tv::Engine engine;
    bool ok = false;
};

int gunnersNearTasks(Level& l) {
    float reach = l.layout().enemyFire().reach();
    std::vector<tv::Object*> tasks = l.tasks(false);
    int n = 0;
    l.engine.forEachObject([&](tv::Object& o) {
        if (!o.activeInHierarchy()) return;
        float r = o.get<ShootAtPlayer>() ? reach : o.get<ShootAtPlayerFlight>() ? 200.0f : -1;
        if (r < 0) return;
        for (tv::Object* t : tasks)
            if (t != &o && t != o.parent() && glm::distance(t->position(), o.position()) <= r) {
                ++n;
                return;
            }
    });
    return n;
}

float passiveHitsPerMinute(int n) {
    Level l(n);
    if (!l.ok) return -1;
    std::vector<tv::Object*> passed;
    float hits = 0, since = 0;
    tv::Object* last = nullptr;
    for (float t = 0; t < kPassiveSeconds && l.playing(); t += kFrame) {
        tv::Object* task = l.nearestTask(passed);
        since = task == last ? since + kFrame : 0;
        last = task;
        if (task && (l.walkToward(task->position(), 12) || since > kGiveUpAfter))
            passed.push_back(task);
        playerHealthbar::Health = 500;
        l.engine.frame(kFrame);
        hits += 500 - playerHealthbar::Health;
    }
    return hits * 60 / kPassiveSeconds;
}

struct Route {
    float seconds = 0;
    std::string end = "time";
};

Route straightforwardRoute(int n, int after) {
    Level l(n);
    Route r;
    if (!l.ok) return {0, "no level"};
    bool firing = false;
    const bool trace = std::getenv("TORVANE_SWEEP_TRACE") != nullptr;
    std::vector<tv::Object*> passed;
    tv::Object* last = nullptr;
    float since = 0;
    for (int frame = 0; r.seconds < kRouteCap && l.playing(); r.seconds += kFrame, ++frame) {
        tv::Object* task = l.nearestTask(passed, after);
        // Only the time spent firing at it counts toward giving up: a far
        // task takes its walk.
        bool near = task && glm::distance(task->position(), l.robot().position()) <= kFireFrom;
        since = task == last ? since + (near ? kFrame : 0) : 0;
        last = task;
        if (task && since > kGiveUpAfter) passed.push_back(task);
        if (trace && frame % 600 == 0) {
            tv::Vec3 at = l.robot().position();
            std::printf("  %5.0f s  at %4.0f %4.0f  for %s  health %.0f\n", r.seconds, at.x, at.z,
                        task ? task->name().c_str() : "-", playerHealthbar::Health);
        }
        if (task) l.walkToward(task->position(), 25);
        bool fire = task && glm::distance(task->position(), l.robot().position()) <= kFireFrom;
        if (fire != firing) act(l.engine, fire ? "down" : "up", "FireBtn");
        firing = fire;
        l.engine.frame(kFrame);
    }
    const std::string scene = l.engine.activeSceneName();
    if (scene == "Fail") r.end = playerHealthbar::Health <= 0 ? "health" : "time";
    // Won: on points when they reached the target, else on the kill count.
    if (scene == "Complete" || scene == "Loading")
        r.end = LevelTargetmanager::TargetsFinished >= LevelTargetmanager::TargetFor(n, 0)
                    ? "won (points)"
                    : "won (kills)";
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int first = argc > 1 ? std::atoi(argv[1]) : 1;
    int last = argc > 2 ? std::atoi(argv[2]) : 50;
    std::printf("%5s %7s %7s %8s %8s %-13s %8s %s\n", "level", "enemies", "gunners", "hits/min",
                "points s", "", "kills s", "");
    for (int n = std::max(1, first); n <= std::min(50, last); ++n) {
        int enemies = 0, gunners = 0;
        {
            Level l(n);
            if (!l.ok) {
                std::printf("%5d  the level did not load\n", n);
                continue;
            }
            enemies = l.layout().enemiesPresent();
            gunners = gunnersNearTasks(l);
        }
        float hits = passiveHitsPerMinute(n);
        Route points = straightforwardRoute(n, kEnemies);
        Route kills = straightforwardRoute(n, kBoards);
        std::printf("%5d %7d %7d %8.0f %8.1f %-13s %8.1f %s\n", n, enemies, gunners, hits,
                    points.seconds, points.end.c_str(), kills.seconds, kills.end.c_str());
        std::fflush(stdout);
    }
    return 0;
}
