// The physics world: records, building, the step. Contacts are in
// PhysicsContacts.cpp, shapes in PhysicsShapes.cpp.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/PairCache.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/RoadVehicle.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SweepBroadphase.h"
#include "platform/physics/ThirdPersonCharacter.h"

namespace tv {

namespace {

// Bullet asks this before it pairs two collision objects.
class PairFilter : public btOverlapFilterCallback {
  public:
    explicit PairFilter(const Physics::Impl& world) : world_(world) {}
    // Bullet keeps a pair only when this returns true. The bit test comes first because it needs
    // no record; layers and companions are left to pairAllowed, since the bits carry only motion
    // and trigger. An object without a record pairs on its bits alone.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Most pairs the tree finds are of motions that never pair (moving
        // kinematic bodies over the static scenery): their bits tell.
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        auto* ra = static_cast<const BodyRec*>(a->getUserPointer());
        auto* rb = static_cast<const BodyRec*>(b->getUserPointer());
        if (!ra || !rb) return true;
        return world_.pairAllowed(*ra, *rb);
    }

  private:
    const Physics::Impl& world_;
};

// Drag as Bullet's damping: the velocity shrinks by 1 / (1 + drag x dt) per
// fixed step.
float dampingOf(float drag) {
    if (drag <= 0) return 0;
    // Bullet scales velocity by (1 - damping)^dt, so the wanted factor per step is raised to the
    // number of steps in a second. If the step were 0.02 s, drag 1 would leave 1.02^-50, about
    // 0.37 of the speed after a second, giving a damping of about 0.63.
    float perSecond = std::pow(1.0f + drag * Engine::kFixedStep, -1.0f / Engine::kFixedStep);
    return std::clamp(1.0f - perSecond, 0.0f, 1.0f);
}

ColliderLink* linkOf(Component& c) {
    if (auto* x = dynamic_cast<BoxCollider*>(&c)) return &x->link();
    if (auto* x = dynamic_cast<SphereCollider*>(&c)) return &x->link();
    if (auto* x = dynamic_cast<CapsuleCollider*>(&c)) return &x->link();
    if (auto* x = dynamic_cast<PlaneCollider*>(&c)) return &x->link();
    return nullptr;
}

// The six kinds of record, by motion and trigger: 0 to 5.
int kindOf(Motion m, bool trigger) {
    return static_cast<int>(m) + (trigger ? 3 : 0);
}

}  // namespace

// The one rule for which motions meet: pairMaskOf turns it into bits and kindsMayPair asks it
// directly, so the two cannot drift apart. Anything dynamic meets everything but trigger against
// trigger. A static and a kinematic body meet only if one of them is a trigger, and two static
// ones do not meet even then.
bool motionsMayPair(Motion a, bool triggerA, Motion b, bool triggerB) {
    if (triggerA && triggerB) return false;
    if (a == Motion::Dynamic || b == Motion::Dynamic) return true;
    if (a == Motion::Static && b == Motion::Static) return false;
    // Kinematic with kinematic, or with a trigger.
    return (a == Motion::Kinematic && b == Motion::Kinematic) || triggerA || triggerB;
}

int pairGroupOf(const BodyRec& r) {
    // One bit per kind, shifted past bit 0: kind 0 gives 2 and kind 5 gives 64. Bit 0 is Bullet's
    // own default group.
    return 2 << kindOf(r.motion, r.trigger);
}

int pairMaskOf(const BodyRec& r) {
    // Starts with Bullet's default group, so an object added with default filters can still meet
    // this one. The loop then runs through the six kinds in the order of kindOf, the last three
    // being the triggers.
    int mask = 1;
    for (int k = 0; k < 6; ++k)
        if (motionsMayPair(r.motion, r.trigger, static_cast<Motion>(k % 3), k >= 3)) mask |= 2 << k;
    return mask;
}

Object& ColliderRec::object() const {
    return component->object();
}

// Sums the transform versions from `o` up to, but not including, `stop`; with no `stop` it runs to
// the root. The 1 added per object makes a longer chain count even when versions are 0: versions 0
// and 3 give 1 + 4 = 5. Use the result only to test for a change, not for order.
std::uint32_t chainVersion(const Object* o, const Object* stop) {
    std::uint32_t v = 0;
    for (; o && o != stop; o = o->parent()) v += o->transformVersion() + 1;
    return v;
}

btTransform worldTransformOf(const Object& o) {
    // Scale is left out because a Bullet transform holds only rotation and origin; buildShape
    // works the scale into the shapes instead.
    return btTransform(toBt(o.rotation()), toBt(o.position()));
}

Physics::Impl& physicsOf(Engine& engine) {
    return engine.physics().impl();
}

Physics::Impl::Impl(Engine& e) : engine(e) {
    // Each part is handed raw pointers to those made before it, so this order matters: the
    // dispatcher needs the configuration, the broadphase the pair cache, and the world all of
    // them.
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    pairs = std::make_unique<PairCache>();
    auto tree = std::make_unique<SweepBroadphase>(pairs.get());
    // Pairs are found once per step for all moved bounds together, not by
    // one tree query per moved body: the same pairs before contacts are
    // computed, at a fraction of the cost when hundreds of bodies move.
    tree->m_deferedcollide = true;
    broadphase = std::move(tree);
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    auto moving = std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                  config.get());
    // The world calls these around its sweeps. The casts to SweepBroadphase, here and in
    // openSweeps, rely on the broadphase made just above.
    moving->openSweeps = [this] { openSweeps(); };
    moving->closeSweeps = [this] { static_cast<SweepBroadphase&>(*broadphase).closeSweeps(); };
    world = std::move(moving);
    world->setGravity(btVector3(0, -9.81f, 0));
    // Resting static objects keep their bounds; teleports update them.
    world->setForceUpdateAllAabbs(false);
    filter = std::make_unique<PairFilter>(*this);
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // Index 0 must be this name, because layerIndex answers 0 for an empty name and when the table
    // is full.
    layerNames_.push_back("Default");
}

