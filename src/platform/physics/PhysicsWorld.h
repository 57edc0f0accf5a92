// The physics world behind tv::Physics: the Bullet world and our records of
// what is in it. Only physics/ includes this header.
//
// Records. A BodyRec is one Bullet collision object. A RigidBody has a main
// record holding its solid colliders (or, if it has none, its triggers) and
// one companion record per layer of its trigger colliders, which follows
// the body. A collider with no RigidBody above it is a static record of its
// own. A ColliderRec links a collider component to the record whose shape
// holds it. Records live in pools and are never freed while the world
// lives: a serial number tells a live record from a reused one, so events
// and handles can check what they point at.
//
// Building is lazy: enabling a body or collider marks its record dirty, and
// dirty records are built before the next step, before a query, and when a
// body's velocity is touched. Removing is at once.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/Physics.h"

namespace tv {

class Component;
class Engine;
class Object;
class RigidBody;
class ThirdPersonCharacter;
class RoadVehicle;

enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

struct BodyRec;

struct ColliderRec {
    std::uint32_t serial = 0;  // 0 while unused
    ColliderLink* link = nullptr;
    Component* component = nullptr;
    ColliderKind kind = ColliderKind::Box;
    BodyRec* body = nullptr;        // the main record of its RigidBody, or its static record
    BodyRec* built = nullptr;       // the record whose shape holds it now
    std::uint32_t seenVersion = 0;  // transform versions from its object up to its body's
    Object& object() const;
};

struct BodyRec {
    std::uint32_t serial = 0;        // 0 while unused
    RigidBody* rigidBody = nullptr;  // set for a body's main record and companions
    Object* object = nullptr;        // whose place it takes
    BodyRec* main = nullptr;         // companions: their body's main record
    Motion motion = Motion::Static;  // companions: their body's
    bool trigger = false;
    bool shapeless = false;  // a body with no colliders: moves, meets nothing
    bool dirty = false;
    bool inWorld = false;
    bool hasChildParts = false;
    bool wasActive = false;  // awake after the last step
    int layer = 0;
    float innerRadius = 0;               // the smallest half-size of its shapes
    std::vector<ColliderRec*> attached;  // every collider that belongs here (main/static)
    std::vector<ColliderRec*> parts;     // as built: compound child i is parts[i]
    std::vector<BodyRec*> companions;
    std::unique_ptr<btRigidBody> bt;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btActionInterface> action;  // a vehicle driving this body
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::uint32_t seenVersion = 0;  // transform versions of its object and parents
    Vec3 builtScale{1.0f};
    Vec3 velocityBefore{0.0f};  // linear velocity at the start of the step
    // Motion given by code (moves between steps), as a velocity: the move
    // over the game time since the frame whose code last ran.
    Vec3 codeVelocity{0.0f};
    Vec3 syncedPosition{0.0f};  // where the body was after its last step or teleport
    double codeSeenAt = -1;     // game time of the frame whose moves were last looked at
    std::size_t liveIndex = 0;
};

// A new touching pair of this step.
struct ContactEntry {
    BodyRec* a;
    BodyRec* b;
    std::uint32_t serialA, serialB;
    ColliderRec* partA;
    ColliderRec* partB;
    std::uint32_t partSerialA, partSerialB;
    Vec3 point;
};

struct Physics::Impl {
    static constexpr float kTeleportDistance = 5;  // a longer move from code is a jump
    explicit Impl(Engine& engine);
    ~Impl();

    // --- components ------------------------------------------------------
    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void bodyChanged(RigidBody& body);  // fields changed from code: rebuild
    void setKinematic(RigidBody& body, bool kinematic);
    btRigidBody* built(RigidBody& body);  // nullptr while the body is not in the world
    void addCollider(ColliderLink& link, Component& collider, ColliderKind kind);
    void removeCollider(ColliderLink& link);
    void colliderChanged(ColliderLink& link);
    void addCharacter(ThirdPersonCharacter& c);
    void removeCharacter(ThirdPersonCharacter& c);
    void addVehicle(RoadVehicle& v);
    void removeVehicle(RoadVehicle& v);
    // The raycast vehicle driving `body`, made on first use; nullptr while
    // the body is not in the world.
    btRaycastVehicle* vehicleFor(RigidBody& body, const btRaycastVehicle::btVehicleTuning& tuning,
                                 bool& created);
    void dropVehicle(RigidBody& body);

    // --- the step ----------------------------------------------------------
    void step(float dt);
    void flush();  // build every dirty record
    bool raycast(Vec3 from, Vec3 dir, float maxDist, RayHit& hit, const Object* ignore,
                 const BodyRec* skip = nullptr);

