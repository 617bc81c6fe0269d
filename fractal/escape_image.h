#pragma once

#include "view.h"

#include <cstdint>
#include <vector>

namespace sfumatrix::fractal {

// The escape counts of one image, row by row from the top: the iteration at
// which each point escaped, 0 for a point that stayed inside; and, for the
// smooth colouring, how far past that iteration it went (0..1, 0 inside).
struct EscapeImage {
    ImageSize size{0, 0};
    std::vector<std::uint32_t> counts;
    std::vector<float> fractions;

    explicit EscapeImage(ImageSize s = {0, 0})
        : size(s), counts(static_cast<std::size_t>(s.pixels())), fractions(static_cast<std::size_t>(s.pixels()))
    {
    }
    std::size_t index(int px, int py) const { return static_cast<std::size_t>(py) * size.width + px; }
};

} // namespace sfumatrix::fractal
