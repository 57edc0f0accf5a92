// Bullet's dynamics world, with bodies taken out by their place in its list of
// moving bodies instead of by a search through it: with hundreds of bullets
// and explosions coming and going every step the search grew with the
// square of the bodies. The place is kept in the body's second user index
// (-1: not in the list). The body at the end takes the freed place, exactly
// as Bullet's own removal does, so the list keeps the same order and the
// world steps as it did.
//
// Around the two phases of its step that sweep fast bodies (the predictive
// contacts and the clamped motion) it calls `openSweeps` and `closeSweeps`,
// so the broadphase can prepare its walks for that phase's casts.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>

namespace tv {

class DynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addRigidBody(btRigidBody* body) override {
        int before = m_nonStaticRigidBodies.size();
        btDiscreteDynamicsWorld::addRigidBody(body);
        noteAdded(body, before);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        int before = m_nonStaticRigidBodies.size();
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
        noteAdded(body, before);
    }
    void removeRigidBody(btRigidBody* body) override {
        int at = body->getUserIndex2();
        int n = m_nonStaticRigidBodies.size();
        if (at >= 0 && at < n && m_nonStaticRigidBodies[at] == body) {
            btRigidBody* last = m_nonStaticRigidBodies[n - 1];
            m_nonStaticRigidBodies.swap(at, n - 1);
            m_nonStaticRigidBodies.pop_back();
            if (last != body) last->setUserIndex2(at);
        } else {
            m_nonStaticRigidBodies.remove(body);
        }
        body->setUserIndex2(-1);
        btCollisionWorld::removeCollisionObject(body);
    }

    // The bodies Bullet may sweep: the moving ones, in its own list.
    const btAlignedObjectArray<btRigidBody*>& movingBodies() const {
        return m_nonStaticRigidBodies;
    }

    std::function<void()> openSweeps;
    std::function<void()> closeSweeps;

    void createPredictiveContacts(btScalar timeStep) override {
        if (openSweeps) openSweeps();
        btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
        if (closeSweeps) closeSweeps();
    }

  protected:
    void integrateTransforms(btScalar timeStep) override {
        if (openSweeps) openSweeps();
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        if (closeSweeps) closeSweeps();
    }

  private:
    void noteAdded(btRigidBody* body, int before) {
        if (m_nonStaticRigidBodies.size() == before + 1 && m_nonStaticRigidBodies[before] == body)
            body->setUserIndex2(before);
    }
};

}  // namespace tv
