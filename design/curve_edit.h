#pragma once

// Entries given new OKLCH values one component at a time, as the analysis
// window's curves are drawn: the other two components kept, the colour
// brought into sRGB by reducing its chroma, never by clipping.

#include "palette_state.h"

#include <span>
#include <utility>

namespace sfumatrix::design {

enum class LchComponent { L, C, h };

// The map with each listed entry's component set to its value (L cut to
// 0..1, C to 0 and up, h taken modulo 360 degrees), then encoded by EntryOf.
// Entries not listed, and numbers outside 1..256, are left as they are.
MapTableType WithLchValues(const MapTableType& map, LchComponent component,
                           std::span<const std::pair<int, double>> values);

} // namespace sfumatrix::design
