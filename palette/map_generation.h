#pragma once

// The generation: key colours interpolated into the 256 entries of a map.

#include "palette_state.h"

#include <array>
#include <cstdint>
#include <span>

namespace sfumatrix {

struct GeneratedMap {
    MapTableType map;
    // rising[i - 1] is the Rising word the run leaves in key colour i
    // (i = 1..n-1): the direction of its segment's blue channel.
    std::array<std::int16_t, kMaxKeyColors> rising{};
};

// Interpolates 2..256 key colours (key 1 first) into the 256 map entries.
// Every fractional quantity is an IEEE single-precision float and every
// operation on it is rounded to single before use; do not "simplify" this
// into double precision or a closed formula, the entries would change.
GeneratedMap GenerateMap(std::span<const KeyColor> keys);

// Runs the generation on the shared state, positioned or evenly spaced as the
// key list is: writes MapTable, the Rising words of keys 1..n-1 and sets
// MapGenerated. Needs at least two key colours (and valid positions).
void GenerateMapInto(PaletteState& state);

} // namespace sfumatrix