Physics::Impl::~Impl() {
    for (auto& r : bodyPool_) {
        // Serial 0 marks a record that lies free in the pool. For the others the vehicle leaves
        // the world before its chassis, and the components' pointers are cleared so that a
        // component outliving the physics finds no record. Companions share the RigidBody pointer
        // but are not its record, so they leave it alone.
        if (!r->serial) continue;
        if (r->action) world->removeAction(r->action.get());
        if (r->inWorld) world->removeRigidBody(r->bt.get());
        if (r->rigidBody && !r->main) r->rigidBody->rec_ = nullptr;
    }
    for (auto& c : colliderPool_)
        if (c->serial && c->link) c->link->rec = nullptr;
    // The world goes while the broadphase, dispatcher and solver it points to still exist.
    world.reset();
}

std::uint32_t Physics::Impl::nextSerial() {
    // Skips 0 when the counter wraps, since 0 means a free record.
    if (++serial_ == 0) ++serial_;
    return serial_;
}

// --- pools ------------------------------------------------------------------------

BodyRec* Physics::Impl::newBody() {
    // Takes a freed record before growing the pool. The pool holds pointers, so records keep their
    // address as it grows, and the fresh serial lets recAlive tell a reused record from the one a
    // caller remembered.
    BodyRec* r;
    if (!freeBodies_.empty()) {
        r = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        bodyPool_.push_back(std::make_unique<BodyRec>());
        r = bodyPool_.back().get();
    }
    r->serial = nextSerial();
    return r;
}

void Physics::Impl::freeBody(BodyRec* r) {
    r->serial = 0;
    r->rigidBody = nullptr;
    r->object = nullptr;
    r->main = nullptr;
    r->motion = Motion::Static;
    r->trigger = r->shapeless = r->dirty = r->inWorld = r->hasChildParts = r->wasActive = false;
    r->layer = 0;
    r->attached.clear();
    r->parts.clear();
    r->companions.clear();
    // The body goes before the shapes it points to, and further down the vehicle before its
    // raycaster. The body must already be out of the world, which destroyRecord sees to.
    r->bt.reset();
    r->shapes.clear();
    r->action.reset();
    r->raycaster.reset();
    r->velocityBefore = Vec3(0.0f);
    freeBodies_.push_back(r);
}

ColliderRec* Physics::Impl::newCollider() {
    ColliderRec* c;
    if (!freeColliders_.empty()) {
        c = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        colliderPool_.push_back(std::make_unique<ColliderRec>());
        c = colliderPool_.back().get();
    }
    c->serial = nextSerial();
    return c;
}

bool Physics::Impl::recAlive(const BodyRec* r, std::uint32_t serial) const {
    // The pointer may be to a record that has since been freed or reused; the pool keeps the
    // memory, so reading its serial is valid and a mismatch gives it away.
    return r && r->serial == serial && r->inWorld;
}

// --- bodies and colliders ---------------------------------------------------------

BodyRec* Physics::Impl::ownerFor(ColliderRec& c) const {
    // A plane stands alone even below a body. For other shapes the nearest object upwards, the
    // collider's own included, whose RigidBody has a record wins; a RigidBody without one is
    // passed over.
    if (c.kind == ColliderKind::Plane) return nullptr;
    for (Object* o = &c.object(); o; o = o->parent())
        if (RigidBody* rb = o->get<RigidBody>(); rb && rb->rec_) return rb->rec_;
    return nullptr;
}

void Physics::Impl::markDirty(BodyRec& r) {
    // The flag keeps a record from being queued twice. Nothing is built here, so several changes
    // before the next flush cost one build.
    if (r.dirty) return;
    r.dirty = true;
    dirty_.push_back(&r);
}

void Physics::Impl::assign(ColliderRec& c) {
    BodyRec* owner = ownerFor(c);
    if (!owner) {
        // A record without a RigidBody holds this single collider. build and unassign count on
        // that.
        owner = newBody();
        owner->object = &c.object();
    }
    c.body = owner;
    owner->attached.push_back(&c);
    markDirty(*owner);
}

void Physics::Impl::unassign(ColliderRec& c) {
    BodyRec* owner = c.body;
    if (c.built) {
        // The slot is emptied, not erased, so that the remaining parts keep the indices of the
        // compound's children until the rebuild and partAt still finds the right one. Code that
        // walks `parts` therefore has to expect null. `built` can be a companion, which is why it
        // is used here and not `owner`.
        std::replace(c.built->parts.begin(), c.built->parts.end(), &c,
                     static_cast<ColliderRec*>(nullptr));
        c.built = nullptr;
    }
    c.body = nullptr;
    if (!owner) return;
    std::erase(owner->attached, &c);
    // A standalone record has just lost its only collider and goes at once; a body lives on and is
    // rebuilt without it.
    if (!owner->rigidBody)
        destroyRecord(*owner);
    else
        markDirty(*owner);
}

