// One fixed physics step of a busy fight: 300 small fast spheres (radius
// 0.1, 100 units per second, like bullets) bouncing in a closed arena with
// 80 boxes of 2 units and the ground.
//
//   BM_EngineStep   through the engine: components, teleport checks,
//                   write-back to objects, contact entries delivered to a
//                   component on every sphere (Physics::step)
//   BM_EngineFrame  the same, as one whole engine frame of 0.02 s
//   BM_BareBullet   a bare Bullet world with the same bodies and settings
//
// Contacts soak up the spheres' speed, so before each step every sphere
// slower than 50 units per second is fired again at 100 in a new direction
// (the same rule, the same directions, in both worlds). Both worlds run 200
// steps before timing.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

// Counts allocations through operator new, to show the engine's step makes
// none of its own (Bullet allocates through malloc, not counted).
std::atomic<long> gNews{0};

// Replaces the global operator new for the whole program; the default new[] forwards here, so
// array allocations are counted too. A request for 0 bytes becomes 1, because malloc(0) may return
// null and that would be taken for a failure.
void* operator new(std::size_t n) {
    ++gNews;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// GCC takes the free() below for a mismatch with the operator new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may pick this sized form when it knows the object's size. It must free the same way
// as the unsized one, since both get memory that came from malloc.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

constexpr int kSpheres = 300;
constexpr int kBoxes = 80;
constexpr float kSpeed = 100;
constexpr float kRadius = 0.1f;
constexpr float kArena = 40;   // half width
constexpr float kHeight = 20;  // of the ceiling
constexpr int kWarmUp = 200;

// The same bodies for both worlds, from a fixed seed.
struct Layout {
    // Centres of the boxes. In the next line spheres[i] and velocities[i] belong together, so the
    // two vectors must stay equally long and in the same order.
    std::vector<tv::Vec3> boxes;
    std::vector<tv::Vec3> spheres, velocities;
};

// Directions for firing spheres, from a fixed seed.
class Directions {
  public:
    // A linear congruential generator that relies on unsigned wrap-around modulo 2^32. Dropping
    // the low 8 bits leaves 24, which a float holds exactly, so the result stays below 1. First
    // call: the seed 12345 becomes 87628868, shifted to 342300, which gives about 0.0204.
    float next() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);  // 0..1
    }
    // Takes two draws: the heading, then a rise between -0.3 and 0.3. The flat part has length 1
    // before normalizing, so no shot climbs or dives more steeply than about 17 degrees, and the
    // length comes out as kSpeed.
    tv::Vec3 velocity() {
        float a = next() * 2 * tv::kPi, up = (next() - 0.5f) * 0.6f;
        return glm::normalize(tv::Vec3(std::cos(a), up, std::sin(a))) * kSpeed;
    }

  private:
    // Each new Directions restarts here, so every benchmark run draws the same sequence.
    std::uint32_t seed_ = 12345;
};
constexpr float kRefire = 50;

// Five draws per sphere, three for the place and two for the velocity, in a fixed order because a
// braced list is evaluated left to right. Adding or moving a draw changes every later sphere.
Layout makeLayout() {
    Layout l;
    Directions dirs;
    auto next = [&] { return dirs.next(); };
    // A grid of 10 by 8, 8 units apart: box 0 is at (-36, 1, -28) and box 79 at (36, 1, 28).
    // Height 1 makes a 2-unit box rest on the ground, whose top is at 0.
    for (int i = 0; i < kBoxes; ++i)
        l.boxes.push_back({-36.0f + 8.0f * static_cast<float>(i % 10), 1.0f,
                           -28.0f + 8.0f * static_cast<float>(i / 10)});
    // Starts lie within 35 units of the centre and between heights 3 and 18: clear of the box tops
    // at 2, the walls at 40 and the ceiling at 20.
    for (int i = 0; i < kSpheres; ++i) {
        l.spheres.push_back({(next() - 0.5f) * 70, 3 + next() * 15, (next() - 0.5f) * 70});
        l.velocities.push_back(dirs.velocity());
    }
    return l;
}

// The arena: ground, four walls and a ceiling, all bouncy.
struct Slab {
    // The centre and the full edge lengths, not half extents.
    tv::Vec3 at, size;
};
// Each slab is 1 unit thick and shifted outward by half of that, so its inner face lies on the
// arena's limit: the ceiling, centred at 20.5, spans 20 to 21.
const Slab kSlabs[] = {
    {{0, -0.5f, 0}, {2 * kArena, 1, 2 * kArena}},
    {{0, kHeight + 0.5f, 0}, {2 * kArena, 1, 2 * kArena}},
    {{kArena + 0.5f, kHeight / 2, 0}, {1, kHeight, 2 * kArena}},
    {{-kArena - 0.5f, kHeight / 2, 0}, {1, kHeight, 2 * kArena}},
    {{0, kHeight / 2, kArena + 0.5f}, {2 * kArena, kHeight, 1}},
    {{0, kHeight / 2, -kArena - 0.5f}, {2 * kArena, kHeight, 1}},
};

// --- through the engine ---------------------------------------------------------

