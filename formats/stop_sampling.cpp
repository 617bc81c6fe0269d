#include "stop_sampling.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sfumatrix::formats {

std::int16_t MapComponent(double channel)
{
    if (!(channel > 0.0)) // NaN counts as 0
        return 0;
    return static_cast<std::int16_t>(std::min(255.0, std::floor(channel + 0.5)));
}

MapEntry ColourBetween(const ColourStop& a, const ColourStop& b, double x)
{
    const double t = (x - a.position) / (b.position - a.position);
    return MapEntry{MapComponent(a.r + (b.r - a.r) * t), MapComponent(a.g + (b.g - a.g) * t),
                    MapComponent(a.b + (b.b - a.b) * t)};
}

MapTableType SampleStops(std::span<const ColourStop> stops, double lo, double hi)
{
    if (stops.empty())
        throw std::invalid_argument("sampling a gradient needs a stop");
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const double x = lo + (k - 1) / 255.0 * (hi - lo);
        // The last stop at or before x; the one after it lies beyond x.
        const auto after = std::upper_bound(stops.begin(), stops.end(), x,
                                            [](double at, const ColourStop& s) { return at < s.position; });
        if (after == stops.begin() || after == stops.end()) {
            const ColourStop& end = after == stops.begin() ? stops.front() : stops.back();
            map(k) = MapEntry{MapComponent(end.r), MapComponent(end.g), MapComponent(end.b)};
        } else {
            map(k) = ColourBetween(*(after - 1), *after, x);
        }
    }
    return map;
}

} // namespace sfumatrix::formats
