// An engine with the combat components (and the state ones, for the loading
// scene) whose scenes by name come from tests/combat/content: stand-ins for
// "Loading", "Complete" and "Fail". Records every scene load and every log
// line with its game time, and offers bodies to throw at things, so that
// every hit in these tests is a real physics contact.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameComponents.h"
#include "combat/AIRobotController.h"
#include "combat/playerHealthbar.h"
#include "platform/physics/RigidBody.h"
#include "state/LevelTargetmanager.h"
#include "state/Loading.h"
#include "support/Fixture.h"

inline tv::EngineOptions combatContent() {
    tv::EngineOptions o;
    o.contentDir = TORVANE_SOURCE_DIR "/tests/combat/content";
    return o;
}

struct Timed {
    std::string what;
    double time;
};

// A thrown body: a small sphere without gravity, swept so it cannot pass
// through what it meets. Thrown bodies pass through each other where the
// scene has the default PhysicsSettings.
inline constexpr const char* kShotTemplate = R"({"name": "Shot", "components": [
    {"type": "RigidBody", "mass": 0.1, "useGravity": false, "continuous": true,
     "layer": "PlayerProjectile"},
    {"type": "SphereCollider", "radius": 0.2}]})";

// An enemy bullet as the gunners fire it.
inline constexpr const char* kEnemyBulletTemplate = R"({"name": "EnemyBullet", "components": [
    {"type": "RigidBody", "mass": 0.1, "useGravity": false, "continuous": true,
     "layer": "EnemyBullet"},
    {"type": "SphereCollider", "radius": 0.2},
    {"type": "EnemyBulletHitPlayer"}]})";

class CombatFixture : public EngineFixture {
  public:
    CombatFixture() : EngineFixture(combatContent()) {
        registerComponents(registerStateComponents);
        registerComponents(registerCombatComponents);
        engine.onSceneLoaded = [this](const std::string& name) {
            loads.push_back({name, engine.time()});
        };
        engine.log().setSink([this](std::string_view line) {
            lines.push_back({std::string(line), engine.time()});
        });
        addTemplate("Explosion", R"({"name": "Explosion"})");
        addTemplate("Shot", kShotTemplate);
        addTemplate("EnemyBullet", kEnemyBulletTemplate);
    }

    // Loads the test's own scene; only the loads that follow are recorded.
    bool load(const std::string& json) {
        bool ok = EngineFixture::load(json);
        loads.clear();
        return ok;
    }

    // Sends a fresh "Shot" tagged `tag` from `from` at `velocity`; it is
    // removed after `lifetime` seconds.
    tv::Object& launch(const std::string& tag, tv::Vec3 from, tv::Vec3 velocity,
                       float lifetime = 1.0f) {
        tv::ObjectRef shot = engine.instantiate({"Shot"}, from, tv::Quat(1, 0, 0, 0));
        shot->setTag(tag);
        shot->require<tv::RigidBody>().setVelocity(velocity);
        engine.destroy(shot, lifetime);
        return *shot;
    }

    // Runs frames until `done` holds, for at most `seconds`; whether it held.
    bool runUntil(const std::function<bool()>& done, float seconds = 2.0f) {
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // Live objects (not being removed) with this name.
    int count(const std::string& name) const {
        int n = 0;
        engine.forEachObject([&](tv::Object& o) { n += o.name() == name && !o.isDestroyed(); });
        return n;
    }
    bool exists(const std::string& path) {
        try {
            return !obj(path).isDestroyed();
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    // The game time of the first log line equal to `line` (-1 if none).
    double timeOf(const std::string& line) const {
        for (auto& l : lines)
            if (l.what == line) return l.time;
        return -1;
    }
    std::vector<std::string> loadedNames() const {
        std::vector<std::string> out;
        for (auto& l : loads) out.push_back(l.what);
        return out;
    }
    double loadTime(const std::string& name) const {
        for (auto& l : loads)
            if (l.what == name) return l.time;
        return -1;
    }

    std::vector<Timed> loads;
    std::vector<Timed> lines;
};

// Watches for new objects of one name, frame by frame, and keeps the game
// time at which each was first seen (projectiles fired by gunners).
class ShotWatch {
  public:
    ShotWatch(CombatFixture& f, std::string name) : f_(f), name_(std::move(name)) {}
    void look() {
        f_.engine.forEachObject([&](tv::Object& o) {
            if (o.name() == name_ && seen_.insert({o.handle().slot, o.handle().gen}).second)
                times.push_back(f_.engine.time());
        });
    }
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            f_.frame();
            look();
        }
    }
    int firedBetween(double from, double to) const {
        int n = 0;
        for (double t : times) n += t >= from && t < to;
        return n;
    }
    std::vector<double> times;

  private:
    CombatFixture& f_;
    std::string name_;
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen_;
};
