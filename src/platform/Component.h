// The base of every behaviour attached to a scene object.
//
// Hooks, all optional, are called by the engine only while the component's
// object is active in the scene and the component is enabled:
//   awake       once, when the object is first active in a scene
//   onEnable    after awake, and each time the object becomes active again
//   start       once, before the component's first update
//   update      every frame
//   lateUpdate  every frame, after all updates and tweens
//   onGui       every GUI pass (layout, paint, one per input event)
//   onDisable   when the object stops being active, or is destroyed
//   onDestroy   when the object is removed (only if awake ran)
//   onCollisionEnter / onTriggerEnter   physics events, between frames
//   onPointerDown / Up / Drag           UI pointer events on this object
// Every call is wrapped: a MissingReference (or any exception) ends that
// one step with a log line naming the object, the component and the step.
//
// The helpers below (invoke, startRoutine, find, instantiate, ...) are the
// game's way into the engine.
#pragma once

#include <string>
#include <string_view>

#include "platform/Binding.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace tv {

class Engine;
class Input;
class Log;
class Store;
class Tweens;
class Audio;
struct ComponentType;
// What a component class declares its fields and operations to, in its
// static `describe` (platform/Reflection.h, included by the .cpp only).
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
    // Whether this component takes pointer events; the UI hands a pointer to
    // the topmost element hit, or its nearest parent that takes them.
    virtual bool wantsPointer() const { return false; }
    // Called once after content has filled the fields (before awake).
    virtual void onLoaded() {}

    Object& object() const { return *object_; }
    Engine& engine() const { return object_->engine(); }
    const ComponentType& type() const { return *type_; }
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Active in the scene and enabled: what the per-frame hooks require.
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

    // --- the engine, as the game sees it ---------------------------------
    Log& log() const;
    Store& store() const;
    Input& input() const;
    Tweens& tweens() const;
    Audio& audio() const;
    float time() const;       // game time, seconds
    float deltaTime() const;  // this frame's game time (0 while paused)
    float timeScale() const;
    void setTimeScale(float scale) const;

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
    template <class T>
    Ref<T> findComponent() const;

    ObjectRef instantiate(const TemplateRef& templ, Vec3 position, Quat rotation) const;
    // Remove after `delay` seconds of game time (at the end of that frame).
    void destroy(ObjectRef object, float delay = 0) const;
    void loadScene(std::string_view name) const;
    std::string activeSceneName() const;

  private:
    friend class Engine;
    friend class ContentBuilder;
    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
};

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
