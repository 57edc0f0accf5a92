/*
 * Generates the unit shapes by calculation: makeMesh picks a construction and feeds a Builder,
 * which appends vertices of six floats and lets tri settle the winding from the normals, so the
 * constructions need not care which way round they name corners. Round surfaces are grids over two
 * parameters, while flat faces get vertices of their own to keep their normals hard. Indices are
 * 16 bits wide, so a mesh must stay within 65536 vertices.
 */
#include "platform/render/Meshes.h"

#include <cmath>

#include "platform/core/Math.h"

namespace tv {

Shape shapeFromName(std::string_view n) {
    if (n == "sphere") return Shape::Sphere;
    if (n == "cylinder") return Shape::Cylinder;
    if (n == "capsule") return Shape::Capsule;
    if (n == "plane") return Shape::Plane;
    if (n == "torus") return Shape::Torus;
    if (n == "bevel") return Shape::Bevel;
    return Shape::Box;
}

namespace {

struct Builder {
    MeshData m;
    // Returns the new vertex's index, which is 0 for the first (6 floats / 6 - 1). The normal may
    // have any length but zero.
    std::uint16_t vertex(Vec3 p, Vec3 n) {
        n = glm::normalize(n);
        m.vertices.insert(m.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        return static_cast<std::uint16_t>(m.vertices.size() / 6 - 1);
    }
    Vec3 pos(int i) const {
        return {m.vertices[i * 6], m.vertices[i * 6 + 1], m.vertices[i * 6 + 2]};
    }
    Vec3 nrm(int i) const {
        return {m.vertices[i * 6 + 3], m.vertices[i * 6 + 4], m.vertices[i * 6 + 5]};
    }
    // A triangle, wound so that it faces the way its vertex normals point.
    void tri(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        Vec3 face = glm::cross(pos(b) - pos(a), pos(c) - pos(a));
        // The squared length of the cross product is (2 x area) squared, so this drops areas below
        // about 5e-8, such as the triangles whose two corners meet at a sphere's pole.
        if (glm::dot(face, face) < 1e-14f) return;  // degenerate (at a pole)
        if (glm::dot(face, nrm(a) + nrm(b) + nrm(c)) < 0) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    }
    // The corners must follow the outline in order, because the split runs along a-c; a crossed
    // order would give overlapping triangles.
    void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        tri(a, b, c);
        tri(a, c, d);
    }
    // A grid of (cols + 1) x (rows + 1) vertices from f(u, v) -> (position, normal).
    template <class F>
    void grid(int cols, int rows, F f) {
        // Taken before any vertex is added, so that a grid can follow other parts in the same
        // mesh. Both u = 0 and u = 1 get a column, which doubles the seam of a closed shape: 8 x 5
        // cells make 9 x 6 = 54 vertices.
        auto base = static_cast<std::uint16_t>(m.vertices.size() / 6);
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c) {
                auto [p, n] = f(static_cast<float>(c) / cols, static_cast<float>(r) / rows);
                vertex(p, n);
            }
        auto at = [&](int c, int r) {
            return static_cast<std::uint16_t>(base + r * (cols + 1) + c);
        };
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                quad(at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1));
    }
    // A flat disc at height y facing `up` (+1 or -1).
    void disc(float y, float up, int sides) {
        // The rim has sides + 1 vertices, the last repeating the first after a full turn, so first
        // + i + 1 needs no wrap. Its angles are those of the cylinder's wall, which makes the two
        // edges meet.
        auto centre = vertex({0, y, 0}, {0, up, 0});
        auto first = static_cast<std::uint16_t>(m.vertices.size() / 6);
        for (int i = 0; i <= sides; ++i) {
            float a = 2 * kPi * i / sides;
            vertex({0.5f * std::sin(a), y, 0.5f * std::cos(a)}, {0, up, 0});
        }
        for (int i = 0; i < sides; ++i)
            tri(centre, static_cast<std::uint16_t>(first + i),
                static_cast<std::uint16_t>(first + i + 1));
    }
};

using PN = std::pair<Vec3, Vec3>;

constexpr float kBevelCut = 0.1f;

// v = 0 is the top pole, 0.5 the equator and 1 the bottom pole. The normal is the unit direction
// from the sphere's own centre, so yOffset moves the position but not the normal.
PN onSphere(float u, float v, float radius, float yOffset) {
    float theta = v * kPi;  // from the top pole down
    float phi = u * 2 * kPi;
    Vec3 n{std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
    return {n * radius + Vec3(0, yOffset, 0), n};
}

}  // namespace

