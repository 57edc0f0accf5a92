/*
 * Turns models and effect sprites into world-space vertices and appends them to growing lists.
 * Each add() shifts its indices by the number of vertices already there, so many shapes share one
 * list until clear() empties it.
 */
#include "platform/render/WorldMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Materials.h"

namespace tv {

namespace {

std::uint8_t unorm(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// For unit normals, a plain conversion is exact enough and much faster
// than rounding calls, once per vertex.
std::int8_t snorm(float v) {
    // Scaling by 127 keeps both ends inside a signed byte, and adding half away from zero makes
    // the cast round: 0.5 gives 63.5, then 64, and -0.5 gives -64.
    v = std::clamp(v, -1.0f, 1.0f) * 127.0f;
    return static_cast<std::int8_t>(v + (v >= 0 ? 0.5f : -0.5f));
}

}  // namespace

void WorldMesh::add(const MeshData& mesh, const ModelInstance& in, bool mirrored) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const float* m = in.m;
    const float* n = in.n;
    // The material number rides in the fourth slot of the normal matrix. Eight steps have to fit a
    // signed byte, so kMaterialByteStep can be at most 15.
    const auto material =
        static_cast<std::int8_t>(std::clamp(std::lround(in.n[3]), 0L, 8L) * kMaterialByteStep);
    const std::uint8_t r = unorm(in.color[0]), g = unorm(in.color[1]), b = unorm(in.color[2]),
                       a = unorm(in.color[3]);
    const int count = mesh.vertexCount();
    vertices.reserve(vertices.size() + static_cast<size_t>(count));
    const float* v = mesh.vertices.data();
    for (int i = 0; i < count; ++i, v += 6) {
        float px = m[0] * v[0] + m[1] * v[1] + m[2] * v[2] + m[3];
        float py = m[4] * v[0] + m[5] * v[1] + m[6] * v[2] + m[7];
        float pz = m[8] * v[0] + m[9] * v[1] + m[10] * v[2] + m[11];
        float nx = n[0] * v[3] + n[1] * v[4] + n[2] * v[5];
        float ny = n[4] * v[3] + n[5] * v[4] + n[6] * v[5];
        float nz = n[8] * v[3] + n[9] * v[4] + n[10] * v[5];
        float len = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A zero-length normal stays zero instead of dividing by zero.
        float k = len > 1e-12f ? 1.0f / len : 0.0f;
        vertices.push_back(
            {px, py, pz, snorm(nx * k), snorm(ny * k), snorm(nz * k), material, r, g, b, a});
    }
    const size_t first = indices.size();
    indices.resize(first + mesh.indices.size());
    std::uint32_t* out = indices.data() + first;
    // Swapping the last two corners flips the winding: with base 100, the triangle 0 1 2 becomes
    // 100 102 101.
    const int second = mirrored ? 2 : 1, third = mirrored ? 1 : 2;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3, out += 3) {
        out[0] = base + mesh.indices[i];
        out[second] = base + mesh.indices[i + 1];
        out[third] = base + mesh.indices[i + 2];
    }
}

void SpriteMesh::add(const Sprite& s, Vec3 right, Vec3 up) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const float alpha = std::clamp(s.color.a, 0.0f, 1.0f);
    // Red 1 at alpha 0.5 is stored as 128. A glowing sprite keeps that colour with alpha 0, so
    // premultiplied blending adds it without dimming what lies behind.
    const std::uint8_t r = unorm(s.color.r * alpha), g = unorm(s.color.g * alpha),
                       b = unorm(s.color.b * alpha), a = s.additive ? 0 : unorm(alpha);
    const float h = s.size * 0.5f;
    for (int c = 0; c < 4; ++c) {
        float cx = (c & 1) ? 1.0f : -1.0f, cy = (c & 2) ? 1.0f : -1.0f;
        Vec3 p = s.position + right * (cx * h) + up * (cy * h);
        vertices.push_back({p.x, p.y, p.z, cx, cy, r, g, b, a});
    }
    // Both triangles share the edge between corners 1 and 2 and wind the same way.
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
}

}  // namespace tv