void Physics::Impl::addBody(RigidBody& rb) {
    if (rb.rec_) return;
    BodyRec* r = newBody();
    r->rigidBody = &rb;
    r->object = &rb.object();
    r->motion = rb.isKinematic ? Motion::Kinematic : Motion::Dynamic;
    rb.rec_ = r;
    markDirty(*r);
    // Colliders already in the world below the body's object now belong to
    // it, unless a nearer body holds them.
    std::vector<Object*> stack{&rb.object()};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (auto& comp : o->components()) {
            ColliderLink* link = linkOf(*comp);
            if (!link || !link->rec) continue;
            ColliderRec& c = *link->rec;
            // Skips colliders this body already holds, and those whose nearest body is another
            // one. Planes drop out too, since ownerFor gives them null.
            if (c.body == r || ownerFor(c) != r) continue;
            // Must come before assign: it destroys the standalone record the collider had, whose
            // static body would otherwise stay in the world beside the new one.
            unassign(c);
            assign(c);
        }
        for (Object* ch : o->children())
            if (ch->activeInHierarchy() && !ch->get<RigidBody>()) stack.push_back(ch);
    }
}

void Physics::Impl::removeBody(RigidBody& rb) {
    BodyRec* r = rb.rec_;
    if (!r) return;
    // Cleared before the colliders are assigned again, so that ownerFor passes this body by and
    // looks further up.
    rb.rec_ = nullptr;
    std::vector<ColliderRec*> orphans;
    // Taken out first because destroyRecord empties `attached` when it frees the record.
    orphans.swap(r->attached);
    for (ColliderRec* c : orphans) {
        c->body = nullptr;
        c->built = nullptr;
    }
    destroyRecord(*r);
    // Colliders that stay in the world go to a parent body, or stand alone.
    for (ColliderRec* c : orphans) assign(*c);
}

void Physics::Impl::bodyChanged(RigidBody& rb) {
    if (rb.rec_) markDirty(*rb.rec_);
}

void Physics::Impl::setKinematic(RigidBody& rb, bool kinematic) {
    BodyRec* r = rb.rec_;
    if (!r) return;
    // A record that waits for its build is built in full now and takes its motion from the
    // component's isKinematic, so that field must be set before this call.
    if (r->dirty || !r->bt) {
        build(*r);
        return;
    }
    Motion m = kinematic ? Motion::Kinematic : Motion::Dynamic;
    if (r->motion == m) return;
    // Out and in again, so that pairs are filtered for the new motion.
    auto reinsert = [&](BodyRec& x) {
        removeFromWorld(x);
        x.motion = m;
        applyMotion(x);
        addToWorld(x);
    };
    reinsert(*r);
    // Companions follow the body's motion because their pair bits are made from it: a trigger on a
    // dynamic body meets static colliders, one on a static body would not.
    for (BodyRec* c : r->companions) reinsert(*c);
}

btRigidBody* Physics::Impl::built(RigidBody& rb) {
    BodyRec* r = rb.rec_;
    if (!r) return nullptr;
    // Builds now instead of at the next flush. The record may stay in the queue, where flush
    // passes over it because `dirty` is off. Later rebuilds keep the same btRigidBody, so the
    // pointer holds until the record is destroyed.
    if (r->dirty || !r->bt) build(*r);
    return r->bt.get();
}

void Physics::Impl::addCollider(ColliderLink& link, Component& collider, ColliderKind kind) {
    if (link.rec) return;
    ColliderRec* c = newCollider();
    c->link = &link;
    c->component = &collider;
    c->kind = kind;
    link.rec = c;
    link.engine = &engine;
    // Comes last because assign walks up from the component's object and reads the kind.
    assign(*c);
}

void Physics::Impl::removeCollider(ColliderLink& link) {
    ColliderRec* c = link.rec;
    if (!c) return;
    // Cleared first, so that detaching a second time does nothing.
    link.rec = nullptr;
    unassign(*c);
    c->serial = 0;
    c->link = nullptr;
    c->component = nullptr;
    freeColliders_.push_back(c);
}

void Physics::Impl::colliderChanged(ColliderLink& link) {
    if (!link.rec || !link.rec->body) return;
    // The record marked is the owner, not the companion a trigger may be built into, because a
    // change of trigger or layer can move the collider from one to the other and only the owner's
    // build sorts them.
    markDirty(*link.rec->body);
}

void Physics::Impl::addCharacter(ThirdPersonCharacter& c) {
    if (std::find(characters_.begin(), characters_.end(), &c) == characters_.end())
        characters_.push_back(&c);
}
void Physics::Impl::removeCharacter(ThirdPersonCharacter& c) {
    std::erase(characters_, &c);
}
void Physics::Impl::addVehicle(RoadVehicle& v) {
    if (std::find(vehicles_.begin(), vehicles_.end(), &v) == vehicles_.end())
        vehicles_.push_back(&v);
}
void Physics::Impl::removeVehicle(RoadVehicle& v) {
    std::erase(vehicles_, &v);
}

// --- building -----------------------------------------------------------------------

void Physics::Impl::flush() {
    // Goes by index against the current size, so a record queued during a build is reached as
    // well. Entries whose record was freed, or was built early by built(), fail the test and are
    // passed over.
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        BodyRec* r = dirty_[i];
        if (r->serial && r->dirty) build(*r);
    }
    dirty_.clear();
}

