#pragma once

#include "palette_state.h"

namespace sfumatrix {

// The map shifted cyclically by k entries: entry j moves to entry j + k,
// the last ones coming round to the top, as colour cycling turns a map.
// Any k, negative too; rotating by k and then by 256 - k gives the map back.
inline MapTableType RotateMap(const MapTableType& map, int k)
{
    MapTableType rotated;
    const int shift = ((k % kMapEntries) + kMapEntries) % kMapEntries;
    for (int j = 1; j <= kMapEntries; ++j)
        rotated.at((j - 1 + shift) % kMapEntries + 1) = map.at(j);
    return rotated;
}

} // namespace sfumatrix
