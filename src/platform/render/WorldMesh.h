// Models and effect sprites turned into world-space triangles on the CPU,
// one vertex and index list per pass, so that each pass is one plain draw.
// (Software GL runs the vertex stage on the calling thread, where a few
// large draws cost far less than many instanced ones.)
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Meshes.h"
#include "platform/render/SceneBatch.h"
#include "platform/scene/Effects.h"

namespace tv {

struct WorldVertex {
    float x, y, z;
    std::int8_t nx, ny, nz, material;  // normal (normalised); Material x kMaterialByteStep
    std::uint8_t r, g, b, a;
};

struct SpriteVertex {
    float x, y, z;
    float cx, cy;             // corner: -1 or 1
    std::uint8_t r, g, b, a;  // premultiplied; alpha 0 for glowing sprites
};

class WorldMesh {
  public:
    void clear() {
        vertices.clear();
        indices.clear();
    }
    // One model; a mirroring transform gets its triangles turned round so
    // that they still face outward.
    void add(const MeshData& mesh, const ModelInstance& model, bool mirrored);
    std::vector<WorldVertex> vertices;
    std::vector<std::uint32_t> indices;
};

class SpriteMesh {
  public:
    void clear() {
        vertices.clear();
        indices.clear();
    }
    // Camera-facing squares: `right` and `up` are the camera's axes.
    void add(const Sprite& s, Vec3 right, Vec3 up);
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace tv
