// The engine as the program, the window front end and the tests drive it:
// construction, the registry of component classes, the frame, scene loads,
// the hooks, and look-ups over the running scene. Game code never includes
// this file: what a component may use is in platform/core/Component.h, and
// the engine's own files reach its internals through
// platform/core/EngineInternals.h.
// One Engine per program; tests make one per fixture.
//
// Frame order (Engine::frame):
//   1. input: anchored UI elements are placed for the screen, then this
//      frame's pointer events go to UI elements
//   2. fixed steps of 0.02 s game time: physics, then contact and trigger
//      events
//   3. delayed destroys that fell due (taken out of play), then due
//      deferred calls (invoke), then due routine resumes
//   4. start for components that have not started
//   5. update
//   6. tweens, then clip players, advance
//   7. lateUpdate
//   8. anchored UI elements placed again; GUI passes: arrange, paint, then
//      one per input event of the frame
//   9. rendering (the front end's hook; nothing when headless)
//  10. end-of-frame routine resumes
//  11. pending removals (destroy): onDestroy, then the objects go
//  12. the frame's input ends: presses, releases and events are forgotten
//  13. a pending scene load (the last request of the frame wins)
//
// Time: game time advances by frame time x time scale. While the time scale
// is 0 the frame time is 0, nothing timed advances, and the per-frame hooks
// still run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/GameManifest.h"
#include "platform/content/JsonFwd.h"
#include "platform/content/Schema.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scheduler.h"
#include "platform/store/Store.h"

namespace tv {

class Input;
class Tweens;
class Physics;
class Audio;
class Screen;
class Haptics;
class UrlOpener;
class Ui;

struct EngineOptions {
    std::string contentDir = TORVANE_CONTENT_DIR;
    bool headless = true;
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    // Unloads everything, then puts every registered class-wide value back.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // This engine's id, never given to another engine of the program.
    std::uint32_t id() const { return id_; }
    const EngineOptions& options() const { return options_; }
    // The component classes content may name; register before loading.
    Registry& registry() { return registry_; }

    // --- services (the same ones components reach through Component) -------
    Log& log() { return log_; }
    Store& store() { return *store_; }
    void setStore(std::unique_ptr<Store> store) { store_ = std::move(store); }
    Input& input() { return *input_; }
    Tweens& tweens() { return *tweens_; }
    Physics& physics() { return *physics_; }
    Audio& audio() { return *audio_; }
    Screen& screen() { return *screen_; }
    Haptics& haptics() { return *haptics_; }
    UrlOpener& urlOpener() { return *urlOpener_; }
    Ui& ui() { return *ui_; }
    // What content/game.json tells the engine: the first scene.
    const GameManifest& manifest() const { return manifest_; }

    // --- time ----------------------------------------------------------------
    double time() const { return time_; }           // game time
    float deltaTime() const { return deltaTime_; }  // game time of this frame
    // Real time, which runs on while the game is paused: for the front end
    // and tests, never for play.
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static constexpr float kFixedStep = 0.02f;
    long frameCount() const { return frameCount_; }

    // --- frames and hooks ------------------------------------------------------
    // One frame of `unscaledDt` real seconds, in the order above.
    void frame(float unscaledDt);
    std::function<void()> renderHook;  // step 9
    // After each scene load. A single slot, like the render hook: a test
    // sets it outright; the program's parts that each want to hear of loads
    // add theirs with addSceneLoadedHook, which keeps the ones before.
    std::function<void(const std::string& name)> onSceneLoaded;
    void addSceneLoadedHook(std::function<void(const std::string& name)> hook);
    // Saves a problem report (Component::reportProblem); set by the runner.
    std::function<std::string()> problemReporter;
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The window lost the focus: every active component's onFocusLost runs
    // (the game decides what that means, for example pausing).
    void focusLost();

    // --- scenes ------------------------------------------------------------
    // Request a load at the end of this frame. Several requests in one frame
    // give one load: the last request wins.
    void loadScene(std::string_view name);
    // Load now (program start, tests). On error: log lines, nothing changes,
    // and false; `errors` (if given) receives the messages.
    bool loadSceneNow(std::string_view name, std::vector<std::string>* errors = nullptr);
    // Build a scene from JSON text as if it were content/scenes/NAME.json.
    bool loadSceneFromJson(std::string_view name, const Json& scene,
                           std::vector<std::string>* errors = nullptr);
    const std::string& activeSceneName() const { return sceneName_; }
    bool sceneExists(std::string_view name) const;
    // Check a scene file and every template it names without loading it.
    bool checkScene(std::string_view name, std::vector<std::string>& errors);
    // Provide a template without a file (tests, tools).
    void addTemplate(const std::string& name, const Json& object);

    // --- objects -------------------------------------------------------------
    // A new, empty, active object in the running scene (awake runs for
    // components added to it afterwards through Object::add).
    Object& createObject(std::string name, Object* parent = nullptr);
    // Copy a template into the scene; its components come to life at once.
    // Throws MissingReference for an unset template; a template that cannot
    // be loaded logs an error and gives an empty Ref.
    ObjectRef instantiate(const TemplateRef& templ, Vec3 position, Quat rotation,
                          Object* parent = nullptr);
    // Removal after `delay` seconds of game time, at the end of that frame.
    // The object leaves physics and gets no more callbacks at once when the
    // delay is 0.
    void destroy(ObjectRef object, float delay = 0);
    Object* resolve(Handle h) const;

