// A small engine for tests: memory store, the log kept in memory (and not
// printed), scenes built from JSON text, frames at a fixed frame time.
// It includes the engine alone: a test includes the service headers it
// uses (platform/ui/Input.h, platform/sound/Audio.h, ...), so touching one
// rebuilds only the tests that use it.
//
//   EngineFixture f;
//   f.registerComponents(registerStateComponents);
//   f.load(R"({"objects": [...]})");
//   f.runSeconds(1.0f);
//   EXPECT_EQ(f.log().count("Fail.."), 1);
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "platform/core/Engine.h"

class EngineFixture {
  public:
    explicit EngineFixture(tv::EngineOptions options = {}) : engine(options) {
        engine.log().setSink(nullptr);
        engine.log().keepLines(true);
    }
    template <class Fn>
    EngineFixture& registerComponents(Fn fn) {
        fn(engine.registry());
        return *this;
    }

    // Loads a scene from JSON text under the given name; fails the test on
    // content errors.
    bool load(const std::string& json, const std::string& name = "Test") {
        std::vector<std::string> errors;
        bool ok = engine.loadSceneFromJson(name, tv::Json::parse(json), &errors);
        for (auto& e : errors) ADD_FAILURE() << e;
        return ok;
    }
    void addTemplate(const std::string& name, const std::string& json) {
        engine.addTemplate(name, tv::Json::parse(json));
    }

    void frame(float dt = 1.0f / 60) { engine.frame(dt); }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // Runs frames of dt until `seconds` of unscaled time have passed.
    void runSeconds(float seconds, float dt = 1.0f / 60) {
        int n = static_cast<int>(seconds / dt + 0.5f);
        frames(n, dt);
    }

    tv::Object& obj(const std::string& path) {
        tv::Object* o = nullptr;
        for (tv::Object* r : engine.roots()) {
            std::string p = path.substr(1);
            std::string first = p.substr(0, p.find('/'));
            if (r->name() != first) continue;
            o = p.find('/') == std::string::npos ? r : r->findPath(p.substr(p.find('/') + 1));
            if (o) break;
        }
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    template <class T>
    T& comp(const std::string& path) {
        T* c = obj(path).get<T>();
        if (!c) throw std::runtime_error("no such component at " + path);
        return *c;
    }

    tv::Log& log() { return engine.log(); }
    tv::Store& store() { return engine.store(); }
    tv::Input& input() { return engine.input(); }
    // Lines logged by the engine itself ("engine: ..."), for "no errors" checks.
    std::vector<std::string> engineErrors() const {
        std::vector<std::string> out;
        for (auto& l : const_cast<tv::Engine&>(engine).log().lines())
            if (l.starts_with("engine: ")) out.push_back(l);
        return out;
    }

    tv::Engine engine;
};
