// tv::Physics, the engine's face of the physics world, and the registration
// of the physics components.
#include "platform/physics/Physics.h"

#include "platform/content/Schema.h"
#include "platform/core/PlatformComponents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/RoadVehicle.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SteeringWheel.h"
#include "platform/physics/ThirdPersonCharacter.h"

namespace tv {

// Impl is only declared in the header, so both constructor and destructor are defined here, where
// PhysicsWorld.h completes it; unique_ptr could not delete it otherwise.
Physics::Physics(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
Physics::~Physics() = default;

void Physics::step(float dt) {
    impl_->step(dt);
}

bool Physics::raycast(Vec3 from, Vec3 dir, float maxDist, RayHit& hit, const Object* ignore) {
    return impl_->raycast(from, dir, maxDist, hit, ignore);
}

// Bullet's world holds the only value read here, so this returns whatever setGravity last stored.
Vec3 Physics::gravity() const {
    return toVec(impl_->world->getGravity());
}

void Physics::setGravity(Vec3 g) {
    impl_->world->setGravity(toBt(g));
    // Bodies take the world's gravity when they enter it; update those in it.
    for (BodyRec* r : impl_->live) {
        btRigidBody& b = *r->bt;
        // Static and kinematic bodies are not pulled, and a body flagged BT_DISABLE_WORLD_GRAVITY
        // keeps the gravity it was given.
        if (r->motion == Motion::Dynamic && !(b.getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
            b.setGravity(toBt(g));
            // A sleeping body is not integrated, so without waking it a body at rest would ignore
            // the new direction until something touched it.
            b.activate(true);
        }
    }
}

int Physics::layer(std::string_view name) {
    return impl_->layerIndex(name);
}

void Physics::setIgnore(std::string_view a, std::string_view b, bool ignore) {
    impl_->setIgnore(impl_->layerIndex(a), impl_->layerIndex(b), ignore);
}

bool Physics::ignores(std::string_view a, std::string_view b) {
    // Looking up a name claims an index for it if it is new, so even this query can use up one of
    // the 32 layers.
    return impl_->ignores(impl_->layerIndex(a), impl_->layerIndex(b));
}

void Physics::clearIgnores() {
    impl_->clearIgnores();
}

int Physics::bodyCount() {
    // Lets waiting bodies enter first, so one enabled since the last step is counted; the call
    // therefore changes the world.
    impl_->flush();
    return static_cast<int>(impl_->live.size());
}

void registerPhysicsComponents(Registry& r) {
    r.add<RigidBody>("RigidBody");
    // BoxCollider and CapsuleCollider are aliases of the Collider template, separate types with
    // their own schemas, so each is registered under its own name.
    r.add<BoxCollider>("BoxCollider");
    r.add<SphereCollider>("SphereCollider");
    r.add<CapsuleCollider>("CapsuleCollider");
    r.add<PlaneCollider>("PlaneCollider");
    r.add<PhysicsSettings>("PhysicsSettings");
    r.add<ThirdPersonCharacter>("ThirdPersonCharacter");
    r.add<RoadVehicle>("RoadVehicle");
    r.add<SteeringWheel>("SteeringWheel");
}

}  // namespace tv
