// The game's own content (content/), loaded with every component of the
// game, and look-ups over what a scene holds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "support/Fixture.h"

// Starts an engine on the real content directory with the game's components registered, so a test
// only has to load a scene and query it. Each look-up walks the engine's objects afresh and
// returns a snapshot of borrowed pointers, so ask again after frames that spawn or destroy
// objects.
struct GameContent : EngineFixture {
    GameContent() : EngineFixture(options()) { registerComponents(registerGameComponents); }
    // Static because the base constructor needs the result before this object's members can be
    // used.
    static tv::EngineOptions options() {
        tv::EngineOptions o;
        o.contentDir = TORVANE_SOURCE_DIR "/content";
        return o;
    }
    bool loadScene(const std::string& name) {
        std::vector<std::string> errors;
        bool ok = engine.loadSceneNow(name, &errors);
        // Each error fails the test without ending it, even if the caller ignores the result.
        for (auto& e : errors) ADD_FAILURE() << e;
        return ok;
    }
    std::vector<tv::Object*> all() {
        std::vector<tv::Object*> out;
        engine.forEachObject([&](tv::Object& o) { out.push_back(&o); });
        return out;
    }
    std::vector<tv::Object*> named(const std::string& name) {
        std::vector<tv::Object*> out;
        for (auto* o : all())
            if (o->name() == name) out.push_back(o);
        return out;
    }
    std::vector<tv::Object*> tagged(const std::string& tag) {
        std::vector<tv::Object*> out;
        for (auto* o : all())
            if (o->tag() == tag) out.push_back(o);
        return out;
    }
    // Compares the reported class name exactly, so callers can static_cast the results; an object
    // with two matches contributes both.
    std::vector<tv::Component*> components(const std::string& cls) {
        std::vector<tv::Component*> out;
        for (auto* o : all())
            for (auto& c : o->components())
                if (c->className() == cls) out.push_back(c.get());
        return out;
    }
};
