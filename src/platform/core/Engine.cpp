/*
 * Runs the game: owns the objects and their components, calls their hooks and steps everything
 * forward in frame. Objects live in numbered slots and are referred to by handles whose generation
 * goes stale on removal. A new component enters the lists of the hooks its class overrides, wakes
 * once its object is active in the scene, and waits in pendingStart_ for its start. Destroying
 * takes an object out of play at once, but its memory goes in processRemovals near the end of the
 * frame, so raw pointers hold until then. Hooks run through guarded, and the loops around them
 * allow for hooks that add, stop or destroy things.
 */
#include "platform/core/Engine.h"
#include "platform/content/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "platform/content/ContentBuilder.h"
#include "platform/core/PlatformComponents.h"
#include "platform/physics/Physics.h"
#include "platform/run/UrlOpener.h"
#include "platform/scene/ClipPlayer.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Haptics.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // due times are met despite rounding

// The engines alive now, by id. Ids count up and are never used again, so a
// Ref made by an engine that has gone finds nothing.
struct LiveEngines {
    std::uint32_t nextId = 1;
    std::vector<std::pair<std::uint32_t, const Engine*>> live;
};
// Built on first use, so it exists before the first engine asks for an id, whatever the order of
// static initialisation.
LiveEngines& liveEngines() {
    static LiveEngines engines;
    return engines;
}
// Id 0 stands for no engine; real ids start at 1.
const Engine* engineById(std::uint32_t id) {
    if (id == 0) return nullptr;
    for (auto& [i, e] : liveEngines().live)
        if (i == id) return e;
    return nullptr;
}
}  // namespace

// The engine is checked before the slot, so a handle that outlives its engine gives null instead
// of reaching into freed memory.
Object* resolveHandle(std::uint32_t engine, Handle h) {
    const Engine* e = engineById(engine);
    return e ? e->resolve(h) : nullptr;
}

bool engineAlive(std::uint32_t engine) {
    return engineById(engine) != nullptr;
}

Engine::Engine(EngineOptions options)
    : id_(liveEngines().nextId++),
      options_(std::move(options)),
      store_(makeMemoryStore()),
      input_(std::make_unique<Input>()),
      tweens_(std::make_unique<Tweens>(*this)),
      audio_(std::make_unique<Audio>()),
      screen_(std::make_unique<Screen>()),
      haptics_(std::make_unique<Haptics>()),
      urlOpener_(std::make_unique<UrlOpener>(log_, !options_.headless)),
      ui_(std::make_unique<Ui>(*this)) {
    liveEngines().live.emplace_back(id_, this);
    manifest_.load(options_.contentDir, log_);
    audio_->load(options_.contentDir, log_);
    slots_.emplace_back();  // slot 0 is never used: a zero handle means "none"
    registerPlatformComponents(registry_);
    physics_ = std::make_unique<Physics>(*this);
}

// The order matters: objects go first, while physics, the class-wide values and the entry among
// the live engines still exist, because their onDestroy hooks may use all of these. The live entry
// goes last, and from then on refs to this engine find nothing.
Engine::~Engine() {
    unloadScene();
    // A copy, so that a hook which changes the root list cannot upset the loop.
    std::vector<Object*> survivors = survivorRoots_;
    for (Object* o : survivors) {
        o->destroyed_ = true;
        removeNow(*o);
    }
    closeRemovedRoots();
    survivorRoots_.clear();
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
    routines_.clear();
    physics_.reset();
    registry_.resetClassWide();
    std::erase_if(liveEngines().live, [this](auto& e) { return e.first == id_; });
}

// A handle holds while its generation equals the slot's. If slot 3 is freed at generation 1 it
// moves to 2, so the old handle (3, 1) gives null even after another object takes the slot.
Object* Engine::resolve(Handle h) const {
    if (h.gen == 0 || h.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.slot];
    return s.gen == h.gen ? s.object.get() : nullptr;
}

// --- objects -------------------------------------------------------------------

Object& Engine::newObject(std::string name) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        // A reused slot had its generation raised in removeNow, so handles to its former object do
        // not match the new one.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.object = std::make_unique<Object>(*this, Handle{slot, s.gen}, std::move(name));
    return *s.object;
}

