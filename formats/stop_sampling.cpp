#include "stop_sampling.h"

#include <algorithm>
#include <cmath>

namespace sfumatrix::formats {

namespace {

std::int16_t RoundedChannel(double c)
{
    if (!(c > 0.0)) // NaN counts as 0
        return 0;
    return static_cast<std::int16_t>(std::floor(std::min(c, 255.0) + 0.5));
}

} // namespace

StopColour LinearBlend(const StopColour& from, const StopColour& to, double t)
{
    return {from.r + t * (to.r - from.r), from.g + t * (to.g - from.g), from.b + t * (to.b - from.b)};
}

double SamplePoint(int entry, double lo, double hi)
{
    if (entry >= kMapEntries)
        return hi;
    return lo + (entry - 1) * (hi - lo) / (kMapEntries - 1);
}

StopColour ColourAtX(std::span<const ColourStop> stops, double x, const StopBlend& blend)
{
    // The last stop at or before x.
    const auto after = std::upper_bound(stops.begin(), stops.end(), x,
                                        [](double value, const ColourStop& stop) { return value < stop.x; });
    if (after == stops.begin())
        return stops.front().colour;
    if (after == stops.end())
        return stops.back().colour;
    const auto i = static_cast<std::size_t>(after - stops.begin()) - 1;
    const double t = (x - stops[i].x) / (stops[i + 1].x - stops[i].x);
    return blend(i, t);
}

StopColour ColourAtX(std::span<const ColourStop> stops, double x)
{
    return ColourAtX(stops, x, [stops](std::size_t i, double t) {
        return LinearBlend(stops[i].colour, stops[i + 1].colour, t);
    });
}

MapEntry RoundedEntry(const StopColour& colour)
{
    return {RoundedChannel(colour.r), RoundedChannel(colour.g), RoundedChannel(colour.b)};
}

MapTableType SampleStops(std::span<const ColourStop> stops, double lo, double hi, const StopBlend& blend)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = RoundedEntry(ColourAtX(stops, SamplePoint(k, lo, hi), blend));
    return map;
}

MapTableType SampleStops(std::span<const ColourStop> stops, double lo, double hi)
{
    return SampleStops(stops, lo, hi, [stops](std::size_t i, double t) {
        return LinearBlend(stops[i].colour, stops[i + 1].colour, t);
    });
}

} // namespace sfumatrix::formats
