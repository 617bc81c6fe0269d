#pragma once

#include "coloring.h"
#include "colouring.h"
#include "escape_image.h"

#include <array>
#include <cstdint>
#include <optional>

namespace sfumatrix::analysis {

// How many pixels of an escape image each map entry colours under a
// colouring, entry k at [k - 1]: the entry ColorImage takes for the pixel's
// index (escaped at n: n mod 256; inside: 0), rotated by the offset. With
// smooth colouring a pixel counts for the entry its blend starts from.
std::array<std::uint32_t, 256> UsageHistogram(const fractal::EscapeImage& image, const fractal::Coloring& coloring);

// The same under a colouring model: the entry each pixel is painted with,
// entry floor(position) mod 256 + 1 of the map's table, or the map entry of
// KF's table the position falls in (four of its steps to an entry). With a
// blend a pixel counts for the entry its blend starts from; a point inside
// painted with a colour of its own counts for none. `image` must be measured
// from the same counts with the same model when the transfer needs it.
std::array<std::uint32_t, 256> UsageHistogram(const colouring::Model& model, const colouring::Counts& counts,
                                              const colouring::ImageData& image);

// The entry (0..255) pixel `i` of `counts` is painted with under `model`, by
// the same rule; nothing for a point inside painted with a colour of its own.
std::optional<int> PaintedEntry(const colouring::Model& model, const colouring::Counts& counts,
                                const colouring::ImageData& image, std::size_t i);

} // namespace sfumatrix::analysis
