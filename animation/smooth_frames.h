#pragma once

#include "coloring.h"
#include "escape_image.h"
#include "palette_state.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sfumatrix::animation {

// The smooth colouring of one escape image, made fast enough to run every
// frame of a colour cycle: each pixel's index and blend weight are taken
// once, and each frame builds the 256 x 256 blends of its turned map and
// looks every pixel up. The pixels equal ColorImage's, bit for bit.
class SmoothFrames {
public:
    // Takes the index and weight of every pixel of `image`.
    void prepare(const fractal::EscapeImage& image);
    void clear() { keys_.clear(); }
    bool ready() const { return !keys_.empty(); }

    // The prepared image coloured smoothly with the map turned by `offset`;
    // `out` holds one pixel per count.
    void colour(const MapTableType& map, int offset, std::span<fractal::Rgb32> out);

private:
    // index * 256 + weight; a full weight is the next index at none.
    std::vector<std::uint16_t> keys_;
    std::vector<fractal::Rgb32> blends_;
};

} // namespace sfumatrix::animation
