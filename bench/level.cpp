// The main level's worst case, headless: level 50 with fire held (about
// 240 player bullets and 70 enemy bullets alive, every enemy moving), one
// frame of 1/60 s per iteration.
//
//   BM_MainLevel/N    the game with N times the enemies (each enemy of the
//                     level and its route copied N-1 times, each copy on a
//                     lane of its own) and N times the player's volleys
//                     (each extra volley at a heading of its own)
//   BM_BareWorld/N    a bare Bullet world holding a copy of every body of
//                     that game after its warm-up: the same shapes, places,
//                     velocities, sweep settings and pair rules; the enemies
//                     replay the last 3 s of their recorded motion and each
//                     bullet starts again from where it was copied once per
//                     lifetime. It steps as the game's frame does: 1/60 s,
//                     in steps of 0.02 s. This is the frame's physics floor.
//   BM_LevelStart     the tap on level 1's card on the play strip to the
//                     first frame of the level that a player can play: the
//                     loading screen, the level and its reload at its first
//                     frame, with the store on disk.
//
// Counters: the median and 99th percentile frame, bullets and enemies alive
// (averaged over the timed frames), cost per enemy, bodies in the world.
//   build/rel/bench_level --benchmark_filter='MainLevel|BareWorld'
//   TORVANE_BENCH_FRAMES=300 build/rel/bench_level ...  (fewer frames timed)
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "GameRun.h"
#include "combat/playerHealthbar.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/run/Script.h"
#include "platform/store/Store.h"
#include "player/TorvaneVehicleControlsSwitch.h"
#include "state/LevelTargetmanager.h"

// Under callgrind (--collect-atstart=no) only the timed frames are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TIMED_FRAMES_BEGIN_END() CALLGRIND_TOGGLE_COLLECT
#else
#define TIMED_FRAMES_BEGIN_END()
#endif

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kReplaySteps = 150;  // 3 s of recorded enemy motion
constexpr int kWarmUpSteps = 300;  // 6 s of play before timing

// A copy of the content folder whose main level holds `scale` times its
// enemies, so that the level's own reload keeps them. Copy k of an enemy
// drives copy k of its route, moved by (6k, 0, 6k): its own lane, so that
// copies do not pile up on each other.
class ScaledContent {
  public:
    explicit ScaledContent(int scale) {
        if (scale == 1) {
            dir_ = gameContentDir();
            return;
        }
        dir_ = (fs::temp_directory_path() / ("torvane-bench-" + std::to_string(scale))).string();
        fs::remove_all(dir_);
        fs::copy(gameContentDir(), dir_, fs::copy_options::recursive);
        std::ifstream in(dir_ + "/scenes/MainLevel.json");
        tv::Json scene = tv::Json::parse(in);
        for (tv::Json& root : scene["objects"])
            if (root["name"] == "Enemies" || root["name"] == "Routes") {
                tv::Json copies = tv::Json::array();
                for (int k = 1; k < scale; ++k)
                    for (tv::Json o : root["children"]) copies.push_back(copyOf(o, k));
                for (tv::Json& c : copies) root["children"].push_back(c);
            }
        std::ofstream(dir_ + "/scenes/MainLevel.json") << scene.dump();
        owned_ = true;
    }
    ~ScaledContent() {
        if (owned_) fs::remove_all(dir_);
    }
    const std::string& dir() const { return dir_; }

  private:
    static std::string suffix(int k) { return "x" + std::to_string(k); }
    // Renamed, moved, and pointing at the routes of copy k.
    static tv::Json copyOf(tv::Json o, int k) {
        o["name"] = o["name"].get<std::string>() + suffix(k);
        tv::Json& at = o["position"];
        float shift = 6.0f * static_cast<float>(k);
        if (at.is_array()) {
            at[0] = at[0].get<float>() + shift;
            at[2] = at[2].get<float>() + shift;
        }
        if (o.contains("components"))
            for (tv::Json& c : o["components"])
                for (auto& [field, value] : c.items())
                    if (value.is_string()) value = routeOf(value.get<std::string>(), k);
        return o;
    }
    // "/Routes/Loop1/W2" -> "/Routes/Loop1x3/W2"; other paths stay.
    static std::string routeOf(std::string path, int k) {
        const std::string routes = "/Routes/";
        if (!path.starts_with(routes)) return path;
        std::size_t end = path.find('/', routes.size());
        if (end == std::string::npos) end = path.size();
        return path.insert(end, suffix(k));
    }

    std::string dir_;
    bool owned_ = false;
};

tv::EngineOptions optionsFor(const ScaledContent& content) {
    tv::EngineOptions o;
    o.contentDir = content.dir();
    return o;
}

