// The base of every behaviour attached to a scene object, and the whole of
// what game code may use of the engine: the hooks the engine calls, and the
// services below, each with its rule. (platform/core/Engine.h is for the
// program and the tests; game code does not include it.)
//
// Writing a component
//   1. A class `Blink : public tv::Component` in src/<folder>/Blink.h with
//      public fields (content fills them by name), the hooks it needs, and
//      `static void describe(tv::Schema<Blink>& s);`.
//   2. In Blink.cpp, which alone includes platform/content/Schema.h:
//        void Blink::describe(tv::Schema<Blink>& s) {
//            s.field("speed", &Blink::speed);     // content may set it
//            s.op("Toggle", &Blink::Toggle);      // buttons, scripts, invoke
//            s.classWide(&Blink::count, 0);       // a static and its start value
//        }
//      Every static data member is registered with classWide: the engine
//      sets it when it registers the class and again when the engine goes,
//      so no run sees what an earlier one left (tests/rules/class_wide.py
//      fails on one that is not, and on game code calling engine()).
//   3. Register it in src/<folder>/<Folder>Components.cpp:
//        registry.add<Blink>("Blink");
//   4. Components run in creation order: each hook of a frame visits the
//      components in the order they came to life (content order within a
//      scene or template, then later additions; one created during a step
//      joins from the next one). To depend on another component's work of
//      this frame, read it in lateUpdate (every update has run by then);
//      start runs after every awake and onEnable of the same load.
//   Services and the header that declares each (include it in the .cpp):
//      log()        platform/core/Log.h         store()     platform/store/Store.h
//      input()      platform/ui/Input.h         tweens()    platform/ui/Tween.h
//      audio()      platform/sound/Audio.h      screen()    platform/ui/Screen.h
//      physics()    platform/physics/Physics.h  ui()        platform/ui/Ui.h
//      urlOpener()  platform/run/UrlOpener.h    mainCamera() platform/scene/Scene3d.h
//   Engine components to use or add: models, cameras, lights
//   (scene/Scene3d.h), clip players (scene/ClipPlayer.h), flashes and sparks
//   (scene/Effects.h), UI elements (ui/Ui.h), bodies and colliders
//   (physics/RigidBody.h and its Collider headers).
//
// Hooks, all optional, are called by the engine only while the component's
// object is active in the scene and the component is enabled (onLoaded and
// wantsPointer excepted, see there). The numbers are the steps of a frame
// (platform/core/Engine.h lists them):
//   onLoaded    once, after content has filled the fields, before awake
//   awake       once, when the object is first active in a scene
//   onEnable    after awake, and each time the object becomes active again
//   start       once, before the component's first update (step 4)
//   update      every frame (step 5)
//   lateUpdate  every frame, after all updates, tweens and clips (step 7)
//   onGui       every GUI pass: arrange, paint, one per input event (step 8)
//   onDisable   when the object stops being active, or is destroyed
//   onDestroy   when the object is removed (only if awake ran): step 11,
//               or when the scene changes (step 13)
//   onCollisionEnter / onTriggerEnter   physics events, in step 2: after
//               each fixed physics step of the frame, before any update
//   onPointerDown / Up / Drag           UI pointer events on this object,
//               in step 1 (only if wantsPointer says yes)
//   wantsPointer whether this component takes pointer events; asked at any
//               time, so it only reads the component's own state
//   onFocusLost the program's window lost the focus (between frames)
// Every call is wrapped: a MissingReference (or any exception) ends that
// one step with a log line naming the object, the component and the step;
// what the step did before stays done, and the next step runs as usual.
//
// Missing references: a Ref that is unset, or whose object was destroyed
// (or whose engine is gone), reads false and throws MissingReference when
// used. Test it (`if (ref)`) where a missing object is a normal case; let it
// throw where it is a content mistake.
//
// Raw pointers and references (findAllWithTag, createObject, get<T>,
// tryGet): valid until the end of the current frame, because objects are
// removed only in step 11 and scenes change only in step 13. Use them within
// the hook that got them; to keep an object beyond that, keep a Ref
// (`object.ref()`, `Ref<T>(component)`), which can never dangle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Binding.h"
#include "platform/core/Events.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tv {

class Engine;
class Input;
class Log;
class Store;
class Tweens;
class Audio;
class Screen;
class Physics;
class Ui;
class Camera;
class UrlOpener;
struct ComponentType;
// What a component class declares its fields and operations to, in its
// static `describe` (platform/content/Schema.h, included by the .cpp only).
template <class T>
class Schema;

class Component {
  public:
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onGui(const GuiEvent&) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onTriggerEnter(const TriggerHit&) {}
    virtual void onPointerDown(const Pointer&) {}
    virtual void onPointerUp(const Pointer&) {}
    virtual void onPointerDrag(const Pointer&) {}
    virtual void onFocusLost() {}
    // The UI hands a pointer to the topmost element hit, or its nearest
    // parent with a component that wants it.
    virtual bool wantsPointer() const { return false; }
    virtual void onLoaded() {}

