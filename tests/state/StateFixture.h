// An engine with this folder's components whose scenes by name come from
// tests/state/content/scenes: small stand-ins that carry only the names and the
// state components, so these tests do not depend on the game's full scenes.
// Every scene load is recorded with its game time.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameComponents.h"
#include "support/Fixture.h"

inline tv::EngineOptions standInScenes() {
    tv::EngineOptions o;
    o.contentDir = TORVANE_SOURCE_DIR "/tests/state/content";
    return o;
}

struct SceneLoad {
    std::string name;
    double time;
};

class StateFixture : public EngineFixture {
  public:
    explicit StateFixture(tv::EngineOptions options = standInScenes()) : EngineFixture(options) {
        registerComponents(registerStateComponents);
        engine.onSceneLoaded = [this](const std::string& name) {
            loads.push_back({name, engine.time()});
        };
    }
    std::vector<std::string> loadedNames() const {
        std::vector<std::string> out;
        for (auto& l : loads) out.push_back(l.name);
        return out;
    }
    std::string scene() const { return engine.activeSceneName(); }
    bool loadNamed(const std::string& name) {
        std::vector<std::string> errors;
        bool ok = engine.loadSceneNow(name, &errors);
        for (auto& e : errors) ADD_FAILURE() << e;
        return ok;
    }

    std::vector<SceneLoad> loads;
};
