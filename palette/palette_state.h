#pragma once

// The palette as every command sees it: the key colours, the map and the flags
// between them.

#include "one_based_table.h"
#include "segment_kind.h"

#include <cstdint>

namespace sfumatrix {

// Flags hold -1 for true and 0 for false; readers test for -1.
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

inline constexpr int kMaxKeyColors = 256;
inline constexpr int kMapEntries = 256;

struct KeyColor {
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t B = 0;
    // Scratch direction left by the map generation: -1 rising or level, 0 falling.
    std::int16_t Rising = 0;
    friend bool operator==(const KeyColor&, const KeyColor&) = default;
};

struct MapEntry {
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t B = 0;
    friend bool operator==(const MapEntry&, const MapEntry&) = default;
};

using KeyColorTable = OneBasedTable<KeyColor, kMaxKeyColors>;
using MapTableType = OneBasedTable<MapEntry, kMapEntries>;

// The palette state of one run: zero-filled at program start, given its
// start values by the main window's start-up, shared by every command.
struct PaletteState {
    KeyColorTable KeyColors;
    MapTableType MapTable;
    std::int16_t NextKeyIndex = 0; // number of key colours plus one
    std::int16_t MapGenerated = kFalse;
    std::int16_t AutoRefresh = kFalse;
    // A positioned key list puts each key colour at an entry of its own
    // (KeyPositions: the first at 1, the last at 256, strictly increasing);
    // an evenly spaced one leaves the spacing to the generation and ignores
    // KeyPositions. Start-up, reset and the load give an evenly spaced list.
    OneBasedTable<std::int16_t, kMaxKeyColors> KeyPositions;
    std::int16_t KeysPositioned = kFalse;
    // KeyKinds.at(i): how the segment from key i to key i + 1 is interpolated.
    // The last key starts no segment and keeps the default kind; every edit
    // moves a kind with the key that starts its segment.
    OneBasedTable<SegmentKind, kMaxKeyColors> KeyKinds;

    int keyCount() const { return NextKeyIndex - 1; }
    bool hasRoomForKey() const { return keyCount() < kMaxKeyColors; }
    bool canGenerate() const { return NextKeyIndex > 2; }
    bool positioned() const { return KeysPositioned == kTrue; }

    friend bool operator==(const PaletteState&, const PaletteState&) = default;
};

} // namespace sfumatrix
