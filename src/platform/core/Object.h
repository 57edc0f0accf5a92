// Scene objects: name, tag, active flag, parent and children, transform and
// components.
//
// An object is active in the scene when it and all its parents are active;
// the components of an inactive object get no callbacks (deferred calls
// still run). World values are derived from the local ones through the
// parents. Objects are created and destroyed only through the Engine.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tv {

class Component;
class Engine;

class Object {
  public:
    Object(Engine& engine, Handle handle, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Engine& engine() const { return *engine_; }
    Handle handle() const { return handle_; }
    ObjectRef ref() const { return ObjectRef(engineId_, handle_); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // "/Canvas/Hud/Timer": the names from the root down.
    std::string path() const;

    // Active flags. setActive runs enable/disable callbacks of everything
    // whose in-scene state changes, at once.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Destroyed, or waiting for removal at the end of this frame.
    bool isDestroyed() const { return destroyed_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Re-parent (nullptr = make it a root). With keepWorld the object stays
    // where it is in the world.
    void setParent(Object* parent, bool keepWorld = true);
    Object* findChild(std::string_view name) const;    // direct child by name
    Object* findPath(std::string_view relPath) const;  // "A/B" below this

    // Transform, local.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(quatFromEuler(e)); }
    void setLocalScale(Vec3 s);

    // Transform, world.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    glm::mat4 worldMatrix() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 e) { setRotation(quatFromEuler(e)); }
    void setPositionAndRotation(Vec3 p, Quat q) {
        setPosition(p);
        setRotation(q);
    }

    Vec3 forward() const { return forwardOf(rotation()); }
    Vec3 right() const { return rightOf(rotation()); }
    Vec3 up() const { return upOf(rotation()); }

    // Turn by Euler angles in the object's own frame (composed on its side).
    void rotate(Vec3 eulerDegrees);
    // Turn by Euler angles about the world axes.
    void rotateWorld(Vec3 eulerDegrees);
    // Move by an offset in world space.
    void translate(Vec3 offset) { setPosition(position() + offset); }
    // Move by an offset expressed in the object's own axes.
    void translateLocal(Vec3 offset) { setPosition(position() + rotation() * offset); }
    // Orbit: turn position and orientation about a world axis through point.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    // Aim +z at target, with +y leaning toward up.
    void lookAt(Vec3 target, Vec3 up = Vec3(0, 1, 0));
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Counts every change of this object's own transform (for systems that
    // mirror transforms, such as physics).
    std::uint32_t transformVersion() const { return transformVersion_; }

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Like get, but throws MissingReference when absent.
    template <class T>
    T& require() const {
        if (T* t = get<T>()) return *t;
        throw MissingReference("object '" + path() + "' has no such component");
    }
    template <class T>
    T* getInChildren() const;
    // Adds a component by class name; returns nullptr for an unknown name.
    Component* addComponent(std::string_view className);
    // Adds a component of a registered class (throws std::logic_error for
    // a class the engine does not know).
    template <class T>
    T* add() {
        return static_cast<T*>(addOfType(typeid(T)));
    }

    // Survive scene loads (only root objects can).
    void markSurvive();
    bool survives() const { return survives_; }

  private:
    friend class Engine;
    friend class ContentBuilder;
    friend class Component;
    friend class Ref<Object>;
    Component* addOfType(std::type_index type);
    void updateActiveInHierarchy(bool parentActive, std::vector<Object*>& changed);
    void touchTransform() {
        ++transformVersion_;
        markWorldDirty();
    }
    // The cached world values of this object and everything below it are
    // out of date. A dirty object's children are dirty too, so the walk
    // stops at the first one already marked.
    void markWorldDirty() {
        if (worldDirty_) return;
        worldDirty_ = true;
        for (Object* c : children_) c->markWorldDirty();
    }
    void refreshWorld() const;

    Engine* engine_;
    std::uint32_t engineId_;
    Handle handle_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool survives_ = false;
    bool inScene_ = false;   // false while a scene is still being built
    bool unlinked_ = false;  // removed; leaves the root lists at the end of the pass
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    std::uint32_t transformVersion_ = 0;
    // World values, derived from the local ones and the parent's.
    mutable bool worldDirty_ = true;
    mutable glm::mat4 worldMatrix_{1.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable Vec3 worldScale_{1.0f};
    std::vector<std::unique_ptr<Component>> components_;
};

inline Ref<Object>::Ref(Object* object)
    : engine_(object ? object->engineId_ : 0), handle_(object ? object->handle() : Handle{}) {}

}  // namespace tv