class HitCounter : public tv::Component {
  public:
    static void describe(tv::Schema<HitCounter>&) {}
    void onCollisionEnter(const tv::Collision&) override { ++hits; }
    // Shared by all spheres and not reset between runs, so a reader has to take the difference of
    // two readings.
    static inline long hits = 0;
};

tv::Json vec(tv::Vec3 v) {
    return tv::Json::array({v.x, v.y, v.z});
}

// Writes the layout as scene JSON, loads it, then gathers the sphere bodies into `spheres`. Those
// pointers belong to the returned engine's scene and must not be used after it is gone. Returns
// null when the scene does not load.
std::unique_ptr<tv::Engine> makeEngineScene(std::vector<tv::RigidBody*>& spheres) {
    auto engine = std::make_unique<tv::Engine>();
    engine->log().setSink(nullptr);
    // Registered before the load, since the scene refers to the component by this name.
    engine->registry().add<HitCounter>("HitCounter");
    Layout l = makeLayout();
    tv::Json objects = tv::Json::array();
    int n = 0;
    for (const Slab& s : kSlabs)
        objects.push_back(
            {{"name", "Slab" + std::to_string(n++)},
             {"position", vec(s.at)},
             {"components",
              {{{"type", "BoxCollider"}, {"size", vec(s.size)}, {"bounciness", 1}}}}});
    for (size_t i = 0; i < l.boxes.size(); ++i)
        objects.push_back(
            {{"name", "Box" + std::to_string(i)},
             {"tag", "enemy"},
             {"position", vec(l.boxes[i])},
             {"components",
              {{{"type", "RigidBody"}, {"mass", 50}},
               {{"type", "BoxCollider"}, {"size", vec({2, 2, 2})}, {"bounciness", 1}}}}});
    for (size_t i = 0; i < l.spheres.size(); ++i)
        objects.push_back({{"name", "Shot" + std::to_string(i)},
                           {"tag", "PlayerBullet"},
                           {"position", vec(l.spheres[i])},
                           {"components",
                            {{{"type", "RigidBody"}, {"mass", 0.05}, {"useGravity", false}},
                             {{"type", "SphereCollider"},
                              {"radius", kRadius},
                              {"friction", 0},
                              {"bounciness", 1}},
                             {{"type", "HitCounter"}}}}});
    if (!engine->loadSceneFromJson("Bench", {{"objects", objects}})) return nullptr;
    spheres.clear();
    // The boxes have rigid bodies too; the tag is what keeps them out of the list.
    for (tv::Object* o : engine->roots())
        if (auto* b = o->get<tv::RigidBody>(); b && o->tag() == "PlayerBullet")
            spheres.push_back(b);
    // Pairs by position in the list, so a sphere gets the velocity laid out for it only while
    // roots() keeps the order of the scene's objects.
    for (size_t i = 0; i < spheres.size(); ++i) spheres[i]->setVelocity(l.velocities[i]);
    return engine;
}

// Compares squared speeds to avoid a root: 49 gives 2401, below 2500, and is fired again; exactly
// 50 is left alone. A direction is drawn only for a sphere that is fired, so the Bullet overload
// below must keep the same test and loop order.
int refire(const std::vector<tv::RigidBody*>& spheres, Directions& dirs) {
    int n = 0;
    for (tv::RigidBody* b : spheres)
        if (glm::dot(b->velocity(), b->velocity()) < kRefire * kRefire) {
            b->setVelocity(dirs.velocity());
            ++n;
        }
    return n;
}

// Needs at least one sphere, as it divides by their number.
float meanSpeed(const std::vector<tv::RigidBody*>& spheres) {
    float sum = 0;
    for (auto* b : spheres) sum += glm::length(b->velocity());
    return sum / static_cast<float>(spheres.size());
}