// The object is in the scene from the start, so a component added to it afterwards wakes inside
// addComponent if the object is active.
Object& Engine::createObject(std::string name, Object* parent) {
    Object& o = newObject(std::move(name));
    o.inScene_ = true;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        sceneRoots_.push_back(&o);
        o.activeInHierarchy_ = true;
    }
    return o;
}

Component* Engine::addComponent(Object& object, const ComponentType& type) {
    std::unique_ptr<Component> c = type.create();
    // Both pointers must be set before listComponent, which reads the type, and before any hook,
    // which may use the object's services.
    c->object_ = &object;
    c->type_ = &type;
    Component* raw = c.get();
    object.components_.push_back(std::move(c));
    listComponent(*raw);
    // Objects still being built are not in the scene; their components wake later through
    // objectActivated.
    if (object.inScene_) bringToLife(*raw);
    return raw;
}

void Engine::bringToLife(Component& c) {
    if (!c.object_->activeInHierarchy_) return;
    awakeComponent(c);
}

// Used for the first waking and for each later enabling. Awake runs even for a disabled component,
// as long as its object is active; onEnable and start need it enabled as well.
void Engine::awakeComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so that awake switching the component on or off cannot run awake a
        // second time.
        c.awoken_ = true;
        guarded(&c, "awake", [&] { c.awake(); });
    }
    // Tested after awake, which may have disabled the component or destroyed its object.
    if (c.enabled_ && c.object_->activeInHierarchy_ && !c.object_->destroyed_) {
        guarded(&c, "onEnable", [&] { c.onEnable(); });
        // The pending flag keeps a component that is disabled and enabled again before its start
        // from being queued twice.
        if (!c.started_ && !c.pendingStart_) {
            c.pendingStart_ = true;
            pendingStart_.push_back(&c);
        }
    }
}

void Engine::objectActivated(Object& o) {
    if (!o.inScene_ || o.destroyed_) return;
    // Copy: a hook may add components.
    std::vector<Component*> comps;
    for (auto& c : o.components_) comps.push_back(c.get());
    for (Component* c : comps) awakeComponent(*c);
}

// A component that never woke, or is disabled already, gets no onDisable. Routines stop after the
// hooks, which also catches one started by them.
void Engine::objectDeactivated(Object& o) {
    if (!o.inScene_) return;
    std::vector<Component*> comps;
    for (auto& c : o.components_) comps.push_back(c.get());
    for (Component* c : comps)
        if (c->awoken_ && c->enabled_) guarded(c, "onDisable", [&] { c->onDisable(); });
    stopRoutines(o);
}

// An unset template throws, as a mistake of the caller; one that cannot be read or built is logged
// and gives an empty ref.
ObjectRef Engine::instantiate(const TemplateRef& templ, Vec3 position, Quat rotation,
                              Object* parent) {
    if (!templ.isSet()) throw MissingReference("template is not set");
    std::string error;
    const Json* j = templateJson(templ.name, &error);
    if (!j) {
        log_.engine(error);
        return {};
    }
    std::vector<std::string> errors;
    ContentBuilder builder(*this, options_.contentDir + "/templates/" + templ.name + ".json");
    Object* root = builder.buildTemplate(*j, parent, errors);
    if (!root) {
        for (auto& e : errors) log_.engine(e);
        return {};
    }
    // Placed before the components wake, so awake and onEnable see the final position and
    // rotation.
    root->setPosition(position);
    root->setRotation(rotation);
    if (!parent) sceneRoots_.push_back(root);
    // Bring it into the scene.
    std::vector<Object*> order;
    collectSubtree(*root, order);
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    std::vector<Object*> ignored;
    // The whole copy is marked in the scene and its active flags are settled before the first hook
    // runs, so a hook may look up any part of it. The flag is read again at each object's turn,
    // which skips one that an earlier hook switched off.
    for (Object* x : order) x->inScene_ = true;
    root->updateActiveInHierarchy(parentActive, ignored);
    for (Object* x : order)
        if (x->activeInHierarchy_) objectActivated(*x);
    return root->ref();
}

