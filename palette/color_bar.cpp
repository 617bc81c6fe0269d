#include "color_bar.h"

#include "color_value.h"

#include <algorithm>
#include <cmath>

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

float EntryMiddle(int entry, float outerHeight)
{
    return (static_cast<float>(entry) - 0.5f) * outerHeight / 256.0f;
}

int EntryAtHeight(float y, float outerHeight)
{
    const int entry = static_cast<int>(std::floor(y * 256.0f / outerHeight)) + 1;
    return std::clamp(entry, 1, kMapEntries);
}

std::vector<MarkRun> OverlappingMarkRuns(std::span<const double> heights, double gap)
{
    std::vector<MarkRun> runs;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        if (!runs.empty() && heights[i] - heights[i - 1] < gap)
            runs.back().last = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

} // namespace sfumatrix
