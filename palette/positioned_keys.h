#pragma once

// Key colours placed at chosen entries: their generation, and the fewest keys
// that give a map back.

#include "palette_state.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sfumatrix {

// A key colour at a chosen map entry.
struct PositionedKey {
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t B = 0;
    int position = 1; // map entry 1..256
    SegmentKind kind{}; // of the segment this key starts; the last key's stays default
    friend bool operator==(const PositionedKey&, const PositionedKey&) = default;
};

// Whether keys make a positioned list over `length` entries: at least two,
// the first at entry 1, the last at `length`, positions strictly increasing.
bool ArePositionsValid(std::span<const PositionedKey> keys, int length = kMapEntries);

struct PositionedMap {
    MapTableType map;
    // rising[i - 1]: the Rising word the generation leaves in key i (i = 1..n-1).
    std::vector<std::int16_t> rising;
};

// The positioned generation. Key i and key i + 1 bound a segment of
// L = position(i+1) - position(i) entries, filled with the same per-segment
// arithmetic as the evenly spaced generation, computed as if the segment
// began at entry 1 with a step of L: its shape depends only on its two keys
// and its length. Entry 256 takes the last key. Throws std::invalid_argument
// when the positions are not valid.
PositionedMap GeneratePositionedMap(std::span<const PositionedKey> keys);

// The same generation over any number of entries (2 or more), the last key
// at entry `length`: entries[j - 1] is entry j.
// rising, when given, receives the Rising word of each segment (its blue's direction).
std::vector<MapEntry> GeneratePositionedEntries(std::span<const PositionedKey> keys, int length,
                                                std::vector<std::int16_t>* rising = nullptr);

// The entries at which the evenly spaced generation of these 2..256 key
// colours puts each of them: the first entry of its segment, 256 for the last.
std::vector<PositionedKey> KeyEntriesOfEvenList(std::span<const KeyColor> keys);

// The fewest positioned keys whose generation gives every channel of every
// entry within `tolerance` of the map (0: the same map). Each key is the map
// entry at its position. Works for any components 0..32767.
std::vector<PositionedKey> FitKeyColors(const MapTableType& map, int tolerance);

// The same search over any number of entries (2 or more): entries[j - 1] is entry j.
std::vector<PositionedKey> FitKeyColors(std::span<const MapEntry> entries, int tolerance);

// The same search, where a segment that no linear RGB one gives back may
// also be an OKLab or HSV (either way round) linear segment with the
// midpoint half-way (tryKinds). Among as few keys, linear RGB segments are
// taken first; without tryKinds it is the search above.
std::vector<PositionedKey> FitKeyColors(std::span<const MapEntry> entries, int tolerance, bool tryKinds);

// The key list of the state as positioned keys (keys 1..n with their positions).
std::vector<PositionedKey> PositionedKeysOf(const PaletteState& state);

// The keys a gradient drawn through the state's key list passes: a positioned
// list's own, where the even spacing puts an evenly spaced list's, or, for a
// list too short to generate, the fewest keys that give the map back exactly.
std::vector<PositionedKey> GradientKeysOf(const PaletteState& state);

} // namespace sfumatrix
