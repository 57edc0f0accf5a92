// Saving a frame as a PNG file (stb_image_write).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tv {

// Rows of RGB, top row first. False if the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace tv