void Engine::destroy(ObjectRef ref, float delay) {
    Object* o = ref.tryGet();
    if (!o) throw MissingReference("destroy: object is missing");
    // Destroying an object twice in a frame is harmless: the second call finds the mark and does
    // nothing.
    if (o->destroyed_) return;
    if (delay > 0) {
        // Stored as a handle, so if the object goes by another way first, the entry resolves to
        // null when it falls due.
        delayedDestroys_.push_back({time_ + delay, o->handle()});
        return;
    }
    // Leaves physics and callbacks at once; removed at the end of the frame.
    takeOutOfPlay(*o);
    tweens_->cancel(o->handle());
    pendingRemoval_.push_back(o->handle());
}

// Parents come before their children and siblings keep their order; instantiate wakes objects in
// this order.
void Engine::collectSubtree(Object& root, std::vector<Object*>& out) {
    out.push_back(&root);
    for (Object* ch : root.children_) collectSubtree(*ch, out);
}

void Engine::takeOutOfPlay(Object& root) {
    std::vector<Object*> subtree;
    // Gathered before any hook runs, since an onDisable may change the children being walked.
    collectSubtree(root, subtree);
    for (Object* x : subtree) {
        if (x->activeInHierarchy_) {
            // Cleared before onDisable runs, so a setEnabled call inside the hook only changes the
            // flag and cannot set off further hooks.
            x->activeInHierarchy_ = false;
            objectDeactivated(*x);
        }
        x->destroyed_ = true;
    }
}

void Engine::removeNow(Object& o) {
    // Children first, then the object itself.
    std::vector<Object*> kids = o.children_;
    for (Object* ch : kids) {
        ch->destroyed_ = true;
        removeNow(*ch);
    }
    // The hooks run while the object still has its slot and its place under its parent, so handles
    // to it resolve inside onDestroy.
    for (auto& c : o.components_)
        if (c->awoken_) {
            Component* raw = c.get();
            guarded(raw, "onDestroy", [&] { raw->onDestroy(); });
        }
    stopRoutines(o);
    tweens_->cancel(o.handle());
    const bool root = !o.parent_;
    if (!root) {
        auto& sib = o.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &o), sib.end());
    }
    for (auto& c : o.components_) {
        Component* raw = c.get();
        // The lists hold raw pointers, so the component must leave them before its memory is
        // freed.
        unlistComponent(*raw);
        if (raw->pendingStart_) std::erase(pendingStart_, raw);
    }
    Slot& s = slots_[o.handle_.slot];
    // Makes existing handles to the object stale. Generation 0 means no object, so a counter that
    // wraps round goes on at 1.
    if (++s.gen == 0) s.gen = 1;
    freeSlots_.push_back(o.handle_.slot);
    if (root) {
        // Taken off the root lists together at the end of the pass: one
        // sweep of the lists however many roots go.
        o.unlinked_ = true;
        // The root lists still point at this object and closeRemovedRoots reads its unlinked_
        // mark, so it has to stay alive until that sweep.
        removedRoots_.push_back(std::move(s.object));
    } else {
        s.object.reset();
    }
}

void Engine::closeRemovedRoots() {
    if (removedRoots_.empty()) return;
    auto unlinked = [](const Object* o) { return o->unlinked_; };
    // Both lists are swept before the objects are freed, as the test reads each object.
    std::erase_if(sceneRoots_, unlinked);
    std::erase_if(survivorRoots_, unlinked);
    removedRoots_.clear();
}

void Engine::processRemovals() {
    // Delayed destroys that fell due this frame were marked in the call phase.
    while (!pendingRemoval_.empty()) {
        std::vector<Handle> batch;
        // An onDestroy hook may destroy more objects; these collect in the emptied list and go in
        // the next round of the same frame.
        batch.swap(pendingRemoval_);
        // An object already removed along with its parent no longer resolves and is skipped.
        for (Handle h : batch)
            if (Object* o = resolve(h)) removeNow(*o);
    }
    closeRemovedRoots();
    compactLists();
}

// --- the component lists ------------------------------------------------------------

