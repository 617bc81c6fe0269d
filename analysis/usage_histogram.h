#pragma once

#include "coloring.h"
#include "escape_image.h"

#include <array>
#include <cstdint>

namespace sfumatrix::analysis {

// How many pixels of an escape image each map entry colours under a
// colouring, entry k at [k - 1]: the entry ColorImage takes for the pixel's
// index (escaped at n: n mod 256; inside: 0), rotated by the offset. With
// smooth colouring a pixel counts for the entry its blend starts from.
std::array<std::uint32_t, 256> UsageHistogram(const fractal::EscapeImage& image, const fractal::Coloring& coloring);

} // namespace sfumatrix::analysis