    // --- layers ------------------------------------------------------------
    int layerIndex(std::string_view name);
    void setIgnore(int a, int b, bool ignore);
    bool ignores(int a, int b) const { return (ignore_[a] >> b) & 1u; }
    void clearIgnores();
    void refreshPairs();  // re-add every object so pairs are filtered anew
    bool pairAllowed(const BodyRec& a, const BodyRec& b) const;
    // pairAllowed without its rule on owners (two parts of one body never
    // pair): what the records' kinds and layers allow.
    bool kindsMayPair(const BodyRec& a, const BodyRec& b) const;

    // --- the sweeps of fast bodies -----------------------------------------
    // Before each phase of Bullet's step that sweeps fast bodies: the
    // broadphase's walks for that phase leave out every body no sweeper of
    // the phase could meet (SweepBroadphase). Off, they walk Bullet's trees.
    void openSweeps();
    bool shortSweeps = true;

    Engine& engine;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btOverlappingPairCache> pairs;  // the broadphase's; outlives it
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::vector<BodyRec*> live;  // records in the world

  private:
    BodyRec* newBody();
    void freeBody(BodyRec* r);
    ColliderRec* newCollider();
    BodyRec* ownerFor(ColliderRec& c) const;  // main record of the nearest body, or nullptr
    void assign(ColliderRec& c);
    void unassign(ColliderRec& c);
    void markDirty(BodyRec& r);
    void build(BodyRec& r);
    void realize(BodyRec& r);
    btCollisionShape* buildShape(BodyRec& r);  // PhysicsShapes.cpp
    void applyMotion(BodyRec& r);
    void addToWorld(BodyRec& r);
    void removeFromWorld(BodyRec& r);
    void destroyRecord(BodyRec& r);
    BodyRec* companionFor(BodyRec& main, int layer, std::vector<BodyRec*>& keep);
    ColliderRec* partAt(const BodyRec& r, int index) const;
    void teleport(BodyRec& r);
    void noteCodeMotion(BodyRec& r, bool moved);
    void preStep();
    void postStep();
    void collectEntries();
    void deliverEntries();
    void deliverSide(const ContactEntry& e, bool sideA, bool trigger);
    bool recAlive(const BodyRec* r, std::uint32_t serial) const;
    std::uint32_t nextSerial();

    std::vector<std::unique_ptr<BodyRec>> bodyPool_;
    std::vector<BodyRec*> freeBodies_;
    std::vector<std::unique_ptr<ColliderRec>> colliderPool_;
    std::vector<ColliderRec*> freeColliders_;
    std::vector<BodyRec*> dirty_;
    std::uint32_t serial_ = 0;

    std::vector<ThirdPersonCharacter*> characters_;
    std::vector<RoadVehicle*> vehicles_;
    std::vector<Component*> controllerScratch_;

    // Touching pairs: keys of this step and of the last, sorted.
    struct Touch {
        std::uint64_t key;
        BodyRec* a;
        BodyRec* b;
        int indexA, indexB;
        Vec3 point;
    };
    std::vector<Touch> touches_;
    std::vector<std::uint64_t> before_, now_;
    std::vector<ContactEntry> contacts_, triggers_;
    std::vector<BodyRec*> moved_;

    std::vector<std::string> layerNames_;
    std::uint32_t ignore_[32] = {};
    // One sweeper of each kind this phase (its proxy's bits and its record).
    struct SweeperKind {
        int group, mask;
        const BodyRec* rec;
    };
    std::vector<SweeperKind> sweeperKinds_;
    bool inStep_ = false;
};

// The shape a collider component describes now.
ColliderShape shapeOf(const ColliderRec& c);

// The transform versions of `o` and its parents up to (not including) `stop`.
std::uint32_t chainVersion(const Object* o, const Object* stop = nullptr);

// Bullet and glm.
inline btVector3 toBt(Vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vec3 toVec(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat toQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
btTransform worldTransformOf(const Object& o);

// The world of the engine's physics.
Physics::Impl& physicsOf(Engine& engine);

// Whether bodies of these motions may pair at all, whatever their layers:
// the part of Physics::Impl::pairAllowed that the broadphase can tell from
// a body's proxy alone.
bool motionsMayPair(Motion a, bool triggerA, Motion b, bool triggerB);

// A record's pair bits, put on its proxy as Bullet's collision filter group
// and mask: one bit for its motion and trigger, and the bits of those it
// may pair with (motionsMayPair). The world's filter turns a pair away on
// these before it reads the records. Bit 0 is in every mask and in no
// group, so Bullet's queries (rays and sweeps, of group 1) meet every body.
int pairGroupOf(const BodyRec& r);
int pairMaskOf(const BodyRec& r);

}  // namespace tv
