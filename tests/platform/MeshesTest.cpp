// The unit shapes models are drawn with: every triangle of a convex shape
// faces out (backface culling would otherwise hide it), and the solid
// shapes leave no hole (each edge, by position, borders two triangles
// running it in opposite directions).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Math.h"
#include "platform/render/Meshes.h"

using namespace tv;

namespace {

struct ShapeCase {
    const char* name;
    bool closed;  // a solid without holes
};

const ShapeCase kConvex[] = {
    {"box", true}, {"bevel", true}, {"sphere", false}, {"cylinder", true}, {"capsule", false},
};

using Key = std::tuple<long, long, long>;

Key keyOf(const MeshData& m, int i) {
    auto q = [&](int k) { return std::lround(m.vertices[i * 6 + k] * 1e4); };
    return {q(0), q(1), q(2)};
}

Vec3 posOf(const MeshData& m, int i) {
    return {m.vertices[i * 6], m.vertices[i * 6 + 1], m.vertices[i * 6 + 2]};
}

TEST(Meshes, ConvexShapesFaceOutAndSolidsAreClosed) {
    for (const ShapeCase& c : kConvex)
        for (int detail : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + " detail " + std::to_string(detail));
            const MeshData m = makeMesh(shapeFromName(c.name), detail);
            ASSERT_FALSE(m.indices.empty());
            std::map<std::pair<Key, Key>, int> edges;  // directed edge -> uses
            for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
                const int i[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
                const Vec3 a = posOf(m, i[0]), b = posOf(m, i[1]), d = posOf(m, i[2]);
                const Vec3 centroid = (a + b + d) / 3.0f;
                EXPECT_GT(glm::dot(glm::cross(b - a, d - a), centroid), 0.0f)
                    << "triangle " << t / 3 << " faces in";
                for (int k = 0; k < 3; ++k) {
                    const float extent =
                        std::max({std::abs(posOf(m, i[k]).x), std::abs(posOf(m, i[k]).z)});
                    EXPECT_LE(extent, 0.5001f) << "outside the unit size";
                    ++edges[{keyOf(m, i[k]), keyOf(m, i[(k + 1) % 3])}];
                }
            }
            if (!c.closed) continue;
            for (const auto& [edge, uses] : edges) {
                EXPECT_EQ(uses, 1) << "an edge run twice the same way";
                auto back = edges.find({edge.second, edge.first});
                EXPECT_TRUE(back != edges.end() && back->second == 1) << "a hole along an edge";
            }
        }
}

TEST(Meshes, BevelCutsItsEdgesAtFullDetailOnly) {
    // At full detail no corner of the cube is left; at the coarse one it is a box.
    const MeshData fine = makeMesh(Shape::Bevel, 1), coarse = makeMesh(Shape::Bevel, 0);
    auto hasCorner = [](const MeshData& m) {
        for (int i = 0; i < m.vertexCount(); ++i) {
            const Vec3 p = posOf(m, i);
            if (std::abs(p.x) > 0.499f && std::abs(p.y) > 0.499f && std::abs(p.z) > 0.499f)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(hasCorner(fine));
    EXPECT_TRUE(hasCorner(coarse));
    EXPECT_EQ(coarse.indices, makeMesh(Shape::Box, 0).indices);
}

}  // namespace
