/*
 * Answers swept-box queries from a small tree built over a filtered copy of Bullet's leaves.
 * openSweeps collects the leaves, then build arranges them into nodes; rayTest walks those nodes
 * while the sweeps are open and otherwise hands over to Bullet. The boxes are copies, so they hold
 * only as long as Bullet's trees stay unchanged. Casts share the scratch list met_, so they must
 * not overlap.
 */
#include "platform/physics/SweepBroadphase.h"

#include <algorithm>

namespace tv {

namespace {

constexpr int kBucket = 4;  // leaves a node of the sweeps' tree tests one by one

// The cast's test of a box, as Bullet's walk makes it: the box grown by the
// swept shape's, met by the cast's ray within its length.
bool castMeets(const btVector3& mins, const btVector3& maxs, const btVector3& rayFrom,
               const btBroadphaseRayCallback& callback, const btVector3& aabbMin,
               const btVector3& aabbMax) {
    // Growing the box by the shape lets the shape be cast as a point: on one axis, a box from 2 to
    // 4 and a shape from -1 to 1 make a target from 1 to 5.
    btVector3 bounds[2] = {mins - aabbMax, maxs - aabbMin};
    btScalar tmin = 1;
    return btRayAabb2(rayFrom, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0,
                      callback.m_lambda_max);
}

}  // namespace

void SweepBroadphase::openSweeps(const std::function<bool(const btBroadphaseProxy&)>& useful) {
    leaves_.clear();
    for (int s = 0; s < 2; ++s)
        if (m_sets[s].m_root) collect(m_sets[s].m_root, useful);
    order_.resize(leaves_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
    nodes_.clear();
    if (!leaves_.empty()) build(0, static_cast<int>(leaves_.size()));
    open_ = true;
}

// The leaves in the order Bullet's stack walk takes them: a branch's second
// child before its first.
void SweepBroadphase::collect(const btDbvtNode* node,
                              const std::function<bool(const btBroadphaseProxy&)>& useful) {
    if (node->isinternal()) {
        collect(node->childs[1], useful);
        collect(node->childs[0], useful);
        return;
    }
    auto* proxy = static_cast<btBroadphaseProxy*>(node->data);
    if (useful(*proxy)) leaves_.push_back({node->volume.Mins(), node->volume.Maxs(), proxy});
}

// Splits the leaves at the middle of their longest spread, top down.
void SweepBroadphase::build(int first, int count) {
    const std::size_t at = nodes_.size();
    nodes_.push_back({});
    btVector3 mins = leaves_[static_cast<std::size_t>(order_[first])].mins;
    btVector3 maxs = leaves_[static_cast<std::size_t>(order_[first])].maxs;
    // lo and hi bound the leaves' centres rather than their boxes, so a single huge box does not
    // decide the split axis.
    btVector3 lo = (mins + maxs) * 0.5f, hi = lo;
    for (int i = first + 1; i < first + count; ++i) {
        const Leaf& l = leaves_[static_cast<std::size_t>(order_[i])];
        mins.setMin(l.mins);
        maxs.setMax(l.maxs);
        btVector3 c = (l.mins + l.maxs) * 0.5f;
        lo.setMin(c);
        hi.setMax(c);
    }
    const bool bucket = count <= kBucket;
    if (!bucket) {
        const int axis = (hi - lo).maxAxis();
        auto begin = order_.begin() + first;
        // The sum mins + maxs is twice the centre, which is enough for comparing. Splitting by
        // count rather than by position leaves neither half empty, so the recursion ends even when
        // all centres coincide.
        std::nth_element(begin, begin + count / 2, begin + count, [&](int a, int b) {
            const Leaf& la = leaves_[static_cast<std::size_t>(a)];
            const Leaf& lb = leaves_[static_cast<std::size_t>(b)];
            return la.mins[axis] + la.maxs[axis] < lb.mins[axis] + lb.maxs[axis];
        });
        build(first, count / 2);
        build(first + count / 2, count - count / 2);
    }
    // Filled in by index once the children exist, since their push_back may move nodes_. The size
    // at this point is the first node past the branch: with 5 leaves the root is node 0, its
    // buckets of 2 and 3 are nodes 1 and 2, and the root's skip is 3.
    nodes_[at] = {mins, maxs, first, count, bucket, static_cast<int>(nodes_.size())};
}

void SweepBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                              btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                              const btVector3& aabbMax) {
    if (!open_) {
        btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
        return;
    }
    met_.clear();
    const int n = static_cast<int>(nodes_.size());
    for (int i = 0; i < n;) {
        const Node& node = nodes_[static_cast<std::size_t>(i)];
        if (!castMeets(node.mins, node.maxs, rayFrom, callback, aabbMin, aabbMax)) {
            i = node.skip;
            continue;
        }
        if (node.bucket)
            for (int k = node.first; k < node.first + node.count; ++k) {
                const Leaf& l = leaves_[static_cast<std::size_t>(order_[k])];
                if (castMeets(l.mins, l.maxs, rayFrom, callback, aabbMin, aabbMax))
                    met_.push_back(order_[k]);
            }
        // A met branch goes on to its first child, which is stored right after it; a bucket has no
        // children, so the same step leaves it.
        ++i;
    }
    // The values are places in leaves_, so sorting them restores the order of collection that the
    // split had shuffled.
    std::sort(met_.begin(), met_.end());
    for (int k : met_) callback.process(leaves_[static_cast<std::size_t>(k)].proxy);
}

}  // namespace tv