void Engine::listComponent(Component& c) {
    if (!clipType_) clipType_ = registry_.of<ClipPlayer>();
    const ComponentType& t = *c.type_;
    // One entry per list, in the order of the list numbers. The clip test compares the type
    // itself, so a class derived from ClipPlayer is not put on the clip list.
    const bool in[kListCount] = {true, t.updates, t.lateUpdates, t.paintsGui, &t == clipType_};
    for (int l = 0; l < kListCount; ++l) {
        if (!in[l]) continue;
        c.listed_[l] = static_cast<std::uint32_t>(lists_[l].items.size());
        lists_[l].items.push_back(&c);
    }
    // Class indexes are dense, so they serve directly as positions here.
    if (byClass_.size() <= t.index) byClass_.resize(t.index + 1);
    c.classListed_ = static_cast<std::uint32_t>(byClass_[t.index].items.size());
    byClass_[t.index].items.push_back(&c);
}

void Engine::unlistComponent(Component& c) {
    for (int l = 0; l < kListCount; ++l) {
        std::uint32_t at = c.listed_[l];
        if (at == Component::kUnlisted) continue;
        // A hole is left instead of closing the gap, so the stored places of the others, and any
        // loop now running over the list, stay right.
        lists_[l].items[at] = nullptr;
        ++lists_[l].holes;
        c.listed_[l] = Component::kUnlisted;
    }
    if (c.classListed_ != Component::kUnlisted) {
        ComponentList& list = byClass_[c.type_->index];
        list.items[c.classListed_] = nullptr;
        ++list.holes;
        c.classListed_ = Component::kUnlisted;
    }
}

// Closes the holes of a list once they are an eighth of it: removals cost
// the same however many components there are.
void Engine::compactLists() {
    for (int l = 0; l < kListCount; ++l) {
        ComponentList& list = lists_[l];
        // With 80 entries, 9 holes give 72 and the list is left alone; 10 give 80 and it is closed
        // up.
        if (list.holes == 0 || list.holes * 8 < list.items.size()) continue;
        // Erasing keeps the remaining components in creation order, but shifts them, so their
        // stored places are written anew below.
        std::erase(list.items, nullptr);
        for (std::size_t i = 0; i < list.items.size(); ++i)
            list.items[i]->listed_[l] = static_cast<std::uint32_t>(i);
        list.holes = 0;
    }
    for (ComponentList& list : byClass_) {
        if (list.holes == 0 || list.holes * 8 < list.items.size()) continue;
        std::erase(list.items, nullptr);
        for (std::size_t i = 0; i < list.items.size(); ++i)
            list.items[i]->classListed_ = static_cast<std::uint32_t>(i);
        list.holes = 0;
    }
}

// Each started, enabled, active component of the list, in creation order;
// those added during the pass wait for the next one.
template <class Fn>
void Engine::forEachListed(Listed list, Fn fn) {
    const std::vector<Component*>& items = lists_[list].items;
    // The length is fixed at the start, and entries are reached by index because a hook that adds
    // components may make the vector move its storage.
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n && i < items.size(); ++i) {
        Component* c = items[i];
        if (c && c->started_ && c->enabled_ && c->object_->activeInHierarchy_) fn(*c);
    }
}

// --- look-ups -------------------------------------------------------------------

std::vector<Object*> Engine::roots() const {
    // Scene roots come before survivors, so a look-up by name or tag prefers the scene's object
    // when both have a match.
    std::vector<Object*> r = sceneRoots_;
    r.insert(r.end(), survivorRoots_.begin(), survivorRoots_.end());
    return r;
}

// Visits inactive objects too, each parent before its children. Going by index lets fn add
// children to the object being walked.
void Engine::forEachObject(const std::function<void(Object&)>& fn) const {
    std::function<void(Object&)> walk = [&](Object& o) {
        fn(o);
        for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (Object* r : roots()) walk(*r);
}

namespace {
template <class Pred>
Object* findFirst(const std::vector<Object*>& roots, Pred pred) {
    // Depth first, parents before children. Roots and children are pushed in reverse so that the
    // first of them is popped first, which gives content order.
    std::vector<Object*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;  // nothing below is active either
        if (pred(*o)) return o;
        auto& ch = o->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}
}  // namespace

ObjectRef Engine::find(std::string_view name) const {
    return ObjectRef(findFirst(roots(), [&](Object& o) { return o.name() == name; }));
}

ObjectRef Engine::findWithTag(std::string_view tag) const {
    return ObjectRef(findFirst(roots(), [&](Object& o) { return o.tag() == tag; }));
}

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    // The test reports no match even when it collects one, so the search goes through the whole
    // active tree.
    findFirst(roots(), [&](Object& o) {
        if (o.tag() == tag) out.push_back(&o);
        return false;
    });
    return out;
}

