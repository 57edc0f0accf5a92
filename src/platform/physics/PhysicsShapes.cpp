// Bullet shapes from collider components, scaled by their objects' world
// scale; several colliders of one body make a compound in the body's frame.
#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/SphereCollider.h"

namespace tv {

namespace {

constexpr float kSmallest = 1e-3f;  // no shape is thinner than this

float minOf(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}
float maxOf(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

// The caller owns the result. `inner` receives the shape's smallest half thickness (a plain 1 for
// a plane), from which applyMotion() sets the sweep of fast bodies. Negative scales count by their
// size.
btCollisionShape* makeShape(const ColliderShape& s, Vec3 scale, float& inner) {
    Vec3 sc = glm::abs(scale);
    switch (s.kind) {
        case ColliderKind::Box: {
            Vec3 half = glm::max(glm::abs(s.size) * sc * 0.5f, Vec3(kSmallest));
            auto* box = new btBoxShape(toBt(half));
            // The margin shrinks with thin boxes: a smallest half extent of 0.1 gives 0.025, and
            // the full 0.04 is reached from 0.16 up.
            box->setMargin(std::min(0.04f, 0.25f * minOf(half)));
            inner = minOf(half);
            return box;
        }
        case ColliderKind::Sphere: {
            float r = std::max(std::abs(s.radius) * maxOf(sc), kSmallest);
            inner = r;
            return new btSphereShape(r);
        }
        case ColliderKind::Capsule: {
            float r = std::max(std::abs(s.radius) * std::max(sc.x, sc.z), kSmallest);
            float length = std::abs(s.height) * sc.y;
            inner = r;
            // Bullet counts the length between the cap centres: radius 0.5 and height 2 give 1. A
            // height under two radii gives 0, which is a ball.
            return new btCapsuleShape(r, std::max(0.0f, length - 2 * r));
        }
        case ColliderKind::Plane:
            inner = 1;
            return new btStaticPlaneShape(btVector3(0, 1, 0), 0);
    }
    inner = 1;
    return new btSphereShape(0.5f);
}

// Whether `part` stands exactly where `body` does: every object from it up
// to the body at its parent's origin, unturned unless the shape is a sphere.
bool atBodyOrigin(const Object& part, const Object& body, const ColliderShape& s) {
    if (s.center != Vec3(0.0f) || s.kind == ColliderKind::Plane) return false;
    for (const Object* o = &part; o != &body; o = o->parent()) {
        if (!o) return false;
        if (o->localPosition() != Vec3(0.0f)) return false;
        if (s.kind != ColliderKind::Sphere && o->localRotation() != Quat(1, 0, 0, 0)) return false;
    }
    return true;
}

}  // namespace

// The casts hold because addCollider() stores `kind` and `component` together. The result's layer
// points into the component, so it must not outlive it.
ColliderShape shapeOf(const ColliderRec& c) {
    switch (c.kind) {
        case ColliderKind::Box:
            return static_cast<const BoxCollider*>(c.component)->shape();
        case ColliderKind::Sphere:
            return static_cast<const SphereCollider*>(c.component)->shape();
        case ColliderKind::Capsule:
            return static_cast<const CapsuleCollider*>(c.component)->shape();
        case ColliderKind::Plane:
            return static_cast<const PlaneCollider*>(c.component)->shape();
    }
    return {};
}

btCollisionShape* Physics::Impl::buildShape(BodyRec& r) {
    auto keep = [&](btCollisionShape* s) {
        r.shapes.emplace_back(s);
        return s;
    };
    r.hasChildParts = false;
    if (r.parts.empty()) {
        r.innerRadius = 0.05f;
        return keep(new btSphereShape(0.05f));
    }
    ColliderRec& first = *r.parts.front();
    ColliderShape firstShape = shapeOf(first);
    // One collider at the body's own origin (on the body, or on a child
    // that stands there, like a bullet's tip) is the body's shape itself,
    // not a compound of one: Bullet sweeps only such convex shapes, so a fast
    // body keeps its continuous collision.
    if (r.parts.size() == 1 && atBodyOrigin(first.object(), *r.object, firstShape)) {
        first.built = &r;
        first.seenVersion = chainVersion(&first.object(), r.object);
        r.hasChildParts = &first.object() != r.object;
        return keep(makeShape(firstShape, first.object().lossyScale(), r.innerRadius));
    }
    auto* compound = new btCompoundShape(r.parts.size() > 8);
    keep(compound);
    btTransform toBody = worldTransformOf(*r.object).inverse();
    r.innerRadius = 1e30f;
    for (ColliderRec* p : r.parts) {
        ColliderShape s = shapeOf(*p);
        Object& po = p->object();
        Vec3 scale = po.lossyScale();
        float inner = 0;
        btCollisionShape* child = keep(makeShape(s, scale, inner));
        btTransform t = worldTransformOf(po);
        t.setOrigin(t.getOrigin() + t.getBasis() * toBt(s.center * scale));
        compound->addChildShape(toBody * t, child);
        r.innerRadius = std::min(r.innerRadius, inner);
        p->built = &r;
        p->seenVersion = chainVersion(&po, r.object);
        if (&po != r.object) r.hasChildParts = true;
    }
    return compound;
}

}  // namespace tv
