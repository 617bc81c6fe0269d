#pragma once

#include "coloring.h"
#include "view.h"

#include <optional>
#include <span>
#include <string>

namespace sfumatrix::cli {

// The bytes of an 8-bit RGB PNG of the pixels (0xFFRRGGBB, row by row from
// the top), encoded by libpng; nothing, with libpng's reason, when it fails.
struct PngBytes {
    std::string bytes;
    std::string failure;
};
PngBytes EncodePng(fractal::ImageSize size, std::span<const fractal::Rgb32> pixels);

} // namespace sfumatrix::cli