// Finds the trigger record for one layer, as a record has a single layer. It looks first among
// those already claimed in this build, then reuses one from the last build with its parts emptied,
// and only then makes a new one. Triggers on layers A, A and B thus end in two companions.
BodyRec* Physics::Impl::companionFor(BodyRec& main, int layer, std::vector<BodyRec*>& keep) {
    for (BodyRec* c : keep)
        if (c->layer == layer) return c;
    for (BodyRec* c : main.companions)
        if (c->layer == layer && std::find(keep.begin(), keep.end(), c) == keep.end()) {
            c->parts.clear();
            keep.push_back(c);
            return c;
        }
    BodyRec* c = newBody();
    c->main = &main;
    c->rigidBody = main.rigidBody;
    c->object = main.object;
    c->layer = layer;
    c->trigger = true;
    keep.push_back(c);
    return c;
}

void Physics::Impl::build(BodyRec& r) {
    r.dirty = false;
    if (!r.rigidBody) {
        // A collider without a body: `attached` holds exactly one, so front() exists. Its own
        // layer and trigger setting become the record's.
        r.parts = r.attached;
        r.motion = Motion::Static;
        ColliderShape s = shapeOf(*r.parts.front());
        r.trigger = s.isTrigger;
        r.layer = layerIndex(s.layer ? std::string_view(*s.layer) : std::string_view());
        realize(r);
        return;
    }
    RigidBody& rb = *r.rigidBody;
    r.motion = rb.isKinematic ? Motion::Kinematic : Motion::Dynamic;
    int bodyLayer = layerIndex(rb.layer);
    r.parts.clear();
    std::vector<ColliderRec*> triggers;
    for (ColliderRec* c : r.attached) {
        ColliderShape s = shapeOf(*c);
        if (s.isTrigger) {
            triggers.push_back(c);
            continue;
        }
        r.parts.push_back(c);
        if (s.layer && !s.layer->empty() && *s.layer != rb.layer)
            engine.log().engine("physics: " + c->object().path() + " collider layer '" + *s.layer +
                                "' is not used: a body's solid colliders collide on its layer '" +
                                rb.layer + "'");
    }
    auto layerOfTrigger = [&](ColliderRec* c) {
        ColliderShape s = shapeOf(*c);
        // A trigger that names no layer takes its body's.
        return s.layer && !s.layer->empty() ? layerIndex(*s.layer) : bodyLayer;
    };
    r.trigger = false;
    r.layer = bodyLayer;
    if (r.parts.empty() && !triggers.empty()) {
        // A body of triggers only: the body itself is a moving trigger.
        r.trigger = true;
        r.layer = layerOfTrigger(triggers.front());
        r.parts = std::move(triggers);
        triggers.clear();
    }
    // A body without colliders still moves, but it meets nothing: buildShape gives it a small
    // sphere because Bullet needs a shape, and kindsMayPair refuses it.
    r.shapeless = r.parts.empty();
    std::vector<BodyRec*> keep;
    for (ColliderRec* c : triggers) companionFor(r, layerOfTrigger(c), keep)->parts.push_back(c);
    // Companions no trigger claimed this time are destroyed. This must happen before the list is
    // replaced, or they would stay in the world with nothing pointing to them.
    for (BodyRec* c : r.companions)
        if (std::find(keep.begin(), keep.end(), c) == keep.end()) destroyRecord(*c);
    r.companions = keep;
    // The body comes before its companions, which copy its transform below. They need its motion
    // before their own realize, because the pair bits are worked out when they enter the world.
    realize(r);
    for (BodyRec* c : r.companions) {
        c->motion = r.motion;
        c->dirty = false;
        realize(*c);
        c->bt->setWorldTransform(r.bt->getWorldTransform());
        c->bt->setInterpolationWorldTransform(r.bt->getWorldTransform());
    }
}

void Physics::Impl::realize(BodyRec& r) {
    bool fresh = !r.bt;
    std::vector<std::unique_ptr<btCollisionShape>> old;
    // Keeps the old shapes until the end of the function: the existing body points to them until
    // setCollisionShape below.
    old.swap(r.shapes);
    btCollisionShape* shape = buildShape(r);
    btTransform t = worldTransformOf(*r.object);
    if (fresh) {
        // Mass 0 is only a start; applyMotion sets the real mass once the shape is known.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        r.bt = std::make_unique<btRigidBody>(info);
        // The way back from a Bullet object to its record, used by the pair filter, the ray tests
        // and the sweeps.
        r.bt->setUserPointer(&r);
        if (r.rigidBody && !r.main && r.rigidBody->mass <= 0)
            engine.log().engine("physics: " + r.object->path() +
                                " RigidBody.mass must be above 0, got " +
                                std::to_string(r.rigidBody->mass) + "; using 1");
    } else {
        // Leaves the world before the shape changes, so that the pairs and bounds of the old shape
        // go with it; addToWorld at the end makes new ones.
        removeFromWorld(r);
        r.bt->setCollisionShape(shape);
    }
    r.bt->setWorldTransform(t);
    // Both transforms are set, or Bullet would take the gap between them as a kinematic body's
    // motion and give it a velocity.
    r.bt->setInterpolationWorldTransform(t);
    // What preStep and teleport compare against later to notice a move or a new scale.
    r.seenVersion = chainVersion(r.object);
    r.builtScale = r.object->lossyScale();
    // Bullet keeps one friction and one bounciness per body, so a compound takes those of its
    // first collider.
    if (!r.parts.empty() && r.parts.front()) {
        ColliderShape s = shapeOf(*r.parts.front());
        r.bt->setFriction(s.friction);
        r.bt->setRestitution(s.bounciness);
    }
    applyMotion(r);
    addToWorld(r);
}

