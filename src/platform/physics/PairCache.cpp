#include "platform/physics/PairCache.h"

#include <algorithm>

namespace tv {

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
    if (pair && getNumOverlappingPairs() > before) {
        partners_[a].push_back(b);
        partners_[b].push_back(a);
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b,
                                       btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* info = btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
    if (getNumOverlappingPairs() < before) {
        auto drop = [&](btBroadphaseProxy* from, btBroadphaseProxy* partner) {
            auto it = partners_.find(from);
            if (it == partners_.end()) return;
            std::vector<btBroadphaseProxy*>& list = it->second;
            auto at = std::find(list.begin(), list.end(), partner);
            if (at == list.end()) return;
            *at = list.back();
            list.pop_back();
            if (list.empty()) partners_.erase(it);
        };
        drop(a, b);
        drop(b, a);
    }
    return info;
}

const std::vector<btBroadphaseProxy*>& PairCache::partnersOf(btBroadphaseProxy* proxy) const {
    static const std::vector<btBroadphaseProxy*> none;
    auto it = partners_.find(proxy);
    return it == partners_.end() ? none : it->second;
}

std::vector<btBroadphasePair*> PairCache::pairsInOrder(btBroadphaseProxy* proxy) {
    std::vector<btBroadphasePair*> pairs;
    for (btBroadphaseProxy* partner : partnersOf(proxy))
        if (btBroadphasePair* p = findPair(proxy, partner)) pairs.push_back(p);
    std::sort(pairs.begin(), pairs.end());  // pointers into one array: its order
    return pairs;
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    for (btBroadphasePair* pair : pairsInOrder(proxy)) cleanOverlappingPair(*pair, dispatcher);
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                      btDispatcher* dispatcher) {
    // Bullet's walk removes the pair at the lowest place first and moves the
    // last pair into the hole, which may be another of this proxy's: so the
    // lowest placed of its pairs goes first, again and again.
    while (true) {
        btBroadphasePair* first = nullptr;
        for (btBroadphaseProxy* partner : partnersOf(proxy))
            if (btBroadphasePair* p = findPair(proxy, partner); p && (!first || p < first))
                first = p;  // pointers into one array: its order
        if (!first) break;
        removeOverlappingPair(first->m_pProxy0, first->m_pProxy1, dispatcher);
    }
    partners_.erase(proxy);
}

}  // namespace tv
