#include "adjustment.h"

#include "oklab.h"

#include <algorithm>
#include <cmath>

namespace sfumatrix::design {

bool Adjustment::isIdentity() const
{
    return hueDegrees == 0 && chromaPercent == 100 && lightnessShift == 0 && contrastPercent == 100 && gamma == 1;
}

namespace {

MapEntry AdjustedEntry(const MapEntry& entry, const Adjustment& adjustment)
{
    const auto linear = [&](std::int16_t component) {
        const double encoded = std::clamp<int>(component, 0, 255) / 255.0;
        return SrgbToLinear(adjustment.gamma == 1 ? encoded : std::pow(encoded, 1.0 / adjustment.gamma));
    };
    OkLch lch = OkLchOf(OkLabOf(LinearRgb{linear(entry.R), linear(entry.G), linear(entry.B)}));
    lch.L += adjustment.lightnessShift / 100.0;
    lch.L = (lch.L - 0.5) * adjustment.contrastPercent / 100.0 + 0.5;
    lch.C *= adjustment.chromaPercent / 100.0;
    lch.h += adjustment.hueDegrees;
    return EntryOf(OkLabOf(lch));
}

} // namespace

MapTableType AdjustedMap(const MapTableType& map, const Adjustment& adjustment)
{
    if (adjustment.isIdentity())
        return map;
    MapTableType adjusted;
    for (int k = 1; k <= kMapEntries; ++k)
        adjusted.at(k) = AdjustedEntry(map.at(k), adjustment);
    return adjusted;
}

} // namespace sfumatrix::design
