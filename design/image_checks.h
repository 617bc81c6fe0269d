#pragma once

#include "image_palette.h"

#include <stdexcept>

namespace sfumatrix::design {

// A picture whose pixel bytes match its size, or std::invalid_argument.
inline void CheckImage(const RgbImage& image)
{
    if (image.width < 1 || image.height < 1
        || image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
        throw std::invalid_argument("a picture needs a size of at least 1 x 1 and 3 bytes a pixel");
}

} // namespace sfumatrix::design
