#pragma once

#include "coloring.h"
#include "escape_image.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace sfumatrix::fractal {

// What a pixel of the picture shows of the map: the entry (1..256) its
// escape count takes with the coloring's rotation, and the count itself.
struct PointedEntry {
    int entry = 1;
    std::uint32_t count = 0; // 0: a point inside the set
    bool inside() const { return count == 0; }
    friend bool operator==(const PointedEntry&, const PointedEntry&) = default;
};

// The entry escape count `count` takes rotated by `offset`, as ColorImage
// paints it (the smooth colouring blends from this entry toward the next).
int EntryOfCount(std::uint32_t count, int offset);

// The entry under pixel (x, y) of the escape image; nothing outside it.
std::optional<PointedEntry> EntryUnderPixel(const EscapeImage& image, const Coloring& coloring, int x, int y);

// The pixel of an image of `image` pixels drawn stretched over a surface of
// `surface` pixels under the surface's point (x, y); nothing outside it.
std::optional<std::pair<int, int>> PixelUnderPoint(ImageSize image, ImageSize surface, double x, double y);

} // namespace sfumatrix::fractal