void BM_EngineStep(benchmark::State& state) {
    std::vector<tv::RigidBody*> spheres;
    auto engine = makeEngineScene(spheres);
    if (!engine) {
        state.SkipWithError("scene did not load");
        return;
    }
    tv::Physics& physics = engine->physics();
    Directions dirs;
    for (int i = 0; i < kWarmUp; ++i) {
        refire(spheres, dirs);
        physics.step(tv::Engine::kFixedStep);
    }
    // Read after the warm-up, so the counters cover the timed steps alone.
    long hits = HitCounter::hits, fired = 0, news = gNews;
    for (auto _ : state) {
        // Refiring is inside the timed loop here and in the bare world, so both figures carry its
        // cost.
        fired += refire(spheres, dirs);
        physics.step(tv::Engine::kFixedStep);
    }
    double steps = static_cast<double>(state.iterations());
    // Comes before the other counters on purpose of order: the right side is evaluated first, so
    // gNews is read before counters[] allocates an entry.
    state.counters["news_per_step"] = static_cast<double>(gNews - news) / steps;
    state.counters["entries_per_step"] = static_cast<double>(HitCounter::hits - hits) / steps;
    state.counters["fired_per_step"] = static_cast<double>(fired) / steps;
    state.counters["sphere_speed"] = meanSpeed(spheres);
    state.counters["bodies"] = physics.bodyCount();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BM_EngineFrame(benchmark::State& state) {
    std::vector<tv::RigidBody*> spheres;
    auto engine = makeEngineScene(spheres);
    if (!engine) {
        state.SkipWithError("scene did not load");
        return;
    }
    Directions dirs;
    for (int i = 0; i < kWarmUp; ++i) {
        refire(spheres, dirs);
        engine->frame(tv::Engine::kFixedStep);
    }
    for (auto _ : state) {
        refire(spheres, dirs);
        engine->frame(tv::Engine::kFixedStep);
    }
    state.counters["sphere_speed"] = meanSpeed(spheres);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

// --- a bare Bullet world ------------------------------------------------------------

struct BareWorld {
    // Declaration order matters: the world is built from pointers to the four members above it,
    // and the bodies and shapes, declared after it, are destroyed before it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Owns the shapes; all spheres share one. Growing the vector moves the pointers, not the
    // shapes, so raw pointers to them stay valid.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> spheres;

    BareWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);  // as the engine sets it
        Layout l = makeLayout();
        for (const Slab& s : kSlabs) add(box(s.size), 0, s.at, 1, 0.5f);
        for (tv::Vec3 p : l.boxes) add(box({2, 2, 2}), 50, p, 1, 0.5f);
        shapes.push_back(std::make_unique<btSphereShape>(kRadius));
        btCollisionShape* ball = shapes.back().get();
        for (size_t i = 0; i < l.spheres.size(); ++i) {
            btRigidBody* b = add(ball, 0.05f, l.spheres[i], 1, 0);
            // add() has already put the body in the world, which gave it the world's gravity. The
            // flag stops the world from setting it again, and the next line clears what was set.
            b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b->setGravity(btVector3(0, 0, 0));
            // At 100 units per second a sphere covers 2 units in a 0.02 s step, twice a slab's
            // thickness. Without the sweep it could pass through a wall between two steps.
            b->setCcdMotionThreshold(kRadius);
            b->setCcdSweptSphereRadius(kRadius * 0.9f);
            b->setLinearVelocity(
                btVector3(l.velocities[i].x, l.velocities[i].y, l.velocities[i].z));
            spheres.push_back(b);
        }
    }
    // The bodies are freed before the world, so they are taken out first; otherwise the world
    // would be left with dangling pointers.
    ~BareWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    // Bullet takes half extents, hence the 0.5: size 2 becomes 1 each way.
    btCollisionShape* box(tv::Vec3 size) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        return shapes.back().get();
    }
    // Mass 0 makes a static body, with no inertia, sweep or damping. For the others, Bullet scales
    // spin by (1 - damping)^dt, so the damping of about 0.0487 set below divides it by 1.001 in
    // each 0.02 s step.
    btRigidBody* add(btCollisionShape* shape, float mass, tv::Vec3 at, float restitution,
                     float friction) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        // With no motion state, the body starts from the transform set in this info.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        info.m_restitution = restitution;
        info.m_friction = friction;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody* b = bodies.back().get();
        if (mass > 0 && shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            // As the engine sweeps a body: beyond its own half size per step.
            b->setCcdMotionThreshold(1.0f);
            b->setCcdSweptSphereRadius(0.9f);
        }
        // The engine's default angular drag of 0.05.
        if (mass > 0) b->setDamping(0, 1 - std::pow(1 + 0.05f * 0.02f, -50.0f));
        world.addRigidBody(b);
        return b;
    }
};

int refire(const std::vector<btRigidBody*>& spheres, Directions& dirs) {
    int n = 0;
    for (btRigidBody* b : spheres)
        if (b->getLinearVelocity().length2() < kRefire * kRefire) {
            tv::Vec3 v = dirs.velocity();
            b->setLinearVelocity(btVector3(v.x, v.y, v.z));
            // Setting a velocity does not wake a sleeping body, and a sleeping one would not move.
            b->activate(true);
            ++n;
        }
    return n;
}

void BM_BareBullet(benchmark::State& state) {
    auto w = std::make_unique<BareWorld>();
    Directions dirs;
    for (int i = 0; i < kWarmUp; ++i) {
        refire(w->spheres, dirs);
        // With 0 substeps Bullet makes one step of exactly the time given, instead of splitting it
        // into its default 1/60 s steps.
        w->world.stepSimulation(tv::Engine::kFixedStep, 0);
    }
    long fired = 0;
    for (auto _ : state) {
        fired += refire(w->spheres, dirs);
        w->world.stepSimulation(tv::Engine::kFixedStep, 0);
    }
    state.counters["fired_per_step"] =
        static_cast<double>(fired) / static_cast<double>(state.iterations());
    float sum = 0;
    for (auto* b : w->spheres) sum += b->getLinearVelocity().length();
    state.counters["sphere_speed"] = sum / static_cast<float>(w->spheres.size());
    // Static bodies count too: 6 slabs, 80 boxes and 300 spheres make 386.
    state.counters["bodies"] = static_cast<double>(w->world.getNumCollisionObjects());
}
BENCHMARK(BM_BareBullet)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
