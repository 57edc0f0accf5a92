// The settled scenery's shadow casters, grouped by the square of ground
// they stand on: every caster's coarse triangles lie in exactly one
// square's range, the ranges follow each other without gaps or overlaps,
// each square's box holds all of its triangles (the shadow pass leaves a
// square out by its box alone), and the ground and the water cast nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/render/Materials.h"
#include "platform/render/Meshes.h"
#include "platform/render/StaticScenery.h"

using namespace tv;

namespace {

struct Placed {
    float x, z, size;
    Material material;
};

// Buildings in three squares (three share one, the last of them reaching
// across the square's edge into the next), and ground and water, far
// wider than any building, that must cast nothing.
const Placed kPlaced[] = {
    {5, 5, 4, Material::Facade},     {20, 30, 6, Material::Plain},    {-30, 10, 3, Material::Metal},
    {100, -60, 8, Material::Facade}, {47.5f, 2, 10, Material::Plain}, {0, 0, 400, Material::Grass},
    {60, 60, 300, Material::Water},
};

ModelInstance instanceAt(const Placed& p) {
    ModelInstance inst{};
    // Rows of the world matrix: a cube of side `size` standing on the ground.
    const float m[12] = {p.size, 0, 0, p.x, 0, p.size * 3, 0, p.size * 1.5f, 0, 0, p.size, p.z};
    std::copy(m, m + 12, inst.m);
    const float n[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    std::copy(n, n + 12, inst.n);
    inst.n[3] = static_cast<float>(p.material);
    inst.color[0] = inst.color[1] = inst.color[2] = inst.color[3] = 1;
    return inst;
}

TEST(StaticScenery, CastersAreGroupedBySquareWithBoxesRoundThem) {
    const MeshData meshes[2] = {makeMesh(Shape::Box, 0), makeMesh(Shape::Box, 1)};
    StaticScenery scenery;
    char keys[std::size(kPlaced)];  // stand-ins for the models (only their address counts)
    for (int frame = 0; frame <= StaticScenery::kSettleFrames; ++frame) {
        scenery.beginFrame();
        for (size_t i = 0; i < std::size(kPlaced); ++i)
            scenery.draw(reinterpret_cast<const Model*>(&keys[i]), Handle{std::uint32_t(i), 1},
                         instanceAt(kPlaced[i]), Shape::Box, false, meshes, 0);
        scenery.endFrame();
    }
    ASSERT_EQ(scenery.settledCount(), std::size(kPlaced));

    const auto& casters = scenery.casterIndices();
    const auto& cells = scenery.casterCells();
    const auto& vertices = scenery.vertices();
    ASSERT_FALSE(cells.empty());
    // Five casters in three squares, by where their centres stand.
    EXPECT_EQ(cells.size(), 3u);
    std::uint32_t next = 0;
    for (const auto& cell : cells) {
        EXPECT_EQ(cell.first, next) << "squares must follow each other";
        EXPECT_GT(cell.count, 0u);
        next = cell.first + cell.count;
        for (std::uint32_t k = cell.first; k < cell.first + cell.count; ++k) {
            const WorldVertex& v = vertices[casters[k]];
            for (int a = 0; a < 3; ++a) {
                const float c = a == 0 ? v.x : a == 1 ? v.y : v.z;
                EXPECT_GE(c, cell.lo[a] - 1e-4f);
                EXPECT_LE(c, cell.hi[a] + 1e-4f);
            }
        }
    }
    EXPECT_EQ(next, casters.size());
    // The ground and the water are in no square: no caster vertex lies
    // farther out than the largest building.
    for (std::uint32_t k : casters) {
        const WorldVertex& v = vertices[k];
        EXPECT_LT(std::max(std::abs(v.x), std::abs(v.z)), 110.0f);
    }
    // Each building's triangles in one square only: the squares' boxes
    // round the buildings' centres do not overlap.
    std::set<std::pair<long, long>> squares;
    for (const auto& cell : cells) {
        const Vec3 mid = (cell.lo + cell.hi) * 0.5f;
        squares.insert({std::lround(std::floor(mid.x / StaticScenery::kCasterCell)),
                        std::lround(std::floor(mid.z / StaticScenery::kCasterCell))});
    }
    EXPECT_EQ(squares.size(), cells.size());
}

}  // namespace
