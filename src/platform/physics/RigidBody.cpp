/*
 * Passes a body component's life in the world, its velocities, forces and mode changes on to the
 * physics world's record of it. The velocity setters and addForce go through built(), which gives
 * null while the body is out of the world, so such calls do nothing then. The getters read the
 * record as it stands.
 */
#include "platform/physics/RigidBody.h"

#include "platform/content/Schema.h"
#include "platform/physics/PhysicsWorld.h"

namespace tv {

void RigidBody::describe(Schema<RigidBody>& s) {
    s.field("mass", &RigidBody::mass)
        .field("isKinematic", &RigidBody::isKinematic)
        .field("useGravity", &RigidBody::useGravity)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("freezeRotation", &RigidBody::freezeRotation)
        .field("layer", &RigidBody::layer)
        .field("continuous", &RigidBody::continuous);
}

RigidBody::~RigidBody() {
    if (rec_) physicsOf(engine()).removeBody(*this);
}

void RigidBody::onEnable() {
    physicsOf(engine()).addBody(*this);
}

void RigidBody::onDisable() {
    physicsOf(engine()).removeBody(*this);
}

Vec3 RigidBody::velocity() const {
    if (!rec_ || !rec_->bt) return Vec3(0.0f);
    // A kinematic body moves only as code moves it.
    if (rec_->motion == Motion::Kinematic) return rec_->codeVelocity;
    // A body that Bullet moves at 3 along x while code slides it at 2 the same way reports 5.
    return toVec(rec_->bt->getLinearVelocity()) + rec_->codeVelocity;
}

void RigidBody::setVelocity(Vec3 v) {
    if (btRigidBody* b = physicsOf(engine()).built(*this)) {
        b->setLinearVelocity(toBt(v));
        // Bullet does not move a sleeping body, so without the forced wake the new velocity would
        // have no effect yet.
        b->activate(true);
    }
}

Vec3 RigidBody::angularVelocity() const {
    return rec_ && rec_->bt ? toVec(rec_->bt->getAngularVelocity()) : Vec3(0.0f);
}

void RigidBody::setAngularVelocity(Vec3 v) {
    if (btRigidBody* b = physicsOf(engine()).built(*this)) {
        b->setAngularVelocity(toBt(v));
        b->activate(true);
    }
}

void RigidBody::setKinematic(bool kinematic) {
    isKinematic = kinematic;
    physicsOf(engine()).setKinematic(*this, kinematic);
}

void RigidBody::addForce(Vec3 force) {
    btRigidBody* b = physicsOf(engine()).built(*this);
    if (!b || isKinematic) return;
    b->applyCentralForce(toBt(force));
    b->activate(true);
}

void RigidBody::setUseGravity(bool on) {
    useGravity = on;
    BodyRec* r = rec_;
    // Only a built, clean, dynamic record is changed in place; otherwise just the field changes.
    if (!r || !r->bt || r->dirty || r->motion != Motion::Dynamic) return;
    btRigidBody& b = *r->bt;
    if (on) {
        // Bullet gives a body without this flag the world's gravity when it is added, so flag and
        // gravity must change together.
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(physicsOf(engine()).world->getGravity());
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    b.activate(true);
}

void RigidBody::refresh() {
    physicsOf(engine()).bodyChanged(*this);
}

}  // namespace tv
