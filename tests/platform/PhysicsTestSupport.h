// Shared by the physics tests: a fixture whose scenes may use "Recorder",
// a component that keeps every contact and trigger entry it receives.
#pragma once

#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/Fixture.h"

struct Received {
    std::string kind;  // "contact" or "trigger"
    std::string other;
    std::string tag;
    tv::Vec3 point{0.0f};
};

class Recorder : public tv::Component {
  public:
    static void describe(tv::Schema<Recorder>& s) {
        s.field("destroyOther", &Recorder::destroyOther);
    }
    void onCollisionEnter(const tv::Collision& c) override {
        got.push_back({"contact", c.other->name(), c.otherTag, c.point});
        if (destroyOther) destroy(c.other);
    }
    void onTriggerEnter(const tv::TriggerHit& h) override {
        got.push_back({"trigger", h.other->name(), h.otherTag, {}});
        if (destroyOther) destroy(h.other);
    }
    bool destroyOther = false;
    std::vector<Received> got;
};

class PhysicsFixture : public EngineFixture {
  public:
    PhysicsFixture() { engine.registry().add<Recorder>("Recorder"); }
    std::vector<Received>& got(const std::string& path) { return comp<Recorder>(path).got; }
    tv::RigidBody& body(const std::string& path) { return comp<tv::RigidBody>(path); }
    tv::Vec3 at(const std::string& path) { return obj(path).position(); }
};

// A static ground box: top face at y = 0, 200 x 200 units.
inline std::string groundJson(const std::string& extra = "") {
    return R"({"name": "Ground", "tag": "Ground", "position": [0, -0.5, 0],
              "components": [{"type": "BoxCollider", "size": [200, 1, 200]})" +
           extra + "]}";
}
