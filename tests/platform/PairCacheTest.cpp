// The physics world's pair cache and dynamics world against Bullet's own:
// two worlds given the same bodies, the same removals and the same additions
// step alike to the bit, with the same pairs in the same order and the same
// moving bodies in the same order, and each proxy's partner list names
// exactly the pairs it is in.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/PairCache.h"

namespace {

class World {
  public:
    // Bullet's own cache and world, or the physics world's.
    explicit World(bool ours) {
        if (ours)
            cache_ = std::make_unique<tv::PairCache>();
        else
            cache_ = std::make_unique<btHashedOverlappingPairCache>();
        broadphase_ = std::make_unique<btDbvtBroadphase>(cache_.get());
        broadphase_->m_deferedcollide = true;
        if (ours)
            world_ = std::make_unique<tv::DynamicsWorld>(&dispatcher_, broadphase_.get(), &solver_,
                                                         &config_);
        else
            world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, broadphase_.get(),
                                                               &solver_, &config_);
        world_->setGravity(btVector3(0, -9.81f, 0));
        ground_ = add(std::make_unique<btBoxShape>(btVector3(20, 1, 20)), 0, {0, -1, 0});
    }
    ~World() {
        for (auto& b : bodies_) world_->removeRigidBody(b.get());
    }
    btRigidBody* add(std::unique_ptr<btCollisionShape> shape, float mass, btVector3 at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform.setOrigin(at);
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        world_->addRigidBody(bodies_.back().get());
        return bodies_.back().get();
    }
    void remove(std::size_t i) {
        world_->removeRigidBody(bodies_[i].get());
        bodies_.erase(bodies_.begin() + static_cast<long>(i));
    }
    void step() { world_->stepSimulation(0.02f, 0); }
    std::size_t size() const { return bodies_.size(); }

    // Each pair as the places of its two bodies, in the pair array's order.
    std::vector<std::pair<int, int>> pairs() const {
        std::vector<std::pair<int, int>> out;
        const btBroadphasePairArray& all = cache_->getOverlappingPairArray();
        for (int i = 0; i < all.size(); ++i)
            out.emplace_back(placeOf(all[i].m_pProxy0), placeOf(all[i].m_pProxy1));
        return out;
    }
    // Every body's transform, as bytes.
    std::vector<unsigned char> state() const {
        std::vector<unsigned char> out;
        for (auto& b : bodies_) {
            const btTransform& t = b->getWorldTransform();
            const auto* p = reinterpret_cast<const unsigned char*>(&t);
            out.insert(out.end(), p, p + sizeof(btTransform));
        }
        return out;
    }
    // The moving bodies as the world steps them: their places, in its order.
    std::vector<int> moving() const {
        std::vector<int> out;
        const auto& all = world_->getNonStaticRigidBodies();
        for (int i = 0; i < all.size(); ++i) out.push_back(placeOf(all[i]->getBroadphaseHandle()));
        return out;
    }
    // Whether each moving body keeps its place in the world's list (its
    // second user index), so that its removal takes no search.
    bool placesKept() const {
        const auto& all = world_->getNonStaticRigidBodies();
        for (int i = 0; i < all.size(); ++i)
            if (all[i]->getUserIndex2() != i) return false;
        return true;
    }
    int manifolds() const { return dispatcher_.getNumManifolds(); }
    btOverlappingPairCache& cache() { return *cache_; }
    std::vector<btBroadphaseProxy*> proxies() const {
        std::vector<btBroadphaseProxy*> out;
        for (auto& b : bodies_) out.push_back(b->getBroadphaseHandle());
        return out;
    }

  private:
    int placeOf(const btBroadphaseProxy* p) const {
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            if (bodies_[i]->getBroadphaseHandle() == p) return static_cast<int>(i);
        // A proxy that belongs to no current body gives -1.
        return -1;
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btOverlappingPairCache> cache_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    btRigidBody* ground_ = nullptr;
};

// A pile: spheres and boxes dropped close together, so that most touch
// several others.
void fill(World& w, int n, float height) {
    for (int i = 0; i < n; ++i) {
        // Neighbours in a row are 0.9 apart while a sphere is 1 across, so the bounds overlap from
        // the start. Body 5, for example, is a sphere at x 0.9, y height + 0.9, z 1.6.
        btVector3 at(static_cast<float>(i % 4) * 0.9f, height + static_cast<float>(i / 4) * 0.9f,
                     static_cast<float>(i % 3) * 0.8f);
        if (i % 2)
            w.add(std::make_unique<btSphereShape>(0.5f), 1, at);
        else
            w.add(std::make_unique<btBoxShape>(btVector3(0.45f, 0.45f, 0.45f)), 1, at);
    }
}

}  // namespace

TEST(PairCache, StepsExactlyAsBulletsOwnThroughRemovalsAndAdditions) {
    World stock(false);
    World ours(true);
    for (World* w : {&stock, &ours}) fill(*w, 40, 1);
    for (int s = 0; s < 240; ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        if (s > 30 && s % 7 == 0)
            for (World* w : {&stock, &ours})
                w->remove(1 + static_cast<std::size_t>(s * 13) % (w->size() - 1));
        if (s > 30 && s % 11 == 0)
            for (World* w : {&stock, &ours}) fill(*w, 3, 6);
        for (World* w : {&stock, &ours}) w->step();
        ASSERT_EQ(ours.pairs(), stock.pairs());
        ASSERT_EQ(ours.manifolds(), stock.manifolds());
        ASSERT_EQ(ours.moving(), stock.moving());
        ASSERT_TRUE(ours.state() == stock.state());
        ASSERT_TRUE(ours.placesKept());
    }
    EXPECT_GT(stock.pairs().size(), 40u);  // the pile did touch

    // Every pair is on both of its proxies' lists, and nothing else is.
    auto& cache = static_cast<tv::PairCache&>(ours.cache());
    std::set<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> listed, paired;
    for (btBroadphaseProxy* p : ours.proxies())
        for (btBroadphaseProxy* q : cache.partnersOf(p)) listed.insert({p, q});
    const btBroadphasePairArray& all = cache.getOverlappingPairArray();
    for (int i = 0; i < all.size(); ++i) {
        paired.insert({all[i].m_pProxy0, all[i].m_pProxy1});
        paired.insert({all[i].m_pProxy1, all[i].m_pProxy0});
    }
    EXPECT_EQ(listed, paired);
}
