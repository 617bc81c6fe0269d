#pragma once

// Kalles Fraktaler's 1024-entry palette table: N key colours spread over a
// cycle with a cosine ease, the last key blending back into the first.

#include "colouring_model.h"
#include "palette_state.h"

#include <array>
#include <cstdint>
#include <span>

namespace sfumatrix::colouring {

inline constexpr int kKfTableEntries = 1024;
inline constexpr std::size_t kKfLeastKeys = 2;
inline constexpr std::size_t kKfMostKeys = 1024;

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

using KfTable = std::array<Rgb8, kKfTableEntries>;

// For i = 0..1023: t = i N / 1024, p = floor t, q = (p + 1) mod N,
// f = t - p, e = sin((f - 1/2) pi) / 2 + 1/2, each channel
// e key[q] + (1 - e) key[p] in double, cut to its whole part. `keys` holds
// 2..1024 colours (fewer gives an all-black table, more are not read).
KfTable MakeKfTable(std::span<const Rgb8> keys);

// A map's 256 entries as KF key colours (components outside 0..255 taken as
// the nearest end): table entry 4 (k - 1) is entry k exactly, the three
// between are eased blends of k and k + 1.
std::array<Rgb8, kMapEntries> MapKeys(const MapTableType& map);

} // namespace sfumatrix::colouring
