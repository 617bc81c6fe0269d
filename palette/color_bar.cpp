#include "color_bar.h"

#include "color_value.h"

namespace sfumatrix {

std::array<ColorBarBand, kMapEntries> ColorBarBands(const MapTableType& map, float outerHeight)
{
    std::array<ColorBarBand, kMapEntries> bands{};
    const float h = outerHeight / 256.0f;
    float y = 0.0f;
    for (int k = 1; k <= kMapEntries; ++k) {
        const MapEntry& e = map.at(k);
        const float next = y + h;
        bands[static_cast<std::size_t>(k - 1)] = ColorBarBand{y, next, ColorValue(e.R, e.G, e.B)};
        y = next;
    }
    return bands;
}

} // namespace sfumatrix
