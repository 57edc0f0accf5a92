// Bullet's tree broadphase, with a shorter walk for the swept bodies' casts.
//
// Each step Bullet sweeps every fast dynamic body twice (its predictive
// contact, then its clamped motion), and each sweep walks both of the
// broadphase's trees, testing each branch's box against the cast. Most
// leaves such a walk reaches are bodies the sweeper turns away at once (the
// other bullets of a volley, triggers), and the trees, built for finding
// pairs, group those with the rest.
//
// While the sweeps are open (between openSweeps and closeSweeps, inside
// one phase of Bullet's step, when the trees do not change) a cast walks a
// tree of its own instead, made at openSweeps over the leaves that
// `useful` keeps, and hands each leaf it meets to the cast in the order
// Bullet's walk would (both trees, each second child first). A branch's
// box in Bullet's trees holds its children's, so Bullet's walk reaches
// exactly the leaves whose own box passes the cast's test: the same leaves
// with the same test, in the same order, only leaves that every sweeper
// would refuse left out. Rays and sweeps outside that window walk
// Bullet's trees as they are.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <vector>

namespace tv {

class SweepBroadphase : public btDbvtBroadphase {
  public:
    using btDbvtBroadphase::btDbvtBroadphase;

    // `useful`: whether some sweeper of this phase may accept the proxy.
    void openSweeps(const std::function<bool(const btBroadphaseProxy&)>& useful);
    void closeSweeps() { open_ = false; }
    bool sweepsOpen() const { return open_; }
    // Leaves the sweeps' tree holds, for tests.
    int keptLeaves() const { return static_cast<int>(leaves_.size()); }

    void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                 btBroadphaseRayCallback& callback, const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;

  private:
    struct Leaf {
        btVector3 mins, maxs;
        btBroadphaseProxy* proxy;
    };
    // A node of the sweeps' tree, in depth-first order: a box over the
    // leaves first to first + count (of `order_`), and where the walk goes
    // on once its branch is done.
    struct Node {
        btVector3 mins, maxs;
        int first, count;
        bool bucket;  // its leaves are tested one by one
        int skip;
    };
    void collect(const btDbvtNode* node,
                 const std::function<bool(const btBroadphaseProxy&)>& useful);
    void build(int first, int count);

    std::vector<Leaf> leaves_;  // in the order Bullet's walk reaches them
    std::vector<int> order_;    // leaves_ by place in the sweeps' tree
    std::vector<Node> nodes_;
    std::vector<int> met_;  // a cast's leaves, by their place in Bullet's walk
    bool open_ = false;
};

}  // namespace tv