// Projectiles alive, by the name of the template they were copied from.
int countShots(tv::Engine& engine, std::string_view prefix) {
    int n = 0;
    for (tv::Object* o : engine.roots())
        if (o->activeInHierarchy() && o->name().starts_with(prefix)) ++n;
    return n;
}

// Seconds a copied projectile lives, by its template; 0 for other bodies.
float lifetimeOf(const tv::Object& o) {
    if (o.name().starts_with("PlayerBullet") || o.name().starts_with("FlakBullet")) return 2;
    if (o.name().starts_with("EnemyBullet")) return 1;
    return 0;
}

int countEnemies(tv::Engine& engine) {
    tv::ObjectRef enemies = engine.find("Enemies");
    if (!enemies) return 0;
    int n = 0;
    for (tv::Object* o : enemies->children())
        if (o->activeInHierarchy()) ++n;
    return n;
}

// Level 50 of the main level with fire held, warmed up.
class Fight {
  public:
    explicit Fight(int scale) : content_(scale), scale_(scale), engine_(optionsFor(content_)) {
        engine_.log().setSink(nullptr);
        registerGameComponents(engine_.registry());
        engine_.setStore(tv::makeMemoryStore());
        engine_.store().setInt("CurrentLevel", 50);
        engine_.store().setInt("TotalLevelsUnlocked", 50);
        if (!engine_.loadSceneNow("MainLevel")) return;
        for (int i = 0; i < 60; ++i) frame();  // the level's own reload, the first spawns
        act(engine_, "down", "FireBtn");
        loaded_ = engine_.activeSceneName() == "MainLevel";
    }
    bool ok() const { return loaded_ && engine_.activeSceneName() == "MainLevel"; }
    tv::Engine& engine() { return engine_; }

    void frame(float dt = kFrame) {
        // Neither kills nor points end the level, and enemy fire does not
        // end the player.
        engine_.store().setInt("PlayerHealth", 1000000);
        playerHealthbar::Health = 1e9f;
        LevelTargetmanager::TargetsFinished = 0;
        if (scale_ > 1) extraVolleys();
        engine_.frame(dt);
    }

  private:
    // The player's guns fire once more per extra scale, each extra volley
    // turned to a heading of its own, so that every stream of bullets is
    // as dense as the game's one.
    void extraVolleys() {
        TorvaneVehicleControlsSwitch* c = TorvaneVehicleControlsSwitch::Instance.tryGet();
        if (!c || engine_.timeScale() == 0) return;  // fire is held throughout
        tv::Object* muzzles[] = {c->RobotBulletTransform1.tryGet(),
                                 c->RobotBulletTransform2.tryGet()};
        if (!muzzles[0] || !muzzles[1]) return;
        tv::Quat home[2] = {muzzles[0]->localRotation(), muzzles[1]->localRotation()};
        for (int k = 1; k < scale_; ++k) {
            float heading = 360.0f * static_cast<float>(k) / static_cast<float>(scale_);
            for (int m = 0; m < 2; ++m)
                muzzles[m]->setLocalRotation(tv::angleAxis(heading, {0, 1, 0}) * home[m]);
            c->ShootBtn();
        }
        for (int m = 0; m < 2; ++m) muzzles[m]->setLocalRotation(home[m]);
    }

    ScaledContent content_;
    int scale_;
    tv::Engine engine_;
    bool loaded_ = false;
};

using Clock = std::chrono::steady_clock;

// Frames timed per repetition: 1800 (30 s of play), or TORVANE_BENCH_FRAMES
// for a quicker look at a slow build.
long timedFrames() {
    const char* env = std::getenv("TORVANE_BENCH_FRAMES");
    long n = env ? std::atol(env) : 0;
    return n > 0 ? n : 1800;
}

// Wall-clock times of single frames, for the median and the tail.
class FrameTimes {
  public:
    void add(Clock::duration d) {
        us_.push_back(std::chrono::duration<double, std::micro>(d).count());
    }
    double percentile(double p) {
        if (us_.empty()) return 0;
        std::sort(us_.begin(), us_.end());
        return us_[static_cast<std::size_t>(p * static_cast<double>(us_.size() - 1))];
    }
    void report(benchmark::State& state) {
        state.counters["median_us"] = percentile(0.5);
        state.counters["p99_us"] = percentile(0.99);
    }

  private:
    std::vector<double> us_;
};

struct Average {
    double sum = 0;
    long n = 0;
    void add(double v) {
        sum += v;
        ++n;
    }
    double value() const { return n ? sum / static_cast<double>(n) : 0; }
};

