#include "pointing.h"

#include "palette_state.h"

#include <cmath>

namespace sfumatrix::fractal {

int EntryOfCount(std::uint32_t count, int offset)
{
    const int rotation = ((offset % kMapEntries) + kMapEntries) % kMapEntries;
    return (static_cast<int>(count & 0xFF) + rotation) % kMapEntries + 1;
}

std::optional<PointedEntry> EntryUnderPixel(const EscapeImage& image, const Coloring& coloring, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.size.width || y >= image.size.height)
        return std::nullopt;
    const std::uint32_t count = image.counts[image.index(x, y)];
    return PointedEntry{EntryOfCount(count, coloring.offset), count};
}

std::optional<std::pair<int, int>> PixelUnderPoint(ImageSize image, ImageSize surface, double x, double y)
{
    if (surface.width <= 0 || surface.height <= 0 || x < 0 || y < 0 || x >= surface.width || y >= surface.height)
        return std::nullopt;
    const int px = static_cast<int>(std::floor(x * image.width / surface.width));
    const int py = static_cast<int>(std::floor(y * image.height / surface.height));
    if (px >= image.width || py >= image.height)
        return std::nullopt;
    return std::pair{px, py};
}

} // namespace sfumatrix::fractal
