/*
 * Checks the size and the buffer's length, then writes tightly packed 8-bit RGB rows as a PNG.
 */
#include "platform/desktop/Screenshot.h"

#include <stb/stb_image_write.h>

namespace tv {

bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgb) {
    // Widening to size_t first keeps the product from overflowing int.
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * height * 3)
        return false;
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace tv
