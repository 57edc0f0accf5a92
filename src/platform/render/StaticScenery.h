// Scenery that stands still, kept in world space between frames so that
// its vertices are transformed and uploaded once, not every frame.
//
// Every opaque model is watched: once its world matrix, colour and shape
// have stayed the same for `kSettleFrames` frames in a row it settles, and
// its triangles (both levels of detail) join the stored vertices. A settled
// model that changes, or is not drawn in a frame (hidden, switched off,
// removed), leaves them at once and is drawn as a moving model again.
//
// Each frame the renderer asks, per visible settled model, for the indices
// of the level of detail it is drawn at, kept apart by material group
// (Materials.h); each group makes one draw over the stored vertices, which
// are uploaded only when models settle or the store is compacted.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Materials.h"
#include "platform/render/Meshes.h"
#include "platform/render/SceneBatch.h"
#include "platform/render/WorldMesh.h"

namespace tv {

class Model;

class StaticScenery {
  public:
    static constexpr int kSettleFrames = 30;

    // Starts a frame: the index lists are emptied.
    void beginFrame();
    // A visible model with this frame's instance data. Returns true if it
    // is settled: then its triangles at `detail` are in this frame's draw
    // and it must not be drawn as a moving model.
    bool draw(const Model* model, Handle object, const ModelInstance& inst, Shape shape,
              bool mirrored, const MeshData (&meshes)[2], int detail);
    // A model outside the view this frame: it keeps its place in the store
    // (and is checked again when it comes back into view).
    void keep(const Model* model);
    // Ends the frame: models not seen leave the store.
    void endFrame();

    const std::vector<WorldVertex>& vertices() const { return vertices_; }
    // This frame's indices of the models of one material group.
    const std::vector<std::uint32_t>& indices(int group) const { return frameIndices_[group]; }
    // The vertices changed since the last call (then they must be uploaded).
    bool takeChanged();
    // Every stored model at its coarse detail, in view or not, but for the
    // ground and the water: what casts shadows. Rebuilt only after models
    // settled or left. The models are grouped by the square of the ground
    // (`kCasterCell` a side) their centre stands on, row after row, so that
    // the shadow pass can leave out whole squares far from the sun's view.
    struct CasterCell {
        std::uint32_t first = 0, count = 0;  // a range of casterIndices()
        Vec3 lo{0.0f}, hi{0.0f};             // the box round its triangles
    };
    static constexpr float kCasterCell = 48;
    const std::vector<std::uint32_t>& casterIndices();
    const std::vector<CasterCell>& casterCells() const { return cells_; }
    // The caster list changed since the last call.
    bool takeCastersChanged();
    std::size_t settledCount() const { return settled_; }

  private:
    struct Entry {
        Handle object;
        ModelInstance inst;
        Shape shape = Shape::Box;
        bool mirrored = false;
        int quiet = 0;  // frames in a row unchanged
        long seen = 0;  // the last frame it was watched
        bool stored = false;
        std::uint32_t first[2] = {0, 0}, count[2] = {0, 0};  // ranges in indices_
        std::uint32_t vertexCount = 0;
    };
    void store(Entry& e);
    void drop(Entry& e);
    void compact();

    std::unordered_map<const Model*, Entry> entries_;
    std::vector<WorldVertex> vertices_;
    std::vector<std::uint32_t> indices_;  // per stored model, both levels
    std::vector<std::uint32_t> frameIndices_[kMaterialGroups];
    std::vector<std::uint32_t> casters_;
    std::vector<CasterCell> cells_;
    bool castersStale_ = true, castersChanged_ = true;
    std::size_t deadVertices_ = 0, settled_ = 0;
    long frame_ = 0;
    bool changed_ = false;
    WorldMesh scratch_;
    const MeshData* meshesOf_[static_cast<int>(Shape::Count)] = {};  // both levels, per shape
};

}  // namespace tv
