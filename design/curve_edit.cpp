// Setting one OKLCH component of some entries.

#include "curve_edit.h"

#include "oklab.h"

#include <algorithm>
#include <cmath>

namespace sfumatrix::design {

MapTableType WithLchValues(const MapTableType& map, LchComponent component,
                           std::span<const std::pair<int, double>> values)
{
    MapTableType edited = map;
    for (const auto& [entry, value] : values) {
        if (entry < 1 || entry > kMapEntries || !std::isfinite(value))
            continue;
        OkLch lch = OkLchOf(OkLabOf(map(entry)));
        switch (component) {
        case LchComponent::L: lch.L = std::clamp(value, 0.0, 1.0); break;
        case LchComponent::C: lch.C = std::max(value, 0.0); break;
        case LchComponent::h: lch.h = std::fmod(std::fmod(value, 360.0) + 360.0, 360.0); break;
        }
        edited(entry) = EntryOf(OkLabOf(lch));
    }
    return edited;
}

} // namespace sfumatrix::design
