// The main level's worst case, headless: level 50 with fire held, the
// player's guns on the enemies (kills and explosions all through the timed
// frames), every enemy moving, one frame of 1/60 s per iteration.
//
//   BM_MainLevel/N    the game with N times the level's enemies: each enemy
//                     of the scene and its route copied N-1 times, copy k
//                     standing 16 units off its original at a heading of
//                     its own (so copies neither overlap nor pile up), and
//                     present exactly when the level's layout keeps the
//                     original; N volleys a frame, volley k aimed at the
//                     enemies of copy k from 25 units away, one enemy at a
//                     time until it is destroyed; the robot stands on the
//                     ground 30 units off the first volley's enemy, inside
//                     the reach of the guns around it, so they fire back
//                     (its health topped up each frame, as a shield would)
//   BM_BareWorld/N    a bare Bullet world holding a copy of every body of
//                     that game after its warm-up: the same shapes, places,
//                     velocities, sweep settings and pair rules; the enemies
//                     replay the last 3 s of their recorded motion and each
//                     bullet starts again from where it was copied once per
//                     lifetime. It steps as the game's frame does: 1/60 s,
//                     in steps of 0.02 s. This is the frame's physics floor.
//   BM_RenderPrep/N   the engine's render preparation of that game's frame,
//                     without drawing: the scene's instance lists (with the
//                     settled scenery) and the UI's triangles with the
//                     window's font, at 1280 x 720
//   BM_LevelStart     the tap on level 1's card on the play strip to the
//                     first frame of the level that a player can play: the
//                     loading screen, the level and its reload at its first
//                     frame, with the store on disk.
//
// Counters: the median and 99th percentile frame, in wall-clock time and in
// the thread's processor time (cpu_, steadier on a shared machine), bullets and enemies alive
// (averaged over the timed frames), kills, explosions and the enemies' hits
// on the player in the timed frames, cost per enemy, bodies in the world. Each run copies its
// content into a temporary folder of its own.
//   build/rel/bench_level --benchmark_filter='MainLevel|BareWorld'
//   TORVANE_BENCH_FRAMES=300 build/rel/bench_level ...  (fewer frames timed)
//   TORVANE_BENCH_BULLET_WALK=1 build/rel/bench_level ...  (the fast bodies'
//       sweeps walk Bullet's own trees, as before SweepBroadphase)
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <stdlib.h>
#include <time.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "GameRun.h"
#include "combat/PlayerBulletHit.h"
#include "combat/playerHealthbar.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Font.h"
#include "platform/render/Meshes.h"
#include "platform/render/SceneBatch.h"
#include "platform/render/StaticScenery.h"
#include "platform/render/UiBatch.h"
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

constexpr float kCopySpread = 16;     // units between an enemy and each of its copies
constexpr float kAimDistance = 25;    // from where each volley fires at its enemy
constexpr float kStandDistance = 30;  // where the robot stands, off the first volley's enemy

// A folder of our own under the system's temporary folder, removed at the end.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "torvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        if (!path_.empty()) fs::remove_all(path_);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Where copy k of an enemy stands, against its original: the same for any
// number of copies, up to eight.
tv::Vec3 copyOffset(int k) {
    float a = glm::radians(360.0f * static_cast<float>(k) / 8.0f);
    return kCopySpread * tv::Vec3(std::sin(a), 0, std::cos(a));
}

std::string copySuffix(int k) {
    std::string s = std::to_string(k);
    s.insert(s.begin(), 'x');
    return s;
}

// A copy of the content folder whose main level holds `scale` times its
// enemies and routes, so that the level's own reload keeps them.
class ScaledContent {
  public:
    explicit ScaledContent(int scale) {
        if (scale == 1) {
            dir_ = gameContentDir();
            return;
        }
        dir_ = folder_.path() + "/content";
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
    }
    const std::string& dir() const { return dir_; }