void Physics::Impl::applyMotion(BodyRec& r) {
    btRigidBody& b = *r.bt;
    bool companion = r.main != nullptr;
    // A companion is not simulated even when its body is dynamic: it has no mass, counts as
    // kinematic and is carried along by preStep.
    bool dynamic = r.motion == Motion::Dynamic && !companion;
    if (dynamic) {
        RigidBody& rb = *r.rigidBody;
        float mass = rb.mass > 0 ? rb.mass : 1.0f;
        btVector3 inertia(0, 0, 0);
        b.getCollisionShape()->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
    } else {
        b.setMassProps(0, btVector3(0, 0, 0));
    }
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (r.motion == Motion::Static && !companion)
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    else if (!dynamic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Contacts are still found for these, but they push nothing.
    if (r.trigger || r.shapeless) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    if (dynamic) {
        RigidBody& rb = *r.rigidBody;
        b.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
        b.setDamping(dampingOf(rb.drag), dampingOf(rb.angularDrag));
        if (rb.useGravity) {
            b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(world->getGravity());
        } else {
            // Without this flag Bullet would give the body the world's gravity again whenever it
            // is added to the world, as refreshPairs does.
            b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(btVector3(0, 0, 0));
        }
        // Sweep bodies that move more than their own radius in a step.
        float radius = std::max(r.innerRadius, 0.005f);
        // A sphere of radius 0.5 is swept once it moves more than 0.5 in a step, using a sphere of
        // 0.45 that stays inside the shape. A `continuous` body is swept for nearly any movement.
        b.setCcdMotionThreshold(rb.continuous ? 1e-4f : radius);
        b.setCcdSweptSphereRadius(radius * 0.9f);
        b.updateInertiaTensor();
        // Forced, because the plain setter leaves DISABLE_DEACTIVATION in place. A chassis with a
        // vehicle must stay awake across rebuilds to answer its input.
        b.forceActivationState(r.action ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        b.activate(true);
    } else {
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        // Threshold 0 turns sweeping off; openSweeps uses it to leave such bodies out.
        b.setCcdMotionThreshold(0);
        // A kinematic body at rest falls asleep like a dynamic one and costs
        // nothing per step; being moved from code wakes it (teleport).
        // Companions follow their body every step and stay awake.
        if (companion)
            b.forceActivationState(DISABLE_DEACTIVATION);
        else if (r.motion == Motion::Kinematic)
            b.forceActivationState(r.action ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }
}

void Physics::Impl::addToWorld(BodyRec& r) {
    if (r.inWorld) return;
    // The bits are fixed at this moment, so motion and trigger must be final. To change them, a
    // body has to leave the world and enter again.
    world->addRigidBody(r.bt.get(), pairGroupOf(r), pairMaskOf(r));
    r.inWorld = true;
    // In the world again: where its object stands, at rest.
    r.codeVelocity = Vec3(0.0f);
    // A negative time means no code motion has been seen yet, so the first move gives no velocity.
    r.codeSeenAt = -1;
    r.syncedPosition = r.object->position();
    r.liveIndex = live.size();
    live.push_back(&r);
}

void Physics::Impl::removeFromWorld(BodyRec& r) {
    if (!r.inWorld) return;
    world->removeRigidBody(r.bt.get());
    r.inWorld = false;
    // The last record fills the gap, so removal needs no search: taking a from [a, b, c] leaves
    // [c, b]. The order of `live` changes, so this must not run inside a loop over it.
    BodyRec* last = live.back();
    live[r.liveIndex] = last;
    last->liveIndex = r.liveIndex;
    live.pop_back();
}

void Physics::Impl::destroyRecord(BodyRec& r) {
    // Companions share this record's body and object and go first. The vehicle then leaves the
    // world before the chassis it points to.
    for (BodyRec* c : r.companions) destroyRecord(*c);
    r.companions.clear();
    if (r.action) world->removeAction(r.action.get());
    removeFromWorld(r);
    for (ColliderRec* p : r.parts)
        if (p && p->built == &r) p->built = nullptr;
    if (r.dirty) std::erase(dirty_, &r);
    freeBody(&r);
}

// --- vehicles ---------------------------------------------------------------------

namespace {

// Wheel rays hit solid colliders other than the vehicle's own, on layers
// that meet the vehicle's.
class WheelRaycaster : public btVehicleRaycaster {
  public:
    WheelRaycaster(Physics::Impl& world, BodyRec& chassis) : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        struct Callback : btCollisionWorld::ClosestRayResultCallback {
            Callback(const btVector3& f, const btVector3& t, Physics::Impl& w, BodyRec& c)
                : ClosestRayResultCallback(f, t), world(w), chassis(c) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                auto* r = static_cast<const BodyRec*>(o->getUserPointer());
                // The chassis and its companions move with the wheels; a ray starting inside them
                // would otherwise find its own vehicle as the ground.
                if (!r || r == &chassis || r->main == &chassis) return false;
                if (r->trigger || r->shapeless) return false;
                return !world.ignores(r->layer, chassis.layer);
            }
            Physics::Impl& world;
            BodyRec& chassis;
        } cb(from, to, world_, chassis_);
        world_.world->rayTest(from, to, cb);
        // Null tells the vehicle that this wheel has no ground under it.
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        // The vehicle takes the returned body as what the wheel stands on. The cast only drops the
        // const that the ray callback adds.
        return const_cast<btRigidBody*>(btRigidBody::upcast(cb.m_collisionObject));
    }

  private:
    Physics::Impl& world_;
    BodyRec& chassis_;
};

}  // namespace

btRaycastVehicle* Physics::Impl::vehicleFor(RigidBody& body,
                                            const btRaycastVehicle::btVehicleTuning& tuning,
                                            bool& created) {
    created = false;
    // Builds a waiting record first, since the vehicle keeps a pointer to the Bullet body.
    btRigidBody* chassis = built(body);
    if (!chassis) return nullptr;
    BodyRec& r = *body.rec_;
    if (!r.action) {
        // Kept in the record because btRaycastVehicle only borrows it.
        r.raycaster = std::make_unique<WheelRaycaster>(*this, r);
        auto v = std::make_unique<btRaycastVehicle>(tuning, chassis, r.raycaster.get());
        // Axis indices for right, up and forward: x, y and z.
        v->setCoordinateSystem(0, 1, 2);
        chassis->forceActivationState(DISABLE_DEACTIVATION);
        world->addAction(v.get());
        r.action = std::move(v);
        // Tells the caller that this vehicle is new and has no wheels yet. On later calls the
        // existing one comes back and `tuning` is not used.
        created = true;
    }
    return static_cast<btRaycastVehicle*>(r.action.get());
}

void Physics::Impl::dropVehicle(RigidBody& body) {
    BodyRec* r = body.rec_;
    if (!r || !r->action) return;
    world->removeAction(r->action.get());
    r->action.reset();
    r->raycaster.reset();
    // Lets the body fall asleep again when at rest.
    if (r->bt) r->bt->forceActivationState(ACTIVE_TAG);
}

// --- the step -----------------------------------------------------------------------

void Physics::Impl::teleport(BodyRec& r) {
    Vec3 scale = r.object->lossyScale();
    // Shapes are built with the scale in them, so a new scale needs a rebuild; a move alone does
    // not.
    if (glm::any(glm::greaterThan(glm::abs(scale - r.builtScale), Vec3(1e-5f)))) markDirty(r);
    btTransform t = worldTransformOf(*r.object);
    r.bt->setWorldTransform(t);
    // For a kinematic body the old interpolation transform stays, because Bullet takes its
    // velocity from the distance between the two. That is how it pushes what it runs into.
    if (r.motion != Motion::Kinematic) r.bt->setInterpolationWorldTransform(t);
    if (r.motion != Motion::Static) r.bt->activate(true);
    // The world refreshes bounds of active objects only, so a moved static one would still be
    // found at its old place.
    if (r.motion == Motion::Static) world->updateSingleAabb(r.bt.get());
}

// The frame's code ran at the previous frame's game time; what it moved
// shows up in the frame's first step. A jump of more than
// kTeleportDistance at once is a teleport and gives no velocity. A later step of the same frame
// keeps the estimate, and a frame of code that moved nothing sets it to rest.
void Physics::Impl::noteCodeMotion(BodyRec& r, bool moved) {
    // With time 10.02 and a delta of 0.02 the code ran at 10.00. If it last ran at 9.98 and the
    // object has moved 0.1 since, the velocity is 0.1 / 0.02 = 5 per second.
    double ranAt = double(engine.time()) - double(engine.deltaTime());
    Vec3 now = r.object->position();
    Vec3 step = now - r.syncedPosition;
    if (moved && glm::length(step) > kTeleportDistance)
        r.codeVelocity = Vec3(0.0f);  // put there, not moved there
    else if (moved && r.codeSeenAt >= 0 && ranAt > r.codeSeenAt)
        r.codeVelocity = step / float(ranAt - r.codeSeenAt);
    else if (!moved && ranAt > r.codeSeenAt)
        r.codeVelocity = Vec3(0.0f);
    if (ranAt > r.codeSeenAt || r.codeSeenAt < 0) r.codeSeenAt = ranAt;
    if (moved) r.syncedPosition = now;
}

void Physics::Impl::preStep() {
    bool companions = false;
    for (BodyRec* r : live) {
        if (r->main) {
            companions = true;
            continue;
        }
        std::uint32_t v = chainVersion(r->object);
        // Must run before `seenVersion` is updated, as the difference is what tells it that code
        // moved the object. Static bodies have no use for a velocity.
        if (r->motion != Motion::Static) noteCodeMotion(*r, v != r->seenVersion);
        if (v != r->seenVersion) {
            r->seenVersion = v;
            teleport(*r);
        }
        if (r->hasChildParts)
            for (ColliderRec* p : r->parts)
                if (p && chainVersion(&p->object(), r->object) != p->seenVersion) {
                    markDirty(*r);
                    break;
                }
        // Saved now because the solver changes the velocity when it resolves contacts.
        if (r->motion != Motion::Static) r->velocityBefore = toVec(r->bt->getLinearVelocity());
    }
    // After the loop, because a build takes bodies out of `live` and puts them back, which
    // reorders it.
    if (!dirty_.empty()) flush();
    if (!companions) return;
    // Last, when every body has its final place for this step.
    for (BodyRec* r : live)
        if (r->main) r->bt->setWorldTransform(r->main->bt->getWorldTransform());
}

void Physics::Impl::postStep() {
    for (BodyRec* r : live) {
        if (r->motion != Motion::Dynamic || r->main) continue;
        bool active = r->bt->isActive();
        // A body that has just fallen asleep passes once more, so its final resting place reaches
        // the object; after that it costs nothing.
        if (!active && !r->wasActive) continue;
        r->wasActive = active;
        const btTransform& t = r->bt->getWorldTransform();
        Object& o = *r->object;
        o.setPosition(toVec(t.getOrigin()));
        o.setRotation(toQuat(t.getRotation()));
        // Writing the transform raises the object's version. Without reading it again, the next
        // preStep would take the engine's own write for a move by code and teleport the body.
        r->seenVersion = chainVersion(&o);
        r->syncedPosition = o.position();
    }
}

void Physics::Impl::step(float dt) {
    flush();
    // Characters and vehicles drive their bodies from input.
    controllerScratch_.clear();
    // Works on a copy, so that a controller added or removed during a fixedStep does not disturb
    // the loop. Characters fill the front and vehicles the rest, and characterCount decides which
    // cast is right.
    controllerScratch_.insert(controllerScratch_.end(), characters_.begin(), characters_.end());
    std::size_t characterCount = controllerScratch_.size();
    controllerScratch_.insert(controllerScratch_.end(), vehicles_.begin(), vehicles_.end());
    for (std::size_t i = 0; i < controllerScratch_.size(); ++i) {
        Component* c = controllerScratch_[i];
        if (!c->isActiveAndEnabled()) continue;
        if (i < characterCount) {
            auto* ch = static_cast<ThirdPersonCharacter*>(c);
            EngineInternals::guarded(engine, c, "step", [ch, dt] { ch->fixedStep(dt); });
        } else {
            auto* v = static_cast<RoadVehicle*>(c);
            EngineInternals::guarded(engine, c, "step", [v, dt] { v->fixedStep(dt); });
        }
    }
    // After the controllers, so that objects they move are picked up in this same step.
    preStep();
    // With 0 substeps Bullet makes one step of exactly dt and does no splitting or interpolation
    // of its own.
    world->stepSimulation(dt, 0);
    postStep();
    collectEntries();
    deliverEntries();
}

// --- queries ----------------------------------------------------------------------

bool Physics::Impl::raycast(Vec3 from, Vec3 dir, float maxDist, RayHit& hit, const Object* ignore,
                            const BodyRec* skip) {
    // Colliders added or changed since the last step must be in the world before the ray is cast.
    flush();
    float len = glm::length(dir);
    if (len <= 0 || maxDist <= 0) return false;
    // `dir` may have any length: (0, 0, 2) with maxDist 10 ends 10 units away, not 20.
    btVector3 f = toBt(from), t = toBt(from + dir / len * maxDist);
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        Callback(const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            auto* r = static_cast<const BodyRec*>(o->getUserPointer());
            if (!r || r->trigger || r->shapeless) return false;
            // Compares with the body's object, not with the child that carries the collider.
            if (ignore && r->object == ignore) return false;
            return !(skip && (r == skip || r->main == skip));
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& ray,
                                 bool normalInWorld) override {
            // For a compound, Bullet reports the child's index in the triangle field; a single
            // shape brings no such info and gives -1.
            childIndex = ray.m_localShapeInfo ? ray.m_localShapeInfo->m_triangleIndex : -1;
            return ClosestRayResultCallback::addSingleResult(ray, normalInWorld);
        }
        const Object* ignore = nullptr;
        const BodyRec* skip = nullptr;
        int childIndex = -1;
    } cb(f, t);
    cb.ignore = ignore;
    cb.skip = skip;
    world->rayTest(f, t, cb);
    if (!cb.hasHit()) return false;
    auto* r = static_cast<BodyRec*>(cb.m_collisionObject->getUserPointer());
    hit.object = ObjectRef(r->object);
    ColliderRec* part = partAt(*r, cb.childIndex);
    hit.collider = ObjectRef(part ? &part->object() : r->object);
    hit.point = toVec(cb.m_hitPointWorld);
    hit.normal = glm::normalize(toVec(cb.m_hitNormalWorld));
    // The fraction runs along the full ray: 0.25 of a maxDist of 10 is a distance of 2.5.
    hit.distance = cb.m_closestHitFraction * maxDist;
    return true;
}

