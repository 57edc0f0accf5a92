// The patterns the model and sky shaders read, made in code when the
// renderer starts (no image files): both tile, and both are mipmapped, so
// from far away they fade to their average instead of shimmering.
//
//   noise   kNoiseSize x kNoiseSize RGBA: smooth value noise with 8 (r),
//           16 (g) and 32 (a) lattice cells across, and one random value
//           per texel (b). Grass, roads, roofs, foam and clouds.
//   facade  8 window columns by 8 floors of kFacadeCell texels each: the
//           glass of a window (r), the floor slab's line at the bottom of
//           each floor (g), and whether the window is lit (b, one in eight).
#pragma once

#include <cstdint>
#include <vector>

namespace tv::patterns {

inline constexpr int kNoiseSize = 128;
inline constexpr int kFacadeCells = 8;
inline constexpr int kFacadeCell = 32;
inline constexpr int kFacadeSize = kFacadeCells * kFacadeCell;

std::vector<std::uint8_t> noise();   // RGBA rows
std::vector<std::uint8_t> facade();  // RGBA rows

}  // namespace tv::patterns