void BM_MainLevel(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    Fight fight(scale);
    if (!fight.ok()) {
        state.SkipWithError("the main level did not load");
        return;
    }
    for (int i = 0; i < kWarmUpSteps; ++i) fight.frame();
    Average player, enemyShots, enemies;
    FrameTimes times;
    long i = 0;
    TIMED_FRAMES_BEGIN_END();
    for (auto _ : state) {
        auto t0 = Clock::now();
        fight.frame();
        times.add(Clock::now() - t0);
        if (++i % 30 == 0) {
            state.PauseTiming();
            player.add(countShots(fight.engine(), "PlayerBullet"));
            enemyShots.add(countShots(fight.engine(), "EnemyBullet") +
                           countShots(fight.engine(), "FlakBullet"));
            enemies.add(countEnemies(fight.engine()));
            state.ResumeTiming();
        }
    }
    TIMED_FRAMES_BEGIN_END();
    if (!fight.ok()) state.SkipWithError("the level ended during the run");
    double median = times.percentile(0.5);
    times.report(state);
    state.counters["us_per_enemy"] = enemies.value() > 0 ? median / enemies.value() : 0;
    state.counters["player_bullets"] = player.value();
    state.counters["enemy_bullets"] = enemyShots.value();
    state.counters["enemies"] = enemies.value();
    state.counters["bodies"] = fight.engine().physics().bodyCount();
}
// 1, 2, 4 and 8 times the enemies, each timed over the same frames.
void atEveryScale(benchmark::internal::Benchmark* b) {
    for (int scale : {1, 2, 4, 8}) b->Arg(scale);
    b->Unit(benchmark::kMicrosecond)
        ->Iterations(timedFrames())
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_MainLevel)->Apply(atEveryScale);

// --- the bare world -------------------------------------------------------------------

class BareWorld {
  public:
    // Copies every body of `engine`'s world, and records the enemies' motion
    // while the game plays `kReplaySteps` more fixed steps in its own 1/60 s
    // frames (the guns fire once a frame, so other frames would hold other
    // numbers of bullets).
    explicit BareWorld(Fight& fight) {
        tv::Physics::Impl& game = tv::physicsOf(fight.engine());
        Recording rec;
        game.world->setInternalTickCallback(&BareWorld::onGameTick, &rec, false);
        while (rec.steps < kReplaySteps) fight.frame();
        game.world->setInternalTickCallback(nullptr);
        auto& tracks = rec.tracks;
        // The same world settings as the game's.
        if (auto* tree = dynamic_cast<btDbvtBroadphase*>(game.broadphase.get()))
            broadphase_.m_deferedcollide = tree->m_deferedcollide;
        world_.setGravity(game.world->getGravity());
        world_.setForceUpdateAllAabbs(false);
        world_.getPairCache()->setOverlapFilterCallback(game.filter.get());
        const btCollisionObjectArray& all = game.world->getCollisionObjectArray();
        for (int i = 0; i < all.size(); ++i) {
            btRigidBody* from = btRigidBody::upcast(all[i]);
            if (!from) continue;
            btRigidBody* b = copy(*from);
            auto* rec = static_cast<const tv::BodyRec*>(from->getUserPointer());
            if (b->isKinematicObject()) {
                auto t = tracks.find(from);
                if (t != tracks.end() && t->second.size() == kReplaySteps)
                    movers_.push_back({b, t->second});
            } else if (float life = rec && rec->object ? lifetimeOf(*rec->object) : 0; life > 0) {
                shots_.push_back({b, b->getWorldTransform(), b->getLinearVelocity(),
                                  static_cast<int>(life / tv::Engine::kFixedStep)});
            }
        }
        world_.setInternalTickCallback(&BareWorld::onTick, this, true);
    }
    ~BareWorld() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
    }
    void frame() { world_.stepSimulation(kFrame, 1, tv::Engine::kFixedStep); }
    int bodies() const { return world_.getNumCollisionObjects(); }

  private:
    // The kinematic bodies' places at each step of the game's world.
    struct Recording {
        std::map<const btCollisionObject*, std::vector<btTransform>> tracks;
        int steps = 0;
    };
    static void onGameTick(btDynamicsWorld* w, btScalar) {
        auto* rec = static_cast<Recording*>(w->getWorldUserInfo());
        if (rec->steps >= kReplaySteps) return;
        ++rec->steps;
        const btCollisionObjectArray& all = w->getCollisionObjectArray();
        for (int i = 0; i < all.size(); ++i)
            if (all[i]->isKinematicObject())
                rec->tracks[all[i]].push_back(all[i]->getWorldTransform());
    }

    struct Mover {
        btRigidBody* body;
        std::vector<btTransform> track;
    };
    struct Shot {
        btRigidBody* body;
        btTransform start;
        btVector3 velocity;
        int lifeSteps;
    };

    btRigidBody* copy(const btRigidBody& from) {
        float inv = from.getInvMass();
        btVector3 inertia(0, 0, 0);
        const btVector3& invI = from.getInvInertiaDiagLocal();
        for (int k = 0; k < 3; ++k)
            if (invI[k] > 0) inertia[k] = 1 / invI[k];
        btRigidBody::btRigidBodyConstructionInfo info(
            inv > 0 ? 1 / inv : 0, nullptr, const_cast<btCollisionShape*>(from.getCollisionShape()),
            inertia);
        info.m_startWorldTransform = from.getWorldTransform();
        info.m_restitution = from.getRestitution();
        info.m_friction = from.getFriction();
        info.m_linearDamping = from.getLinearDamping();
        info.m_angularDamping = from.getAngularDamping();
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody* b = bodies_.back().get();
        b->setCollisionFlags(from.getCollisionFlags());
        b->setFlags(from.getFlags());
        b->setGravity(from.getGravity());
        b->setLinearFactor(from.getLinearFactor());
        b->setAngularFactor(from.getAngularFactor());
        b->setLinearVelocity(from.getLinearVelocity());
        b->setAngularVelocity(from.getAngularVelocity());
        b->setCcdMotionThreshold(from.getCcdMotionThreshold());
        b->setCcdSweptSphereRadius(from.getCcdSweptSphereRadius());
        b->setSleepingThresholds(from.getLinearSleepingThreshold(),
                                 from.getAngularSleepingThreshold());
        b->setUserPointer(from.getUserPointer());
        b->forceActivationState(from.getActivationState());
        const btBroadphaseProxy* p = from.getBroadphaseHandle();
        world_.addRigidBody(b, p ? p->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter,
                            p ? p->m_collisionFilterMask : btBroadphaseProxy::AllFilter);
        return b;
    }

    static void onTick(btDynamicsWorld* w, btScalar) {
        auto* self = static_cast<BareWorld*>(w->getWorldUserInfo());
        int t = self->steps_++;
        for (Mover& m : self->movers_)
            m.body->setWorldTransform(m.track[static_cast<std::size_t>(t % kReplaySteps)]);
        for (std::size_t i = 0; i < self->shots_.size(); ++i) {
            Shot& s = self->shots_[i];
            if ((t + static_cast<int>(i)) % s.lifeSteps != 0) continue;
            s.body->setWorldTransform(s.start);
            s.body->setInterpolationWorldTransform(s.start);
            s.body->setLinearVelocity(s.velocity);
            s.body->setAngularVelocity(btVector3(0, 0, 0));
            s.body->activate(true);
        }
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<Mover> movers_;
    std::vector<Shot> shots_;
    int steps_ = 0;
};

