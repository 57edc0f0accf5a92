/*
 * Watches models from frame to frame and bakes those that stop changing into one shared vertex and
 * index store. A frame runs beginFrame, then draw or keep per model, then endFrame, which drops
 * entries whose seen stamp is old. Dropping only marks vertices as dead, so the uploaded data
 * stays valid until compact rebuilds the store. The caster list is derived from the same store and
 * rebuilt on demand when its stale flag is set.
 */
#include "platform/render/StaticScenery.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace tv {

namespace {

// Compaction waits until this many stored vertices belong to models that
// left, and they are at least half of the store.
constexpr std::size_t kCompactAfter = 4096;

// Compares raw bytes, so even 0.0 against -0.0 counts as a change; that only restarts the wait.
bool sameInstance(const ModelInstance& a, const ModelInstance& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

void StaticScenery::beginFrame() {
    ++frame_;
    for (auto& list : frameIndices_) list.clear();
    // Compaction renumbers vertices, so it runs before any draw copies indices for this frame.
    // With 4096 dead, a store of 8192 is compacted but one of 10000 is not.
    if (deadVertices_ >= kCompactAfter && deadVertices_ * 2 >= vertices_.size()) compact();
}

bool StaticScenery::draw(const Model* model, Handle object, const ModelInstance& inst, Shape shape,
                         bool mirrored, const MeshData (&meshes)[2], int detail) {
    // Only the pointer is kept, and compact reads it in later frames, so the caller's meshes must
    // outlive the entries.
    meshesOf_[static_cast<int>(shape)] = meshes;
    auto [it, fresh] = entries_.try_emplace(model);
    Entry& e = it->second;
    if (fresh || e.object != object || e.shape != shape || e.mirrored != mirrored ||
        !sameInstance(e.inst, inst)) {
        drop(e);
        e.object = object;
        e.inst = inst;
        e.shape = shape;
        e.mirrored = mirrored;
        e.quiet = 0;
    } else if (!e.stored && ++e.quiet >= kSettleFrames) {
        // The first sighting leaves quiet at 0, so the 30th identical draw after it settles the
        // model, which is then drawn from the store in that same frame. Frames passed through keep
        // neither add to the count nor reset it.
        store(e);
    }
    e.seen = frame_;
    if (!e.stored) return false;
    const auto* from = indices_.data() + e.first[detail];
    auto& list = frameIndices_[groupOf(static_cast<Material>(std::lround(e.inst.n[3])))];
    list.insert(list.end(), from, from + e.count[detail]);
    return true;
}

void StaticScenery::keep(const Model* model) {
    auto it = entries_.find(model);
    if (it != entries_.end()) it->second.seen = frame_;
}

void StaticScenery::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.seen == frame_) {
            ++it;
            continue;
        }
        drop(it->second);
        it = entries_.erase(it);
    }
}

bool StaticScenery::takeChanged() {
    bool c = changed_;
    changed_ = false;
    return c;
}

// The cells describe ranges of this list, so call this before casterCells to have both up to date.
const std::vector<std::uint32_t>& StaticScenery::casterIndices() {
    if (!castersStale_) return casters_;
    castersStale_ = false;
    castersChanged_ = true;
    casters_.clear();
    cells_.clear();
    // (row, column) of each caster's square, sorted: a square's models lie
    // together, and neighbouring squares of a row follow each other.
    std::vector<std::pair<std::pair<long, long>, const Entry*>> order;
    for (const auto& [model, e] : entries_) {
        // The ground and the water only take shadows: flat, they cast none
        // worth a pass over the whole map.
        const int group = groupOf(static_cast<Material>(std::lround(e.inst.n[3])));
        if (!e.stored || group == 2 || group == 3) continue;
        // Rounding down keeps squares equal in size across zero: -10 / 48 gives row -1, while
        // truncation would merge it with row 0.
        const long row = std::lround(std::floor(e.inst.m[11] / kCasterCell));
        const long column = std::lround(std::floor(e.inst.m[3] / kCasterCell));
        order.push_back({{row, column}, &e});
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        // Entries of one square keep a fixed order (by their first index),
        // whatever order the map holds them in.
        return a.first != b.first ? a.first < b.first : a.second->first[0] < b.second->first[0];
    });
    for (size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || order[i].first != order[i - 1].first) {
            CasterCell cell;
            cell.first = static_cast<std::uint32_t>(casters_.size());
            cell.lo = Vec3(std::numeric_limits<float>::max());
            cell.hi = Vec3(std::numeric_limits<float>::lowest());
            cells_.push_back(cell);
        }
        CasterCell& cell = cells_.back();
        const Entry& e = *order[i].second;
        const auto* from = indices_.data() + e.first[0];
        for (const auto* k = from; k != from + e.count[0]; ++k) {
            const WorldVertex& v = vertices_[*k];
            cell.lo = glm::min(cell.lo, Vec3(v.x, v.y, v.z));
            cell.hi = glm::max(cell.hi, Vec3(v.x, v.y, v.z));
        }
        casters_.insert(casters_.end(), from, from + e.count[0]);
        // Recomputed after each model, so the range grows until the next square begins.
        cell.count = static_cast<std::uint32_t>(casters_.size()) - cell.first;
    }
    return casters_;
}

bool StaticScenery::takeCastersChanged() {
    bool c = castersChanged_;
    castersChanged_ = false;
    return c;
}

void StaticScenery::store(Entry& e) {
    const MeshData* meshes = meshesOf_[static_cast<int>(e.shape)];
    e.vertexCount = 0;
    for (int d = 0; d < 2; ++d) {
        scratch_.clear();
        scratch_.add(meshes[d], e.inst, e.mirrored);
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), scratch_.vertices.begin(), scratch_.vertices.end());
        e.first[d] = static_cast<std::uint32_t>(indices_.size());
        e.count[d] = static_cast<std::uint32_t>(scratch_.indices.size());
        // Mesh indices start at 0 for each level, so they are shifted to where its vertices
        // landed: index 2 with base 500 becomes 502.
        for (std::uint32_t i : scratch_.indices) indices_.push_back(base + i);
        e.vertexCount += static_cast<std::uint32_t>(scratch_.vertices.size());
    }
    e.stored = true;
    ++settled_;
    changed_ = true;
    castersStale_ = true;
}

// changed_ is left alone because no stored vertex moves; the entry's indices are simply no longer
// copied into frames.
void StaticScenery::drop(Entry& e) {
    if (!e.stored) return;
    e.stored = false;
    castersStale_ = true;
    deadVertices_ += e.vertexCount;
    --settled_;
}

// Clearing keeps the entries, whose instance data is enough for store to bake them again with new
// ranges. settled_ is zeroed first because store counts each one anew.
void StaticScenery::compact() {
    vertices_.clear();
    indices_.clear();
    deadVertices_ = 0;
    settled_ = 0;
    for (auto& [model, e] : entries_)
        if (e.stored) store(e);
    changed_ = true;
}

}  // namespace tv
