// Contact and trigger entries: after each step, the pairs of collision
// objects that touch are compared with those of the last step; each new
// pair is delivered once, to both sides.
#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace tv {

namespace {

// Manifold points farther apart than this do not count as touching (Bullet
// keeps points a little beyond contact, and swept bodies get points ahead).
constexpr float kTouchDistance = 0.02f;

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

const std::string kUntagged = "Untagged";

}  // namespace

void Physics::Impl::collectEntries() {
    touches_.clear();
    int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        int best = -1;
        float nearest = kTouchDistance;
        for (int j = 0; j < points; ++j) {
            float d = m->getContactPoint(j).getDistance();
            if (d <= nearest) {
                nearest = d;
                best = j;
            }
        }
        if (best < 0) continue;
        auto* a = static_cast<BodyRec*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<BodyRec*>(m->getBody1()->getUserPointer());
        if (!a || !b) continue;
        const btManifoldPoint& p = m->getContactPoint(best);
        Vec3 point = (toVec(p.getPositionWorldOnA()) + toVec(p.getPositionWorldOnB())) * 0.5f;
        touches_.push_back({pairKey(a->serial, b->serial), a, b, p.m_index0, p.m_index1, point});
    }
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& x, const Touch& y) { return x.key < y.key; });
    now_.clear();
    contacts_.clear();
    triggers_.clear();
    for (const Touch& t : touches_) {
        if (!now_.empty() && now_.back() == t.key) continue;  // one pair, several manifolds
        now_.push_back(t.key);
        if (std::binary_search(before_.begin(), before_.end(), t.key)) continue;
        ColliderRec* pa = partAt(*t.a, t.indexA);
        ColliderRec* pb = partAt(*t.b, t.indexB);
        ContactEntry e{t.a,    t.b, t.a->serial,         t.b->serial,
                       pa,     pb,  pa ? pa->serial : 0, pb ? pb->serial : 0,
                       t.point};
        (t.a->trigger || t.b->trigger ? triggers_ : contacts_).push_back(e);
    }
    before_.swap(now_);
}

void Physics::Impl::deliverEntries() {
    for (const ContactEntry& e : contacts_) {
        deliverSide(e, true, false);
        deliverSide(e, false, false);
    }
    for (const ContactEntry& e : triggers_) {
        deliverSide(e, true, true);
        deliverSide(e, false, true);
    }
    contacts_.clear();
    triggers_.clear();
}

void Physics::Impl::deliverSide(const ContactEntry& e, bool sideA, bool trigger) {
    BodyRec* self = sideA ? e.a : e.b;
    BodyRec* other = sideA ? e.b : e.a;
    std::uint32_t selfSerial = sideA ? e.serialA : e.serialB;
    std::uint32_t otherSerial = sideA ? e.serialB : e.serialA;
    ColliderRec* selfPart = sideA ? e.partA : e.partB;
    ColliderRec* otherPart = sideA ? e.partB : e.partA;
    std::uint32_t selfPartSerial = sideA ? e.partSerialA : e.partSerialB;
    std::uint32_t otherPartSerial = sideA ? e.partSerialB : e.partSerialA;
    if (!recAlive(self, selfSerial) || !recAlive(other, otherSerial)) return;

    // Who hears of it: the body's object, and the touching collider's own
    // object if that is a child.
    Object* receivers[2] = {self->object, nullptr};
    if (selfPart && selfPart->serial == selfPartSerial && &selfPart->object() != self->object)
        receivers[1] = &selfPart->object();
    // What they hear: the other body's object, then the other collider's
    // object if it carries a tag of its own.
    Object* about[2] = {other->object, nullptr};
    if (otherPart && otherPart->serial == otherPartSerial) {
        Object& po = otherPart->object();
        if (&po != other->object && po.tag() != kUntagged && po.tag() != other->object->tag())
            about[1] = &po;
    }
    Handle receiverHandles[2] = {receivers[0]->handle(),
                                 receivers[1] ? receivers[1]->handle() : Handle{}};
    Handle aboutHandles[2] = {about[0]->handle(), about[1] ? about[1]->handle() : Handle{}};
    Vec3 relative = other->velocityBefore - self->velocityBefore;

    // One small context, so the guarded call needs no allocation.
    struct Call {
        Component* c;
        const Collision* collision;
        const TriggerHit* hit;
    } call{};
    auto run = [&call] {
        if (call.hit)
            call.c->onTriggerEnter(*call.hit);
        else
            call.c->onCollisionEnter(*call.collision);
    };

    for (int r = 0; r < 2; ++r) {
        if (!receivers[r]) continue;
        for (int a = 0; a < 2; ++a) {
            if (!about[a]) continue;
            Collision collision;
            TriggerHit hit;
            call.collision = nullptr;
            call.hit = nullptr;
            bool made = false;
            for (std::size_t k = 0;; ++k) {
                // Still there? A handler may have destroyed or hidden either side.
                if (!recAlive(self, selfSerial) || !recAlive(other, otherSerial)) return;
                Object* receiver = engine.resolve(receiverHandles[r]);
                Object* subject = engine.resolve(aboutHandles[a]);
                if (!receiver || !receiver->activeInHierarchy() || receiver->isDestroyed()) break;
                if (!subject || subject->isDestroyed()) break;
                if (k >= receiver->components().size()) break;
                Component* c = receiver->components()[k].get();
                if (!c->isActiveAndEnabled()) continue;
                if (!made) {
                    made = true;
                    if (trigger) {
                        hit.other = ObjectRef(subject);
                        hit.otherTag = subject->tag();
                        call.hit = &hit;
                    } else {
                        collision.other = ObjectRef(subject);
                        collision.otherTag = subject->tag();
                        collision.point = e.point;
                        collision.relativeVelocity = relative;
                        call.collision = &collision;
                    }
                }
                call.c = c;
                EngineInternals::guarded(engine, c, trigger ? "onTriggerEnter" : "onCollisionEnter",
                                         run);
            }
        }
    }
}

}  // namespace tv
