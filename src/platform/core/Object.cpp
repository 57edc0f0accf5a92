/*
 * Keeps the object tree, its active flags and its transforms. Local values are the stored truth;
 * world values are cached, marked stale down the subtree on a change, and rebuilt through the
 * parents when next read. Changes of active state are worked out for a whole subtree first, and
 * only then passed to the engine as callbacks. Each root sits in one of the engine's two root
 * lists, for the scene or for survivors, which setParent and markSurvive keep in step.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"

namespace tv {

Object::Object(Engine& engine, Handle handle, std::string name)
    : engine_(&engine), engineId_(engine.id()), handle_(handle), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const {
    std::string p;
    for (const Object* o = this; o; o = o->parent_) p = "/" + o->name_ + p;
    return p;
}

// Appends each object whose state flips, parents before children, so callers can walk the list
// backwards to reach children first. A destroyed object counts as inactive, and so does everything
// below it.
void Object::updateActiveInHierarchy(bool parentActive, std::vector<Object*>& changed) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    for (Object* c : children_) c->updateActiveInHierarchy(now, changed);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    std::vector<Object*> changed;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, changed);
    // While a scene is being built only the flags change; commitScene sends the activations later.
    if (!inScene_) return;
    // Parents before children when showing; children first when hiding.
    if (active) {
        for (Object* o : changed) EngineInternals::objectActivated(*engine_, *o);
    } else {
        for (auto it = changed.rbegin(); it != changed.rend(); ++it)
            EngineInternals::objectDeactivated(*engine_, **it);
    }
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // World values are read before the links change, since afterwards they would be derived from
    // the new parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        // A root may be in either list; erasing from the one that lacks it does nothing.
        std::erase(EngineInternals::sceneRoots(*engine_), this);
        std::erase(EngineInternals::survivorRoots(*engine_), this);
    }
    parent_ = parent;
    markWorldDirty();
    if (parent) {
        parent->children_.push_back(this);
    } else {
        (survives_ ? EngineInternals::survivorRoots(*engine_)
                   : EngineInternals::sceneRoots(*engine_))
            .push_back(this);
    }
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        // Dividing by the parent's scale keeps the world size: 6 under a parent of 2 becomes a
        // local 3. An axis where the parent's scale is 0 can't be divided, so it takes the world
        // value as it is.
        Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
        setLocalScale(Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                           ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    std::vector<Object*> changed;
    bool was = activeInHierarchy_;
    updateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true, changed);
    // A move between two active parents flips nothing, so no callbacks run.
    if (inScene_ && was != activeInHierarchy_) {
        if (activeInHierarchy_)
            for (Object* o : changed) EngineInternals::objectActivated(*engine_, *o);
        else
            for (auto it = changed.rbegin(); it != changed.rend(); ++it)
                EngineInternals::objectDeactivated(*engine_, **it);
    }
}

Object* Object::findChild(std::string_view name) const {
    for (Object* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Object* Object::findPath(std::string_view rel) const {
    const Object* o = this;
    // Empty parts and "." stay on the same object, so "A//B" and "./A/B" both work and an empty
    // path returns this object. A part with no match makes `o` null, which ends the walk.
    while (!rel.empty() && o) {
        size_t slash = rel.find('/');
        std::string_view part = rel.substr(0, slash);
        if (!part.empty() && part != ".") o = o->findChild(part);
        if (slash == std::string_view::npos) break;
        rel.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(o);
}

void Object::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touchTransform();
}
void Object::setLocalRotation(Quat q) {
    // Normalized on every set, so rounding from repeated turns can't build up into a quaternion
    // that is no longer a rotation.
    localRotation_ = glm::normalize(q);
    touchTransform();
}
void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    touchTransform();
}

void Object::refreshWorld() const {
    // Read right to left: scale first, then rotate, then move.
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(glm::mat4(1), localScale_);
    if (parent_) {
        // The worldMatrix() call must come first: it refreshes a stale parent, and the next two
        // lines read the parent's cached fields directly.
        worldMatrix_ = parent_->worldMatrix() * m;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        worldMatrix_ = m;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
}

glm::mat4 Object::worldMatrix() const {
    if (worldDirty_) refreshWorld();
    return worldMatrix_;
}

Vec3 Object::position() const {
    // Needs only the parent's matrix, so an object's own stale cache isn't rebuilt just to read
    // its position.
    if (!parent_) return localPosition_;
    return Vec3(parent_->worldMatrix() * glm::vec4(localPosition_, 1));
}

Quat Object::rotation() const {
    if (worldDirty_) refreshWorld();
    return worldRotation_;
}

Vec3 Object::lossyScale() const {
    if (worldDirty_) refreshWorld();
    return worldScale_;
}

void Object::setPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    setLocalPosition(Vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(p, 1)));
}

void Object::setRotation(Quat q) {
    // Undoing the parent's rotation first makes parent times local come out as q.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Object::rotate(Vec3 e) {
    // The new turn is multiplied on the right, so it acts in the object's own frame; rotateWorld
    // puts it on the left to act about the world axes.
    setLocalRotation(localRotation_ * quatFromEuler(e));
}

void Object::rotateWorld(Vec3 e) {
    setRotation(quatFromEuler(e) * rotation());
}

void Object::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = angleAxis(degrees, axis);
    Vec3 p = position();
    // Turns the offset from the point: 90 degrees about y around the origin takes (0, 0, 1) to (1,
    // 0, 0). The line after turns the orientation by the same amount.
    setPosition(point + q * (p - point));
    setRotation(q * rotation());
}

void Object::lookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    // With the target at the object's own position there is no direction to face, so the rotation
    // is left alone.
    if (glm::length(d) < 1e-12f) return;
    setRotation(lookRotation(d, up));
}

Vec3 Object::transformPoint(Vec3 local) const {
    return Vec3(worldMatrix() * glm::vec4(local, 1));
}

Vec3 Object::inverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1));
}

Component* Object::addComponent(std::string_view className) {
    const ComponentType* type = engine_->registry().find(className);
    if (!type) return nullptr;
    return EngineInternals::addComponent(*engine_, *this, *type);
}

Component* Object::addOfType(std::type_index t) {
    const ComponentType* type = engine_->registry().of(t);
    if (!type) throw std::logic_error("component class is not registered");
    return EngineInternals::addComponent(*engine_, *this, *type);
}

void Object::markSurvive() {
    if (survives_) return;
    Object* root = this;
    while (root->parent_) root = root->parent_;
    // Children live and go with their root, so a request on a child is logged and otherwise
    // ignored.
    if (root != this) {
        engine_->log().engine("only root objects can survive scene loads: " + path());
        return;
    }
    survives_ = true;
    // unloadScene walks only sceneRoots_, so leaving that list is what keeps this object and its
    // children through a load.
    std::erase(EngineInternals::sceneRoots(*engine_), this);
    EngineInternals::survivorRoots(*engine_).push_back(this);
}

}  // namespace tv