  private:
    // Renamed, moved, and pointing at the routes of copy k.
    static tv::Json copyOf(tv::Json o, int k) {
        o["name"] = o["name"].get<std::string>() + copySuffix(k);
        tv::Json& at = o["position"];
        tv::Vec3 shift = copyOffset(k);
        if (at.is_array()) {
            at[0] = at[0].get<float>() + shift.x;
            at[2] = at[2].get<float>() + shift.z;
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
        return path.insert(end, copySuffix(k));
    }

    TempFolder folder_;
    std::string dir_;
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
        // TORVANE_BENCH_BULLET_WALK=1: the sweeps walk Bullet's own trees.
        if (const char* walk = std::getenv("TORVANE_BENCH_BULLET_WALK"); walk && *walk == '1')
            tv::physicsOf(engine_).shortSweeps = false;
        engine_.onSceneLoaded = [this](const std::string& name) {
            if (name == "MainLevel") sortEnemies();
        };
        if (!engine_.loadSceneNow("MainLevel")) return;
        for (int i = 0; i < 60; ++i) frame();  // the level's own reload, the first spawns
        firing_ = true;
        loaded_ = engine_.activeSceneName() == "MainLevel";
    }
    bool ok() const { return loaded_ && engine_.activeSceneName() == "MainLevel"; }
    tv::Engine& engine() { return engine_; }
    long kills() const { return kills_; }
    long hitsTaken() const { return hits_; }

    // One frame: the volleys and the game's frame (timed), the guns back
    // home (untimed). The volleys are what FIRE held fires, one a frame,
    // with the muzzles turned on their enemies first.
    template <class Timer>
    void frame(Timer&& timed) {
        // Neither kills nor points end the level: the kill count
        // ("PlayerHealth") never comes down to its last kill and the points
        // are taken away as they come. The enemies' fire does not end the
        // player either: its health is topped up through the game's own
        // class-wide value, as a shield would.
        engine_.store().setInt("PlayerHealth", 1000000);
        playerHealthbar::Health = kTopHealth;
        kills_ += LevelTargetmanager::TargetsFinished / 500;
        LevelTargetmanager::TargetsFinished = 0;
        Muzzles m = muzzles();
        if (firing_ && m.ok) {
            for (int k = 0; k < scale_; ++k) pickTarget(k);
            standByTarget(m);
        }
        timed([&] {
            if (firing_ && m.ok && engine_.timeScale() != 0)
                for (int k = 0; k < scale_; ++k) {
                    aim(m, k);
                    m.controls->ShootBtn();
                }
            engine_.frame(kFrame);
        });
        hits_ += static_cast<long>(kTopHealth - playerHealthbar::Health);
        if (m.ok) m.home();
    }
    void frame() {
        frame([](auto&& f) { f(); });
    }

  private:
    struct Muzzles {
        TorvaneVehicleControlsSwitch* controls = nullptr;
        tv::Object* at[2] = {nullptr, nullptr};
        tv::Vec3 position[2];
        tv::Quat rotation[2];
        bool ok = false;
        void home() {
            for (int i = 0; i < 2; ++i) {
                at[i]->setLocalPosition(position[i]);
                at[i]->setLocalRotation(rotation[i]);
            }
        }
    };
    Muzzles muzzles() {
        Muzzles m;
        m.controls = TorvaneVehicleControlsSwitch::Instance.tryGet();
        if (!m.controls) return m;
        m.at[0] = m.controls->RobotBulletTransform1.tryGet();
        m.at[1] = m.controls->RobotBulletTransform2.tryGet();
        if (!m.at[0] || !m.at[1]) return m;
        for (int i = 0; i < 2; ++i) {
            m.position[i] = m.at[i]->localPosition();
            m.rotation[i] = m.at[i]->localRotation();
        }
        m.ok = true;
        return m;
    }

    // The enemies of each copy, in scene order; a copy is present exactly
    // when the layout kept its original.
    void sortEnemies() {
        groups_.assign(static_cast<std::size_t>(scale_), {});
        targets_.assign(static_cast<std::size_t>(scale_), {});
        last_.assign(static_cast<std::size_t>(scale_), {});
        tv::ObjectRef enemies = engine_.find("Enemies");
        if (!enemies) return;
        std::map<std::string, tv::Object*> originals;
        for (tv::Object* o : enemies->children()) originals[o->name()] = o;
        for (tv::Object* o : enemies->children()) {
            int k = 0;
            std::string name = o->name();
            for (int c = 1; c < scale_; ++c)
                if (name.ends_with(copySuffix(c))) {
                    std::string base = name.substr(0, name.size() - copySuffix(c).size());
                    if (auto it = originals.find(base); it != originals.end()) {
                        k = c;
                        o->setActive(it->second->activeSelf());
                    }
                }
            if (o->get<PlayerBulletHit>()) groups_[static_cast<std::size_t>(k)].push_back(o->ref());
        }
    }

