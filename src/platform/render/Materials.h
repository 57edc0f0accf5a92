// The surface materials of Model::material, as the numbers the model
// shaders branch on. A model's number rides in its instance data (the w of
// the first normal row) and, for settled scenery, in each vertex's fourth
// normal byte as number x kMaterialByteStep.
#pragma once

#include <string_view>

namespace tv {

enum class Material : int {
    Plain = 0,
    Facade = 1,
    Water = 2,
    Grass = 3,
    Road = 4,
    Metal = 5,
    Pavement = 6,
    Foam = 7,
    Emissive = 8,  // unlit: Model::emissive, whatever its material
};

inline constexpr int kMaterialByteStep = 15;

// Materials drawn by one program each, so that a pixel runs only its own
// pattern's code (software GL runs every branch of a shader): plain paint
// and emissive; facades; grass, roads and pavements; water and foam;
// metal.
inline constexpr int kMaterialGroups = 5;
inline int groupOf(Material m) {
    switch (m) {
        case Material::Facade:
            return 1;
        case Material::Grass:
        case Material::Road:
        case Material::Pavement:
            return 2;
        case Material::Water:
        case Material::Foam:
            return 3;
        case Material::Metal:
            return 4;
        default:
            return 0;
    }
}

inline Material materialOf(std::string_view name, bool emissive) {
    if (emissive) return Material::Emissive;
    if (name.empty()) return Material::Plain;
    if (name == "facade") return Material::Facade;
    if (name == "water") return Material::Water;
    if (name == "grass") return Material::Grass;
    if (name == "road") return Material::Road;
    if (name == "metal") return Material::Metal;
    if (name == "pavement") return Material::Pavement;
    if (name == "foam") return Material::Foam;
    return Material::Plain;
}

}  // namespace tv
