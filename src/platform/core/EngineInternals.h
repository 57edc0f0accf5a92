// The engine's internals, for the engine's own files only (objects,
// components, UI, tweens, physics, scripts, the front end): calls into game
// code under the guard, routines and deferred calls, components added at run
// time, the template cache, and the object lists objects keep up to date.
// Game code never includes this file (platform/Component.h is its contract);
// programs and tests use platform/Engine.h.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

namespace tv {

struct EngineInternals {
    // Runs fn under the engine's one guard: an exception ends it with the
    // log line "engine: MissingReference in <path> (<Class>.<step>):
    // <message>" (or "engine: error in ...") and false. Every call into
    // game code goes through here.
    template <class Fn>
    static bool guarded(Engine& e, Component* c, const char* step, Fn&& fn) {
        return e.guarded(c, step, std::forward<Fn>(fn));
    }
    // A button's or slider's binding: its operation, guarded; `extra` is
    // passed when the binding has no argument of its own.
    static void callBinding(Engine& e, const Binding& b, const OpArg& extra = {}) {
        e.callBinding(b, extra);
    }

    // Routines and deferred calls belong to a component and end with its object.
    static void startRoutine(Engine& e, Component& owner, Routine routine) {
        e.startRoutine(owner, std::move(routine));
    }
    static void stopRoutines(Engine& e, Component& owner) { e.stopRoutines(owner); }
    static void stopRoutines(Engine& e, Object& object) { e.stopRoutines(object); }
    static Scheduler& scheduler(Engine& e) { return e.scheduler(); }

    // Templates by name, parsed once; nullptr (and the reason) when missing.
    static const Json* templateJson(Engine& e, const std::string& name,
                                    std::string* error = nullptr) {
        return e.templateJson(name, error);
    }

    // A component added at run time: it comes to life at once when its
    // object is active in the scene.
    static Component* addComponent(Engine& e, Object& o, const ComponentType& type) {
        return e.addComponent(o, type);
    }
    static void bringToLife(Engine& e, Component& c) { e.bringToLife(c); }
    // Awake (once) and onEnable for a component that has just been enabled.
    static void awakeComponent(Engine& e, Component& c) { e.awakeComponent(c); }

    // An object became active in the scene, or stopped being active.
    static void objectActivated(Engine& e, Object& o) { e.objectActivated(o); }
    static void objectDeactivated(Engine& e, Object& o) { e.objectDeactivated(o); }
    // The roots of the running scene and the roots that survive loads.
    static std::vector<Object*>& sceneRoots(Engine& e) { return e.sceneRoots_; }
    static std::vector<Object*>& survivorRoots(Engine& e) { return e.survivorRoots_; }
};

}  // namespace tv