    Object& object() const { return *object_; }
    // The engine itself, for the engine's own components; game code never
    // calls it (the rule test fails on it) and needs only the services below.
    Engine& engine() const { return object_->engine(); }
    const ComponentType& type() const { return *type_; }
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Active in the scene and enabled: what the per-frame hooks require.
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

    // --- clocks ----------------------------------------------------------------
    // Game time is the only clock for play: it advances by the frame time
    // times the time scale, stops while paused, and runs at a fixed step in
    // headless runs, so a level plays the same on every machine. Never time
    // play by the wall clock or by counting frames.
    float time() const;       // game time in seconds since the engine started
    float deltaTime() const;  // this frame's game time (0 while paused): scale motion by it
    float timeScale() const;  // 1 in play, 0 while paused
    void setTimeScale(float scale) const;  // pause (0) and resume (1); below 0 reads as 0
    long frameCount() const;               // frames so far: tells frames apart, never measures time

    // --- services ----------------------------------------------------------------
    Log& log() const;              // lines for the log file and the tests
    Store& store() const;          // saved progress and settings, kept between runs
    Input& input() const;          // this frame's axes, buttons, keys and touches: the only input
    Tweens& tweens() const;        // timed moves, scales, turns and fades, on game time
    Audio& audio() const;          // sounds by name, the volume and the music
    Screen& screen() const;        // the screen's size and resolution requests
    Physics& physics() const;      // ray casts and overlaps against the colliders
    UrlOpener& urlOpener() const;  // web addresses; headless runs only log them
    Ui& ui() const;                // the on-screen controls: what is held, letting go of it
    // The camera the player sees through: the first active camera tagged
    // "MainCamera", else the first active one; nullptr when there is none.
    // Look it up when needed: cameras come and go with their objects.
    Camera* mainCamera() const;
    void quit() const;  // ends the program after this frame
    // Saves a report of this run (its recording and the log's last lines)
    // where a player can send it; says where it went, "" when it could not.
    std::string reportProblem() const;

    // Run this component's own operation `op` after `delay` seconds of game
    // time. It runs even if the object is inactive, and is dropped when the
    // component's object is destroyed or its scene unloads.
    void invoke(std::string_view op, float delay);
    void cancelInvoke(std::string_view op);
    void cancelInvokes();
    bool isInvoking(std::string_view op) const;

    // Start a timed routine owned by this component (its first part runs now).
    void startRoutine(Routine routine);
    void stopRoutines();

    // Look-ups: an active object by exact name, the first active by tag.
    // Nothing found gives an empty Ref, which throws when used.
    ObjectRef find(std::string_view name) const;
    ObjectRef findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    template <class T>
    Ref<T> findComponent() const;

    // A copy of a template in the scene; its components come to life at once.
    // An unset template throws MissingReference.
    ObjectRef instantiate(const TemplateRef& templ, Vec3 position, Quat rotation) const;
    // A new, empty, active object in the scene (a root unless `parent` is given).
    Object& createObject(std::string name, Object* parent = nullptr) const;
    // Remove after `delay` seconds of game time (at the end of that frame).
    void destroy(ObjectRef object, float delay = 0) const;
    // Load a scene by name at the end of this frame (the last request wins).
    void loadScene(std::string_view name) const;
    std::string activeSceneName() const;

  private:
    Component* findComponentMatching(bool (*match)(Component&)) const;
    friend class Engine;
    friend class ContentBuilder;
    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
    // Where the engine lists it: one place per list (see Engine::Listed).
    static constexpr std::uint32_t kUnlisted = ~std::uint32_t(0);
    std::uint32_t listed_[5] = {kUnlisted, kUnlisted, kUnlisted, kUnlisted, kUnlisted};
    std::uint32_t classListed_ = kUnlisted;  // its place among its class's components
};

// Whether `c` is a T (a dynamic_cast; the same for every component of a class).
template <class T>
bool isKindOf(Component& c) {
    Component* p = &c;
    return dynamic_cast<T*>(p) != nullptr;
}

template <class T>
Ref<T> Component::findComponent() const {
    Component* c = findComponentMatching([](Component& c) { return isKindOf<T>(c); });
    return Ref<T>(static_cast<T*>(c));
}

template <class T>
Ref<T>::Ref(T* component)
    : object_(component ? ObjectRef(&component->object()) : ObjectRef()), component_(component) {}

template <class T>
T* Object::getInChildren() const {
    if (activeInHierarchy_)
        if (T* t = get<T>()) return t;
    for (Object* c : children_)
        if (T* t = c->getInChildren<T>()) return t;
    return nullptr;
}

}  // namespace tv