void Engine::focusLost() {
    forEachListed(kAll,
                  [&](Component& c) { guarded(&c, "onFocusLost", [&] { c.onFocusLost(); }); });
}

Component* Engine::findComponent(const std::function<bool(Component&)>& match) const {
    for (Component* c : lists_[kAll].items)
        if (c && c->isActiveAndEnabled() && match(*c)) return c;
    return nullptr;
}

// Finds the earliest created active component of a kind without testing each one. For each class
// the answer of isKind is kept: -1 not asked yet, 0 no, 1 yes.
Component* Engine::findComponentOfKind(bool (*isKind)(Component&)) const {
    std::vector<std::int8_t>& accepts = kinds_[isKind];
    // Classes that have appeared since the last search start as not asked; earlier answers stay.
    accepts.resize(byClass_.size(), -1);
    Component* first = nullptr;
    // The largest value there is, so the first match beats it.
    std::uint32_t firstAt = Component::kUnlisted;
    for (std::size_t k = 0; k < byClass_.size(); ++k) {
        if (accepts[k] == 0) continue;
        for (Component* c : byClass_[k].items) {
            if (!c) continue;
            // One component answers for its whole class, since the kind depends on the class
            // alone. Then only an earlier place counts: with a match at 7, a class whose first
            // component is at 9 is left at once, while an active one at 4 replaces it.
            if (accepts[k] < 0) accepts[k] = isKind(*c) ? 1 : 0;
            // Each class's list is in creation order, as the list of all is.
            if (!accepts[k] || c->listed_[kAll] >= firstAt) break;
            if (c->isActiveAndEnabled()) {
                first = c;
                firstAt = c->listed_[kAll];
                break;
            }
        }
    }
    return first;
}

// Goes class by class, in creation order within each, and includes inactive and disabled
// components. The loop holds iterators into the class list, so fn must not add components.
void Engine::forEachOfKind(bool (*isKind)(Component&),
                           const std::function<void(Component&)>& fn) const {
    std::vector<std::int8_t>& accepts = kinds_[isKind];
    accepts.resize(byClass_.size(), -1);
    for (std::size_t k = 0; k < byClass_.size(); ++k) {
        if (accepts[k] == 0) continue;
        for (Component* c : byClass_[k].items) {
            if (!c) continue;
            if (accepts[k] < 0) accepts[k] = isKind(*c) ? 1 : 0;
            if (!accepts[k]) break;
            if (!c->object_->destroyed_) fn(*c);
        }
    }
}

Component* Engine::findComponent(std::string_view className) const {
    for (Component* c : lists_[kAll].items)
        if (c && c->isActiveAndEnabled() && !c->object_->destroyed_ && c->className() == className)
            return c;
    return nullptr;
}

// --- calls into the game ----------------------------------------------------------

void Engine::stepFailed(Component* c, const char* step, const std::exception& e, bool missing) {
    // A component's line begins with its object's path, followed by class and step, such as
    // (Blink.update); without a component the step stands alone.
    std::string where = c ? c->object().path() + " (" + c->className() + "." + step + ")" : step;
    log_.engine((missing ? "MissingReference in " : "error in ") + where + ": " + e.what());
}

bool Engine::callOp(Component& c, std::string_view op, const OpArg& arg) {
    const OpInfo* info = c.type().findOp(op);
    if (!info) {
        log_.engine("unknown operation '" + std::string(op) + "' on " + c.className() + " at " +
                    c.object().path());
        return false;
    }
    // A string_view need not end in a zero, and guarded wants a C string.
    std::string step(op);
    return guarded(&c, step.c_str(), [&] { info->call(c, arg); });
}