    // Copy k's target: the one it had while it stands, else the first of
    // the copy's enemies still standing.
    void pickTarget(int k) {
        tv::ObjectRef& target = targets_[static_cast<std::size_t>(k)];
        auto standing = [](const tv::ObjectRef& r) {
            tv::Object* o = r.tryGet();
            PlayerBulletHit* hit =
                o && o->activeInHierarchy() ? o->get<PlayerBulletHit>() : nullptr;
            return hit && hit->helath > 0;
        };
        if (!standing(target)) {
            target = {};
            for (const tv::ObjectRef& r : groups_[static_cast<std::size_t>(k)])
                if (standing(r)) {
                    target = r;
                    break;
                }
        }
    }

    // The robot on the ground behind the first volley's muzzles, well
    // inside the reach of the guns around its target, so that they fire
    // back as they do at a player who takes them on.
    void standByTarget(Muzzles& m) {
        tv::Object* robot = m.controls->WalkingRobot.tryGet();
        tv::Object* t = targets_.empty() ? nullptr : targets_[0].tryGet();
        if (!robot || !t) return;
        robot->setPosition(t->position() + kStandDistance * glm::normalize(tv::Vec3(0.3f, 0, 1)));
    }

    // Volley k's muzzles 25 units from copy k's target, aimed at it
    // (bullets leave backwards out of the muzzle).
    void aim(Muzzles& m, int k) {
        tv::Object* t = targets_[static_cast<std::size_t>(k)].tryGet();
        if (!t) return;
        // Led by the way it moved since the last frame, for the bullet's
        // quarter of a second on the way.
        Target& was = last_[static_cast<std::size_t>(k)];
        tv::Vec3 moved = was.object == t->handle() ? t->position() - was.position : tv::Vec3(0);
        was = {t->handle(), t->position()};
        tv::Vec3 at = t->position() + tv::Vec3(0, 1.5f, 0) + moved * (kAimDistance / 100 / kFrame);
        tv::Vec3 from = at + kAimDistance * glm::normalize(tv::Vec3(0.3f, 0.25f, 1));
        for (int i = 0; i < 2; ++i) {
            tv::Vec3 side(i == 0 ? -0.8f : 0.8f, 0, 0);
            m.at[i]->setPosition(from + side);
            m.at[i]->setRotation(tv::lookRotation(glm::normalize(from + side - at)));
        }
    }

    ScaledContent content_;
    int scale_;
    tv::Engine engine_;
    bool loaded_ = false;
    bool firing_ = false;
    long kills_ = 0;
    long hits_ = 0;
    // Health the bench keeps the player at (a float that still counts single hits).
    static constexpr float kTopHealth = 1e6f;
    std::vector<std::vector<tv::ObjectRef>> groups_;
    std::vector<tv::ObjectRef> targets_;
    struct Target {
        tv::Handle object;
        tv::Vec3 position{0.0f};
    };
    std::vector<Target> last_;
};

using Clock = std::chrono::steady_clock;

// Frames timed per repetition: 1800 (30 s of play), or TORVANE_BENCH_FRAMES
// for a quicker look at a slow build.
long timedFrames() {
    const char* env = std::getenv("TORVANE_BENCH_FRAMES");
    long n = env ? std::atol(env) : 0;
    return n > 0 ? n : 1800;
}