MeshData makeMesh(Shape shape, int detail) {
    Builder b;
    const bool hi = detail > 0;
    // Changed before the switch, so the Bevel case runs for the fine detail only.
    if (shape == Shape::Bevel && !hi) shape = Shape::Box;
    switch (shape) {
        case Shape::Bevel: {
            // Faces inset by the cut, a strip along each edge facing out
            // between its two faces, a triangle on each corner.
            const float h = 0.5f - kBevelCut;
            for (int axis = 0; axis < 3; ++axis)
                for (float s : {-1.0f, 1.0f}) {
                    // For axis 0 and s = 1 the normal is (1, 0, 0), u is (0, 0.4, 0) and v is (0,
                    // 0, 0.4): the face lies at x = 0.5 and reaches from -0.4 to 0.4 in y and z.
                    Vec3 n(0), u(0), v(0);
                    n[axis] = s;
                    u[(axis + 1) % 3] = h;
                    v[(axis + 2) % 3] = h;
                    Vec3 c = n * 0.5f;
                    b.quad(b.vertex(c - u - v, n), b.vertex(c + u - v, n), b.vertex(c + u + v, n),
                           b.vertex(c - u + v, n));
                }
            for (int a = 0; a < 3; ++a)
                for (int e = a + 1; e < 3; ++e) {
                    // The axis numbers add up to 3, so this is the axis the edge runs along: a = 0
                    // and e = 2 leave 1.
                    const int k = 3 - a - e;
                    for (float sa : {-1.0f, 1.0f})
                        for (float se : {-1.0f, 1.0f}) {
                            // onA lies on the rim of the face across a, onE on that of the face
                            // across e. With a = 0, e = 1 and both signs positive, the strip goes
                            // from (0.5, 0.4) to (0.4, 0.5) in x-y and runs from -0.4 to 0.4 in z;
                            // vertex() brings the normal (1, 1, 0) to unit length.
                            Vec3 n(0), onA(0), onE(0), along(0);
                            n[a] = sa;
                            n[e] = se;
                            onA[a] = sa * 0.5f;
                            onA[e] = se * h;
                            onE[a] = sa * h;
                            onE[e] = se * 0.5f;
                            along[k] = h;
                            b.quad(b.vertex(onA - along, n), b.vertex(onE - along, n),
                                   b.vertex(onE + along, n), b.vertex(onA + along, n));
                        }
                }
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f})
                    for (float sz : {-1.0f, 1.0f}) {
                        // The points are the nearest corners of three inset faces, at +++ (0.5,
                        // 0.4, 0.4), (0.4, 0.5, 0.4) and (0.4, 0.4, 0.5), and close the hole left
                        // between three strips.
                        Vec3 n(sx, sy, sz);
                        b.tri(b.vertex({sx * 0.5f, sy * h, sz * h}, n),
                              b.vertex({sx * h, sy * 0.5f, sz * h}, n),
                              b.vertex({sx * h, sy * h, sz * 0.5f}, n));
                    }
            break;
        }
        case Shape::Box: {
            for (int axis = 0; axis < 3; ++axis)
                for (float s : {-1.0f, 1.0f}) {
                    // Same scheme as the bevel's faces, but u and v are whole sides, halved at the
                    // corners. Four vertices for each of six faces make 24, none shared across an
                    // edge.
                    Vec3 n(0), u(0), v(0);
                    n[axis] = s;
                    u[(axis + 1) % 3] = 1;
                    v[(axis + 2) % 3] = 1;
                    Vec3 c = n * 0.5f;
                    auto a = b.vertex(c - u * 0.5f - v * 0.5f, n);
                    auto bb = b.vertex(c + u * 0.5f - v * 0.5f, n);
                    auto cc = b.vertex(c + u * 0.5f + v * 0.5f, n);
                    auto d = b.vertex(c - u * 0.5f + v * 0.5f, n);
                    b.quad(a, bb, cc, d);
                }
            break;
        }
        case Shape::Plane: {
            Vec3 n(0, 1, 0);
            auto a = b.vertex({-0.5f, 0, -0.5f}, n);
            auto bb = b.vertex({0.5f, 0, -0.5f}, n);
            auto c = b.vertex({0.5f, 0, 0.5f}, n);
            auto d = b.vertex({-0.5f, 0, 0.5f}, n);
            b.quad(a, bb, c, d);
            break;
        }
        case Shape::Sphere:
            b.grid(hi ? 16 : 8, hi ? 10 : 5,
                   [](float u, float v) { return onSphere(u, v, 0.5f, 0); });
            break;
        case Shape::Cylinder: {
            int sides = hi ? 16 : 8;
            // The wall's normals are horizontal and the discs' vertical, so the rim's vertices are
            // doubled rather than shared.
            b.grid(sides, 1, [](float u, float v) {
                float a = u * 2 * kPi;
                Vec3 n{std::sin(a), 0, std::cos(a)};
                return PN{Vec3(n.x * 0.5f, 0.5f - v, n.z * 0.5f), n};
            });
            b.disc(0.5f, 1, sides);
            b.disc(-0.5f, -1, sides);
            break;
        }
        case Shape::Capsule: {
            int sides = hi ? 12 : 6, half = hi ? 4 : 2;
            // Upper cap, the straight side, lower cap: one grid whose middle
            // row repeats the equator at the two heights.
            b.grid(sides, 2 * half + 1, [half](float u, float v) {
                // v is a row number over 2 * half + 1, and rounding recovers that row. With half =
                // 2, rows 0 to 2 are the upper sphere at v = 0, 0.25 and 0.5, and rows 3 to 5 the
                // lower one at 0.5, 0.75 and 1; the straight side is the cell between rows 2 and
                // 3.
                int row = static_cast<int>(std::lround(v * (2 * half + 1)));
                if (row <= half) return onSphere(u, 0.5f * row / half, 0.5f, 0.5f);
                return onSphere(u, 0.5f + 0.5f * (row - half - 1) / half, 0.5f, -0.5f);
            });
            break;
        }
        case Shape::Torus: {
            // The tube's centre runs at radius 0.4, so the ring reaches from 0.3 to 0.5. In the
            // normal, cos t points away from the axis and sin t up.
            const float major = 0.4f, minor = 0.1f;
            b.grid(hi ? 24 : 12, hi ? 8 : 5, [=](float u, float v) {
                float a = u * 2 * kPi, t = v * 2 * kPi;
                Vec3 ring{std::sin(a), 0, std::cos(a)};
                Vec3 n = ring * std::cos(t) + Vec3(0, std::sin(t), 0);
                return PN{ring * major + n * minor, n};
            });
            break;
        }
        // Not a shape: it gives an empty mesh.
        case Shape::Count:
            break;
    }
    return b.m;
}

}  // namespace tv