// An unset binding is silently nothing to do; a missing target or operation is logged.
void Engine::callBinding(const Binding& b, const OpArg& extra) {
    if (!b.isSet()) return;
    Object* target = b.target.tryGet();
    if (!target) {
        log_.engine("binding '" + b.op + "': its target object is missing");
        return;
    }
    // The first component that fits takes the call. An empty component name fits any class that
    // has the operation.
    for (auto& c : target->components_) {
        if (!b.component.empty() && c->className() != b.component) continue;
        if (!c->type().findOp(b.op)) continue;
        // An argument written in content wins over the caller's: with 3 in the binding and 0.5
        // passed in, the operation gets 3.
        OpArg arg = (b.arg.hasText || b.arg.hasNumber) ? b.arg : extra;
        callOp(*c, b.op, arg);
        // Leaving right after the call matters, as the operation may have changed the component
        // list this loop walks.
        return;
    }
    log_.engine("binding: no component " + (b.component.empty() ? "" : b.component + " ") +
                "with operation '" + b.op + "' on " + target->path());
}

// --- routines ---------------------------------------------------------------------

void Engine::startRoutine(Component& owner, Routine routine) {
    // From here the engine owns the coroutine frame, so the refusal below has to destroy it.
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!owner.object_->activeInHierarchy_) {
        log_.engine("routine not started: " + owner.object().path() + " (" + owner.className() +
                    ") is inactive");
        h.destroy();
        return;
    }
    routines_.push_back({h, &owner, owner.object_->handle(), 0});
    // The first part runs inside this call, up to the first wait.
    resumeRoutine(routines_.back());
}

void Engine::resumeRoutine(RoutineEntry& entry) {
    // The entry may move while the routine runs (it can start others): copy.
    Routine::Handle h = entry.h;
    Component* owner = entry.owner;
    // Cleared so that a wait left from the last round is not mistaken for a new one.
    h.promise().wait = Routine::Wait::None;
    guarded(owner, "routine", [&] { h.resume(); });
    // The list may have grown or moved while the routine ran, so its entry is looked up again by
    // handle.
    for (auto& e : routines_) {
        if (e.h != h) continue;
        if (std::exception_ptr error = std::exchange(h.promise().error, nullptr)) {
            // The exception was kept in the promise; throwing it again inside guarded sends it
            // down the same path as a failing hook.
            guarded(owner, "routine", [&] { std::rethrow_exception(error); });
            e.owner = nullptr;  // finished
        } else if (h.done()) {
            e.owner = nullptr;
        } else {
            // A routine that asks for 0.5 seconds at time 2 is due at 2.5.
            e.wakeAt = time_ + h.promise().seconds;
        }
        break;
    }
}

void Engine::runRoutines(bool endOfFramePhase) {
    // Routines started during this pass have already run their first part and wait for a later
    // pass.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.owner || !e.h) continue;
        auto wait = e.h.promise().wait;
        // The end-of-frame pass takes those waiting for the end of the frame; the other takes
        // timed waits that have fallen due.
        if (endOfFramePhase ? wait != Routine::Wait::EndOfFrame
                            : (wait != Routine::Wait::Time || e.wakeAt > time_ + kTimeEpsilon))
            continue;
        resumeRoutine(routines_[i]);
    }
    // Sweep finished and stopped routines (never one that is running: this
    // runs only between resumes).
    std::erase_if(routines_, [](RoutineEntry& e) {
        if (e.owner) return false;
        if (e.h) e.h.destroy();
        return true;
    });
}

// Stopping only clears the owner, because a routine may stop itself and a running coroutine must
// not be destroyed. The sweep in runRoutines frees it.
void Engine::stopRoutines(Component& owner) {
    for (auto& e : routines_)
        if (e.owner == &owner) e.owner = nullptr;
}

void Engine::stopRoutines(Object& object) {
    for (auto& e : routines_)
        if (e.owner && e.object == object.handle()) e.owner = nullptr;
}

// --- frames -----------------------------------------------------------------------

void Engine::runPendingStarts() {
    std::vector<Component*> batch;
    // Components queued by a start hook land in the emptied list and start in the next frame.
    batch.swap(pendingStart_);
    for (Component* c : batch) {
        if (c->object_->destroyed_) {
            c->pendingStart_ = false;
            continue;
        }
        if (!c->isActiveAndEnabled()) {
            // Its pending flag stays set, so awakeComponent does not queue it again when it is
            // shown.
            pendingStart_.push_back(c);  // starts when it is first shown
            continue;
        }
        c->pendingStart_ = false;
        // Set before the call, so a component that re-enables itself in start is not queued for
        // another; its first update follows in this same frame.
        c->started_ = true;
        guarded(c, "start", [&] { c->start(); });
    }
}