ColliderRec* Physics::Impl::partAt(const BodyRec& r, int index) const {
    if (r.parts.empty()) return nullptr;
    // The index fits because buildShape adds the compound's children in the order of `parts`. A
    // single shape has no index and falls to the first part. The result can be null where unassign
    // emptied a slot.
    if (index >= 0 && index < static_cast<int>(r.parts.size())) return r.parts[index];
    return r.parts.front();
}

// --- layers -----------------------------------------------------------------------

int Physics::Impl::layerIndex(std::string_view name) {
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < layerNames_.size(); ++i)
        if (layerNames_[i] == name) return static_cast<int>(i);
    // The limit comes from the ignore table, which keeps one bit per layer in a 32-bit row. Names
    // get their index on first use and keep it.
    if (layerNames_.size() >= 32) {
        engine.log().engine("physics: too many layers, '" + std::string(name) +
                            "' collides as \"Default\"");
        return 0;
    }
    layerNames_.emplace_back(name);
    return static_cast<int>(layerNames_.size() - 1);
}

void Physics::Impl::setIgnore(int a, int b, bool on) {
    // An unchanged pair returns early, because refreshPairs takes every body out of the world and
    // back.
    if (a < 0 || b < 0 || ignores(a, b) == on) return;
    if (on) {
        // Written in both rows, so the order of the layers does not matter: for layers 1 and 3,
        // row 1 gains 8 and row 3 gains 2.
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
    refreshPairs();
}

void Physics::Impl::clearIgnores() {
    bool any = false;
    for (auto& m : ignore_) {
        any = any || m != 0;
        m = 0;
    }
    if (any) refreshPairs();
}

void Physics::Impl::refreshPairs() {
    for (BodyRec* r : live) {
        // Bullet filters a pair when it is first found, not again later, so a changed rule needs
        // the bodies to enter anew. This talks to the world directly because addToWorld and
        // removeFromWorld would reorder `live` during the loop and reset the code velocities.
        world->removeRigidBody(r->bt.get());
        world->addRigidBody(r->bt.get(), pairGroupOf(*r), pairMaskOf(*r));
    }
}

bool Physics::Impl::pairAllowed(const BodyRec& a, const BodyRec& b) const {
    // A body and its companions count as one here, so a body does not set off its own triggers.
    const BodyRec* ma = a.main ? a.main : &a;
    const BodyRec* mb = b.main ? b.main : &b;
    return ma != mb && kindsMayPair(a, b);
}

bool Physics::Impl::kindsMayPair(const BodyRec& a, const BodyRec& b) const {
    if (a.shapeless || b.shapeless) return false;
    if (a.trigger && b.trigger) return false;
    if (ignores(a.layer, b.layer)) return false;
    return motionsMayPair(a.motion, a.trigger, b.motion, b.trigger);
}

// A sweep turns a body away before it casts at it when their bits, the
// world's filter or their contact response say they never meet (Bullet's
// "closest, not me" callback). Which bodies some sweeper of this phase
// could still meet depends only on the sweepers' kinds, so those are
// gathered first: every moving dynamic body Bullet may sweep, one of each
// kind of bits, layer, motion and trigger.
void Physics::Impl::openSweeps() {
    auto& tree = static_cast<SweepBroadphase&>(*broadphase);
    // When switched off, nothing is gathered and the broadphase is not told to narrow its sweeps.
    if (!shortSweeps) return;
    std::vector<SweeperKind>& kinds = sweeperKinds_;
    kinds.clear();
    const auto& moving = static_cast<DynamicsWorld&>(*world).movingBodies();
    for (int i = 0; i < moving.size(); ++i) {
        const btRigidBody* b = moving[i];
        const btBroadphaseProxy* p = b->getBroadphaseHandle();
        if (!p || b->isStaticOrKinematicObject() || b->getCcdSquareMotionThreshold() == 0) continue;
        auto* rec = static_cast<const BodyRec*>(b->getUserPointer());
        bool known = false;
        // The first body of a kind stands for the rest: the test below reads only bits, layer,
        // motion, trigger and shapelessness, so others alike in these would get the same answer.
        for (const SweeperKind& k : kinds)
            if (k.group == p->m_collisionFilterGroup && k.mask == p->m_collisionFilterMask &&
                (k.rec == rec ||
                 (k.rec && rec && k.rec->layer == rec->layer && k.rec->motion == rec->motion &&
                  k.rec->trigger == rec->trigger && k.rec->shapeless == rec->shapeless))) {
                known = true;
                break;
            }
        if (!known) kinds.push_back({p->m_collisionFilterGroup, p->m_collisionFilterMask, rec});
    }
    // `kinds` is captured by reference, which works because it is a member that outlives this
    // call. With no sweepers gathered, every proxy is turned away.
    tree.openSweeps([this, &kinds](const btBroadphaseProxy& p) {
        auto* o = static_cast<const btCollisionObject*>(p.m_clientObject);
        if (!o->hasContactResponse()) return false;
        auto* rec = static_cast<const BodyRec*>(o->getUserPointer());
        for (const SweeperKind& k : kinds) {
            if ((p.m_collisionFilterGroup & k.mask) == 0 ||
                (k.group & p.m_collisionFilterMask) == 0)
                continue;
            // Asks kindsMayPair, not pairAllowed: a body tested against itself as the sample would
            // be refused, although another body of the same kind could still hit it. When a record
            // is missing the proxy is kept.
            if (!rec || !k.rec || kindsMayPair(*rec, *k.rec)) return true;
        }
        return false;
    });
}

// --- collider links -----------------------------------------------------------------

ColliderLink::~ColliderLink() {
    detach();
}

void ColliderLink::attach(Component& collider, ColliderKind kind) {
    physicsOf(collider.engine()).addCollider(*this, collider, kind);
}

void ColliderLink::detach() {
    // `rec` is null when nothing was attached, after a detach, or once the physics has been
    // destroyed, so the destructor can call this in each case.
    if (rec && engine) physicsOf(*engine).removeCollider(*this);
}

void ColliderLink::refresh() {
    if (rec && engine) physicsOf(*engine).colliderChanged(*this);
}

}  // namespace tv
