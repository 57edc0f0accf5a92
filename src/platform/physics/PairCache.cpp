/*
 * Adds a list of partners per proxy on top of Bullet's hashed pair cache and keeps the two in
 * step. Adding or removing a pair goes through the base class first, and the lists change only
 * when its pair count did. The calls that clean or remove all pairs of one proxy walk its list,
 * look each pair up in the base and go by its place in the pair array. Numbers of dropped lists
 * are reused.
 */
#include "platform/physics/PairCache.h"

#include <algorithm>

namespace tv {

namespace {
btCollisionObject& ownerOf(btBroadphaseProxy* proxy) {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}
}  // namespace

std::vector<btBroadphaseProxy*>* PairCache::findList(btBroadphaseProxy* proxy) {
    int at = ownerOf(proxy).getUserIndex3();
    return at >= 0 && at < static_cast<int>(lists_.size()) ? &lists_[at] : nullptr;
}

std::vector<btBroadphaseProxy*>& PairCache::listOf(btBroadphaseProxy* proxy) {
    if (auto* list = findList(proxy)) return *list;
    int at;
    // A freed number is taken first, so lists_ grows only to the largest count of proxies that had
    // lists at one time.
    if (!freeLists_.empty()) {
        at = freeLists_.back();
        freeLists_.pop_back();
    } else {
        at = static_cast<int>(lists_.size());
        lists_.emplace_back();
    }
    ownerOf(proxy).setUserIndex3(at);
    return lists_[at];
}

void PairCache::dropList(btBroadphaseProxy* proxy) {
    int at = ownerOf(proxy).getUserIndex3();
    if (at < 0 || at >= static_cast<int>(lists_.size())) return;
    lists_[at].clear();
    freeLists_.push_back(at);
    // Without this the object would go on sharing the list with whichever proxy is given the
    // number next.
    ownerOf(proxy).setUserIndex3(-1);
}

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
    // The base returns the old pair if the two are already paired, and null if the filter refuses
    // them; only a higher count means a new pair, so no partner is listed twice.
    if (pair && getNumOverlappingPairs() > before) {
        // Each list is fetched and used in one statement, because the second listOf() may grow
        // lists_ and move the first list.
        listOf(a).push_back(b);
        listOf(b).push_back(a);
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b,
                                       btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* info = btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
    if (getNumOverlappingPairs() < before) {
        auto drop = [&](btBroadphaseProxy* from, btBroadphaseProxy* partner) {
            std::vector<btBroadphaseProxy*>* list = findList(from);
            if (!list) return;
            auto at = std::find(list->begin(), list->end(), partner);
            if (at == list->end()) return;
            *at = list->back();
            list->pop_back();
        };
        drop(a, b);
        drop(b, a);
    }
    return info;
}

const std::vector<btBroadphaseProxy*>& PairCache::partnersOf(btBroadphaseProxy* proxy) const {
    static const std::vector<btBroadphaseProxy*> none;
    int at = ownerOf(proxy).getUserIndex3();
    return at >= 0 && at < static_cast<int>(lists_.size()) ? lists_[at] : none;
}

// The sort is needed because a removal fills the gap in a list with its last partner, so the lists
// keep no order.
std::vector<btBroadphasePair*> PairCache::pairsInOrder(btBroadphaseProxy* proxy) {
    std::vector<btBroadphasePair*> pairs;
    for (btBroadphaseProxy* partner : partnersOf(proxy))
        if (btBroadphasePair* p = findPair(proxy, partner)) pairs.push_back(p);
    std::sort(pairs.begin(), pairs.end());  // pointers into one array: its order
    return pairs;
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Cleaning leaves the pair array as it is, so pointers collected beforehand hold to the end.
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
    dropList(proxy);
}

}  // namespace tv