// The order of the steps is a contract with the components. At time scale 0 the game clock,
// physics, tweens and clips stand still, while update, lateUpdate and GUI hooks still run.
void Engine::frame(float unscaledDt) {
    ++frameCount_;
    unscaledDelta_ = unscaledDt;
    unscaledTime_ += unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    time_ += deltaTime_;

    // 1. Pointer events to UI elements (anchored ones placed for the screen first).
    ui_->layout();
    ui_->routePointerEvents();

    // 2. Fixed steps.
    fixedAccumulator_ += deltaTime_;
    // Frame time is paid out in whole steps and the rest is kept: two and a half steps' worth runs
    // two and leaves half for the next frame.
    while (fixedAccumulator_ >= kFixedStep - kTimeEpsilon) {
        fixedAccumulator_ -= kFixedStep;
        physics_->step(kFixedStep);
    }

    // 3. Delayed destroys that fell due, due deferred calls, routine resumes.
    if (!delayedDestroys_.empty()) {
        // Taken out of the list before anything is destroyed, since an onDisable hook may ask for
        // another delayed destroy and change it.
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            if (d.due > time_ + kTimeEpsilon) return false;
            due.push_back(d);
            return true;
        });
        for (auto& d : due)
            if (Object* o = resolve(d.object)) destroy(o->ref(), 0);
    }
    {
        Scheduler::Call call;
        // Bounds the loop to calls scheduled before it began, so an operation that invokes itself
        // with no delay runs once a frame instead of forever.
        std::uint64_t before = scheduler_.nextSeq();
        while (scheduler_.popDue(time_ + kTimeEpsilon, before, call)) {
            // The component pointer in the call may be used only once its object's handle has
            // resolved.
            Object* o = resolve(call.object);
            if (!o || o->destroyed_) continue;
            std::string step = call.op->name;
            guarded(call.component, step.c_str(), [&] { call.op->call(*call.component, {}); });
        }
    }
    runRoutines(false);

    // 4. Starts.
    runPendingStarts();

    // 5. Update.
    forEachListed(kUpdate, [&](Component& c) { guarded(&c, "update", [&] { c.update(); }); });

    // 6. Tweens, then clip players.
    tweens_->advance(deltaTime_);
    forEachListed(kClips, [&](Component& c) {
        // The cast holds because listComponent puts nothing but ClipPlayer itself on this list.
        guarded(&c, "advance", [&] { static_cast<ClipPlayer&>(c).advance(deltaTime_); });
    });

    // 7. Late update.
    forEachListed(kLateUpdate,
                  [&](Component& c) { guarded(&c, "lateUpdate", [&] { c.lateUpdate(); }); });

    // 8. GUI passes.
    auto gui = [&](GuiEvent::Type type) {
        GuiEvent ev{type};
        forEachListed(kGui, [&](Component& c) { guarded(&c, "onGui", [&] { c.onGui(ev); }); });
    };
    // Laid out a second time, as updates and tweens may have moved elements since step 1.
    ui_->layout();
    gui(GuiEvent::Type::Arrange);
    gui(GuiEvent::Type::Repaint);
    for (int i = 0, n = input_->eventCount(); i < n; ++i) gui(GuiEvent::Type::Input);

    // 9. Rendering.
    if (renderHook) renderHook();

    // 10. End-of-frame routines.
    runRoutines(true);

    // 11. Removals.
    processRemovals();

    // 12. The frame's input ends.
    input_->endFrame();

    // 13. Scene load.
    if (lastScene_ && --lastSceneFrames_ <= 0) {
        lastScene_.reset();
        lastSceneText_ = std::string();
    }
    if (hasPendingScene_) {
        // The request is cleared before loading, so one made by a hook during the load survives
        // and is served at the end of the next frame.
        hasPendingScene_ = false;
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

}  // namespace tv
