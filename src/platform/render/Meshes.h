// The primitive shapes models are built from, as triangle meshes of unit
// size (see Model in Scene3d.h): "box" 1 x 1 x 1; "sphere" diameter 1;
// "cylinder" diameter 1, height 1 along y; "capsule" diameter 1, height 2
// along y; "plane" 1 x 1 in x-z facing +y; "torus" a ring of outer
// diameter 1 in x-z with a tube 0.2 thick; "bevel" the box with its edges
// and corners cut back by a tenth (flat strips that catch the light; a
// plain box at the coarse detail). All are centred on the origin.
// Each triangle winds counter-clockwise seen from outside (its normal,
// by the right-hand rule, points out of the shape).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tv {

enum class Shape : std::uint8_t { Box, Sphere, Cylinder, Capsule, Plane, Torus, Bevel, Count };

// The shape of a Model's `shape` text; unknown names draw as a box.
Shape shapeFromName(std::string_view name);

struct MeshData {
    std::vector<float> vertices;  // x y z nx ny nz per vertex
    std::vector<std::uint16_t> indices;
    int vertexCount() const { return static_cast<int>(vertices.size() / 6); }
};

// Detail 0 is for models a few pixels tall on screen, 1 for the rest.
MeshData makeMesh(Shape shape, int detail);

}  // namespace tv