    // Look-ups over active objects, in hierarchy order.
    ObjectRef find(std::string_view name) const;
    ObjectRef findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const;  // first active and enabled component of type T
    Component* findComponent(std::string_view className) const;
    // The first active and enabled component that `match` accepts.
    Component* findComponent(const std::function<bool(Component&)>& match) const;
    // The same for a test that depends on the class alone (such as a
    // dynamic_cast): each class is tested once, and only the components of
    // the classes it accepts are visited.
    Component* findComponentOfKind(bool (*isKind)(Component&)) const;
    // Every live component (active or not) of the classes `isKind` accepts,
    // class by class, each class's in creation order.
    void forEachOfKind(bool (*isKind)(Component&), const std::function<void(Component&)>& fn) const;
    // Every root object, in order: the scene's, then the survivors.
    std::vector<Object*> roots() const;
    // Depth-first over every object (active or not).
    void forEachObject(const std::function<void(Object&)>& fn) const;

    // Call a component's operation by name, as a button or a script would,
    // guarded like every call into the game. False (and a log line) for an
    // unknown operation or a failed call.
    bool callOp(Component& c, std::string_view op, const OpArg& arg = {});

  private:
    // The engine's own files (objects, components, UI, physics, the front
    // end) reach what follows through EngineInternals; the scene builder
    // fills the object lists directly.
    friend struct EngineInternals;
    friend class ContentBuilder;

    // The one guard around every call into game code: runs fn; on an
    // exception logs "engine: MissingReference in <path> (<Class>.<step>):
    // <message>" (or "engine: error in ..." for any other exception) and
    // returns false. Without a component the step alone names the place.
    template <class Fn>
    bool guarded(Component* c, const char* step, Fn&& fn);
    void stepFailed(Component* c, const char* step, const std::exception& e, bool missing);
    void callBinding(const Binding& b, const OpArg& extra = {});
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(Component& owner);
    void stopRoutines(Object& object);
    Scheduler& scheduler() { return scheduler_; }
    // Content: the folder and parsing of templates (cached).
    const Json* templateJson(const std::string& name, std::string* error = nullptr);
    Component* addComponent(Object& object, const ComponentType& type);
    // Bring a component added at run time to life (awake, onEnable).
    void bringToLife(Component& c);
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t gen = 1;
    };
    struct RoutineEntry {
        Routine::Handle h;
        Component* owner;
        Handle object;
        double wakeAt = 0;
    };

    Object& newObject(std::string name);
    void objectActivated(Object& o);    // became active in the scene
    void objectDeactivated(Object& o);  // stopped being active
    void awakeComponent(Component& c);
    void runPendingStarts();
    void runRoutines(bool endOfFramePhase);
    void resumeRoutine(RoutineEntry& e);
    // `root` and everything below it, depth first, parents before children.
    static void collectSubtree(Object& root, std::vector<Object*>& out);
    // Deactivates `root` and its subtree (onDisable runs) and marks them
    // destroyed: no more callbacks, no look-up finds them.
    void takeOutOfPlay(Object& root);
    void removeNow(Object& o);
    void closeRemovedRoots();
    void processRemovals();
    void unloadScene();
    void commitScene(std::string name, std::vector<Object*> roots);

    std::uint32_t id_;
    EngineOptions options_;
    Registry registry_;
    Log log_;
    GameManifest manifest_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<UrlOpener> urlOpener_;
    std::unique_ptr<Ui> ui_;
    Scheduler scheduler_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Object*> sceneRoots_;
    std::vector<Object*> survivorRoots_;
    // Live components in creation order: every one, and per per-frame hook
    // the ones whose class overrides it (the clip pass: the clip players).
    // A removed component leaves a hole that compaction closes.
    enum Listed { kAll, kUpdate, kLateUpdate, kGui, kClips, kListCount };
    struct ComponentList {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };
    ComponentList lists_[kListCount];
    std::vector<ComponentList> byClass_;  // by ComponentType::index, creation order
    // Per class test given to findComponentOfKind: per class, unknown (-1),
    // rejected (0) or accepted (1).
    mutable std::unordered_map<bool (*)(Component&), std::vector<std::int8_t>> kinds_;
    const ComponentType* clipType_ = nullptr;
    void listComponent(Component& c);
    void unlistComponent(Component& c);
    void compactLists();
    template <class Fn>
    void forEachListed(Listed list, Fn fn);
    std::vector<Component*> pendingStart_;
    std::vector<RoutineEntry> routines_;
    std::vector<Handle> pendingRemoval_;  // destroyed now, removed in step 11
    // Roots removed in this removal pass: no handle reaches them, and they
    // stay on the root lists, destroyed and so skipped by look-ups, until
    // the pass ends.
    std::vector<std::unique_ptr<Object>> removedRoots_;
    struct DelayedDestroy {
        double due;
        Handle object;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::unordered_map<std::string, std::unique_ptr<Json>> templates_;

    // The scene file read last, as text and parsed, kept for a few frames
    // after its load: a scene that loads itself again as it starts (a
    // level's first start does) is parsed once, when its text is the same.
    const Json* readScene(const std::string& path, std::string& error);
    std::string lastScenePath_;
    std::string lastSceneText_;
    std::unique_ptr<Json> lastScene_;
    int lastSceneFrames_ = 0;

    std::string sceneName_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    bool quitRequested_ = false;

    double time_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDelta_ = 0;
    float timeScale_ = 1;
    double fixedAccumulator_ = 0;
    long frameCount_ = 0;
};

template <class Fn>
bool Engine::guarded(Component* c, const char* step, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const MissingReference& e) {
        stepFailed(c, step, e, true);
    } catch (const std::exception& e) {
        stepFailed(c, step, e, false);
    }
    return false;
}

template <class T>
T* Engine::findComponent() const {
    return static_cast<T*>(findComponentOfKind([](Component& c) { return isKindOf<T>(c); }));
}

}  // namespace tv
