// The world's overlapping pairs, as Bullet's hashed pair cache keeps them,
// and besides them each proxy's list of partners: taking a body out of the
// world then visits that body's pairs only, where Bullet's own cache walks
// every pair in the world once to clean them and once more to remove them.
// Pairs are cleaned and removed in the order Bullet's walk would take them,
// so the world steps exactly as it did. A proxy's list is found through its
// collision object's third user index, which the cache owns (-1: no list).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace tv {

class PairCache : public btHashedOverlappingPairCache {
  public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                               btDispatcher* dispatcher) override;

    // The proxies paired with `proxy` now.
    const std::vector<btBroadphaseProxy*>& partnersOf(btBroadphaseProxy* proxy) const;

  private:
    // The pairs of `proxy`, by their place in the pair array, lowest first.
    std::vector<btBroadphasePair*> pairsInOrder(btBroadphaseProxy* proxy);

    std::vector<btBroadphaseProxy*>& listOf(btBroadphaseProxy* proxy);
    std::vector<btBroadphaseProxy*>* findList(btBroadphaseProxy* proxy);
    void dropList(btBroadphaseProxy* proxy);

    std::vector<std::vector<btBroadphaseProxy*>> lists_;
    std::vector<int> freeLists_;
};

}  // namespace tv
