#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sfumatrix::test {

// A picture to encode for the PNG reader's tests: any colour type, depth and
// interlacing libpng writes. `sample(x, y, channel)` gives each stored sample
// (a palette index for a palette picture).
struct PngPicture {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    int colourType = 2; // PNG_COLOR_TYPE_RGB
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<std::uint8_t> paletteRgb; // 3 bytes per colour, palette pictures only
    std::function<std::uint16_t(std::uint32_t x, std::uint32_t y, int channel)> sample;
};

// The picture as PNG bytes, written by libpng.
std::string EncodePng(const PngPicture& picture);

} // namespace sfumatrix::test