void BM_BareWorld(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range(0)));
    if (!fight.ok()) {
        state.SkipWithError("the main level did not load");
        return;
    }
    for (int i = 0; i < kWarmUpSteps; ++i) fight.frame();
    BareWorld bare(fight);
    for (int i = 0; i < 120; ++i) bare.frame();
    FrameTimes times;
    TIMED_FRAMES_BEGIN_END();
    for (auto _ : state) {
        auto t0 = Clock::now();
        bare.frame();
        times.add(Clock::now() - t0);
    }
    TIMED_FRAMES_BEGIN_END();
    times.report(state);
    state.counters["bodies"] = bare.bodies();
}
BENCHMARK(BM_BareWorld)->Apply(atEveryScale);

// --- start to the first playable frame --------------------------------------------------

void BM_LevelStart(benchmark::State& state) {
    fs::path dir = fs::temp_directory_path() / "torvane-bench-start";
    fs::create_directories(dir);
    tv::Engine engine;
    engine.log().setSink(nullptr);
    registerGameComponents(engine.registry());
    engine.setStore(tv::openFileStore((dir / "prefs.sqlite").string(), engine.log()));
    for (auto _ : state) {
        state.PauseTiming();
        // The strip as a fresh install sees it after PLAY; the level's first
        // start of the session reloads it once.
        engine.store().setInt("Loaded", 0);
        engine.loadSceneNow("Menu");
        for (int i = 0; i < 70; ++i) engine.frame(kFrame);
        act(engine, "press", "PlayButton");
        for (int i = 0; i < 30; ++i) engine.frame(kFrame);
        state.ResumeTiming();
        act(engine, "press", "Level1");
        int levelLoads = 0;
        auto prev = engine.onSceneLoaded;
        engine.onSceneLoaded = [&](const std::string& name) { levelLoads += name == "MainLevel"; };
        for (int i = 0; i < 20 && levelLoads < 2; ++i) engine.frame(kFrame);
        engine.frame(kFrame);  // the first frame of the reloaded level
        engine.onSceneLoaded = prev;
        if (levelLoads < 2) {
            state.SkipWithError("level 1 did not start");
            break;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
