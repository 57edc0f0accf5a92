/*
 * Fills two RGBA byte images from an integer hash, with no state kept between calls. noise blends
 * hashed lattice values that wrap at the tile's edge, apart from one channel hashed per texel.
 * facade places glass and slab by a texel's position in its cell, and hashes the cell's number so
 * that a window is lit as a whole.
 */
#include "platform/render/Patterns.h"

#include <cmath>

namespace tv::patterns {

namespace {

// A fixed hash of two integers to 0..1: the same pattern on every run.
float hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Unsigned products wrap around by definition. The low 24 bits kept below fit a float exactly,
    // and both 0 and 1 can come out.
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / float(0xffffff);
}

// Value noise over `cells` lattice cells across the tile, wrapping.
float valueNoise(float u, float v, int cells, std::uint32_t seed) {
    const float x = u * cells, y = v * cells;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    // Smoothstep flattens the slope at the lattice points, which hides the cell borders: 0.25
    // becomes 0.0625 x 2.5 = 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) {
        // Wraps either way: with 8 cells, 8 becomes 0 and -1 becomes 7, so opposite edges of the
        // tile match.
        return hash(static_cast<std::uint32_t>((i % cells + cells) % cells),
                    static_cast<std::uint32_t>((j % cells + cells) % cells), seed);
    };
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

std::uint8_t byte(float v) {
    v = v < 0 ? 0 : v > 1 ? 1 : v;
    return static_cast<std::uint8_t>(std::lround(v * 255));
}

}  // namespace

std::vector<std::uint8_t> noise() {
    std::vector<std::uint8_t> px(static_cast<size_t>(kNoiseSize) * kNoiseSize * 4);
    for (int y = 0; y < kNoiseSize; ++y)
        for (int x = 0; x < kNoiseSize; ++x) {
            const float u = (x + 0.5f) / kNoiseSize, v = (y + 0.5f) / kNoiseSize;
            std::uint8_t* p = &px[(static_cast<size_t>(y) * kNoiseSize + x) * 4];
            p[0] = byte(valueNoise(u, v, 8, 1));
            p[1] = byte(valueNoise(u, v, 16, 2));
            p[2] = byte(hash(x, y, 3));
            p[3] = byte(valueNoise(u, v, 32, 4));
        }
    return px;
}

std::vector<std::uint8_t> facade() {
    std::vector<std::uint8_t> px(static_cast<size_t>(kFacadeSize) * kFacadeSize * 4);
    for (int y = 0; y < kFacadeSize; ++y)
        for (int x = 0; x < kFacadeSize; ++x) {
            const int cx = x / kFacadeCell, cy = y / kFacadeCell;
            const float fx = (x % kFacadeCell + 0.5f) / kFacadeCell;
            const float fy = (y % kFacadeCell + 0.5f) / kFacadeCell;
            // Out of 32 texels, glass takes columns 6 to 25 and rows 10 to 27; the slab line takes
            // rows 0 to 2.
            const bool glass = fx > 0.2f && fx < 0.8f && fy > 0.3f && fy < 0.86f;
            const bool lit = hash(cx, cy, 5) < 0.125f;
            std::uint8_t* p = &px[(static_cast<size_t>(y) * kFacadeSize + x) * 4];
            p[0] = glass ? 255 : 0;
            p[1] = fy < 0.08f ? 255 : 0;
            p[2] = glass && lit ? 255 : 0;
            p[3] = 255;
        }
    return px;
}

}  // namespace tv::patterns
