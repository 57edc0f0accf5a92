// A menu screen on a small engine: the menu components registered, a
// content folder of empty scenes so that loads by name can be watched, and
// helpers to press the back key and call button operations by name.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "platform/core/Engine.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Input.h"
#include "support/Fixture.h"

inline std::string menuScenesDir() {
    static const std::string dir = [] {
        auto root = std::filesystem::path(testing::TempDir()) / "torvane-menus-content";
        std::filesystem::create_directories(root / "scenes");
        for (const char* name :
             {"Loading", "Menu", "Menu1", "LevelSelection", "Options", "MainLevel"})
            std::ofstream(root / "scenes" / (std::string(name) + ".json")) << R"({"objects": []})";
        return root.string();
    }();
    return dir;
}

inline tv::EngineOptions menuOptions() {
    tv::EngineOptions o;
    o.contentDir = menuScenesDir();
    return o;
}

class MenuScreen {
  public:
    MenuScreen() : f(menuOptions()) {
        f.registerComponents(registerStateComponents).registerComponents(registerMenusComponents);
        f.engine.onSceneLoaded = [this](const std::string& name) { loaded.push_back(name); };
    }

    // Builds the screen; the scenes loaded from here on are in `loaded`.
    void load(const tv::Json& objects) {
        f.load(tv::Json{{"objects", objects}}.dump());
        loaded.clear();
    }

    // Calls a component's operation by name, as its button would.
    template <class T>
    void press(const std::string& path, const std::string& op) {
        f.engine.callOp(f.comp<T>(path), op);
    }

    // One frame in which the back key goes down.
    void backKey() {
        f.input().pressKey("Escape");
        f.frame();
        f.input().releaseKey("Escape");
    }

    // Frames up to the first one at or after game time `t`.
    void runUntil(double t) {
        while (f.engine.time() < t - 1e-6) f.frame();
    }

    tv::Object& obj(const std::string& path) { return f.obj(path); }
    tv::Store& store() { return f.store(); }
    float volume() { return f.engine.audio().volume(); }

    EngineFixture f;
    std::vector<std::string> loaded;
};

// A plain UI element for scene JSON.
inline tv::Json element(const std::string& name, float x = 0, float y = 0, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"position", {x, y, 0}},
            {"components", tv::Json::array({{{"type", "Image"}}})}};
}