// The processor time this thread has used: on a shared machine a frame's
// own work, without the time others' work held it up.
Clock::duration threadTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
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
    FrameTimes times, cpu;
    long i = 0, blasts = 0;
    const long killsBefore = fight.kills();
    const long hitsBefore = fight.hitsTaken();
    TIMED_FRAMES_BEGIN_END();
    for (auto _ : state) {
        fight.frame([&](auto&& f) {
            auto t0 = Clock::now();
            auto c0 = threadTime();
            f();
            cpu.add(threadTime() - c0);
            times.add(Clock::now() - t0);
        });
        if (++i % 30 == 0) {
            state.PauseTiming();
            player.add(countShots(fight.engine(), "PlayerBullet"));
            enemyShots.add(countShots(fight.engine(), "EnemyBullet") +
                           countShots(fight.engine(), "FlakBullet"));
            enemies.add(countEnemies(fight.engine()));
            blasts += countShots(fight.engine(), "Blast");
            state.ResumeTiming();
        }
    }
    TIMED_FRAMES_BEGIN_END();
    if (!fight.ok()) state.SkipWithError("the level ended during the run");
    double median = times.percentile(0.5);
    times.report(state);
    state.counters["cpu_median_us"] = cpu.percentile(0.5);
    state.counters["cpu_p99_us"] = cpu.percentile(0.99);
    state.counters["us_per_enemy"] = enemies.value() > 0 ? median / enemies.value() : 0;
    state.counters["player_bullets"] = player.value();
    state.counters["enemy_bullets"] = enemyShots.value();
    state.counters["enemies"] = enemies.value();
    state.counters["kills"] = static_cast<double>(fight.kills() - killsBefore);
    state.counters["hits_taken"] = static_cast<double>(fight.hitsTaken() - hitsBefore);
    state.counters["blasts"] = static_cast<double>(blasts) * 30 / static_cast<double>(i);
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

// --- render preparation --------------------------------------------------------------

void BM_RenderPrep(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range(0)));
    tv::Font font;
    std::string error;
    if (!fight.ok() || !font.load(tv::Font::findDefault(), error)) {
        state.SkipWithError("the main level or the font did not load");
        return;
    }
    static tv::MeshData meshes[int(tv::Shape::Count)][2];
    for (int k = 0; k < int(tv::Shape::Count); ++k)
        for (int d = 0; d < 2; ++d) meshes[k][d] = tv::makeMesh(static_cast<tv::Shape>(k), d);
    tv::StaticScenery scenery;
    tv::SceneBatch scene;
    tv::UiBatch ui;
    scene.attach(&scenery, meshes);
    for (int i = 0; i < kWarmUpSteps; ++i) fight.frame();
    FrameTimes sceneTimes, uiTimes;
    for (auto _ : state) {
        state.PauseTiming();
        fight.frame();
        state.ResumeTiming();
        auto t0 = threadTime();
        scene.build(fight.engine(), 1280, 720);
        auto t1 = threadTime();
        ui.build(fight.engine(), &font);
        auto t2 = threadTime();
        sceneTimes.add(t1 - t0);
        uiTimes.add(t2 - t1);
    }
    // TORVANE_BENCH_DUMP=FILE: the last frame's instance lists and UI
    // triangles, to compare what two builds prepare.
    if (const char* dump = std::getenv("TORVANE_BENCH_DUMP"); dump && *dump) {
        std::ofstream out(dump, std::ios::binary);
        for (int k = 0; k < tv::SceneBatch::kLists; ++k)
            out.write(
                reinterpret_cast<const char*>(scene.list(k).data()),
                static_cast<std::streamsize>(scene.list(k).size() * sizeof(tv::ModelInstance)));
        out.write(reinterpret_cast<const char*>(ui.vertices().data()),
                  static_cast<std::streamsize>(ui.vertices().size() * sizeof(tv::UiVertex)));
    }
    state.counters["scene_median_us"] = sceneTimes.percentile(0.5);
    state.counters["scene_p99_us"] = sceneTimes.percentile(0.99);
    state.counters["ui_median_us"] = uiTimes.percentile(0.5);
    state.counters["ui_p99_us"] = uiTimes.percentile(0.99);
    state.counters["models"] = scene.modelCount();
    state.counters["ui_vertices"] = static_cast<double>(ui.vertices().size());
}
BENCHMARK(BM_RenderPrep)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// --- start to the first playable frame --------------------------------------------------

void BM_LevelStart(benchmark::State& state) {
    TempFolder folder;
    fs::path dir = folder.path();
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
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
