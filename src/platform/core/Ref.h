// References to scene objects, components and templates.
//
// A Ref is a handle (the engine's id, a slot and a generation count), never
// a raw pointer that can dangle: a destroyed object bumps its slot's
// generation, and an engine's id is never used again once it is gone, so
// every Ref to a destroyed object, or into an engine that has been
// destroyed, reads as missing. Using a missing Ref (unset, or pointing to a
// destroyed object) throws MissingReference. The engine catches it around
// every step it calls, logs it and goes on with the next step.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tv {

class Object;

class MissingReference : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t gen = 0;  // 0 means "no object"
    bool operator==(const Handle&) const = default;
};

// Resolves a handle to its live object, or nullptr when the object or its
// engine is gone (defined by the engine).
Object* resolveHandle(std::uint32_t engine, Handle h);
bool engineAlive(std::uint32_t engine);

template <class T>
class Ref;

template <>
class Ref<Object> {
  public:
    Ref() = default;
    Ref(std::uint32_t engine, Handle h) : engine_(engine), handle_(h) {}
    Ref(Object* object);  // defined in Object.h

    // Whether the reference points at a live object.
    bool alive() const { return resolveHandle(engine_, handle_) != nullptr; }
    explicit operator bool() const { return alive(); }
    // Set to something, even if that has been destroyed since.
    bool isSet() const { return handle_.gen != 0; }

    Object& get() const {
        Object* o = resolveHandle(engine_, handle_);
        if (!o)
            throw MissingReference(!isSet()               ? "reference is not set"
                                   : engineAlive(engine_) ? "object was destroyed"
                                                          : "its engine was destroyed");
        return *o;
    }
    Object* tryGet() const { return resolveHandle(engine_, handle_); }
    Object* operator->() const { return &get(); }
    Object& operator*() const { return get(); }

    Handle handle() const { return handle_; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }

  private:
    std::uint32_t engine_ = 0;
    Handle handle_;
};

using ObjectRef = Ref<Object>;

// A reference to a component of type T on a live object.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(ObjectRef object, T* component) : object_(object), component_(component) {}
    Ref(T* component);  // defined in Component.h

    bool alive() const { return component_ && object_.alive(); }
    explicit operator bool() const { return alive(); }
    bool isSet() const { return component_ != nullptr; }

    T& get() const {
        if (!component_) throw MissingReference("component reference is not set");
        if (!object_.alive()) throw MissingReference("component's object was destroyed");
        return *component_;
    }
    T* tryGet() const { return alive() ? component_ : nullptr; }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    ObjectRef object() const { return object_; }

  private:
    ObjectRef object_;
    T* component_ = nullptr;
};

// A template object kept in content/templates/NAME.json, copied into the
// scene on request. An unset template throws MissingReference when used.
struct TemplateRef {
    std::string name;
    bool isSet() const { return !name.empty(); }
};

}  // namespace tv
