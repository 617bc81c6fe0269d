// KF's eased 1024-entry table from its key colours.

#include "kf_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfumatrix::colouring {

KfTable MakeKfTable(std::span<const Rgb8> keys)
{
    KfTable table{};
    // With fewer than two keys the value-initialised table is returned, every entry 0, 0, 0.
    if (keys.size() < kKfLeastKeys)
        return table;
    const std::size_t n = std::min(keys.size(), kKfMostKeys);
    for (int i = 0; i < kKfTableEntries; ++i) {
        // Spreads the n keys evenly over the 1024 entries. For example, with n = 4 and i = 300: t
        // = 1.171875, p = 1, q = 2, f = 0.171875.
        const double t = static_cast<double>(i) * static_cast<double>(n) / kKfTableEntries;
        const double p = std::floor(t);
        const auto pi = static_cast<std::size_t>(p);
        // The modulo makes the last key's stretch ease into key 0, so the table is one closed
        // cycle.
        const std::size_t qi = (pi + 1) % n;
        const double f = t - p;
        // e is 0 at f = 0, so each entry i = 1024 p / n is key p itself. It then rises along the
        // sine's half wave towards 1 at the next key.
        const double e = std::sin((f - 0.5) * std::numbers::pi) / 2.0 + 0.5;
        auto channel = [&](std::uint8_t Rgb8::*c) {
            // e lies in 0..1, so the mix stays within 0..255, and the cast drops its fraction.
            return static_cast<std::uint8_t>(e * keys[qi].*c + (1.0 - e) * keys[pi].*c);
        };
        table[static_cast<std::size_t>(i)] = Rgb8{channel(&Rgb8::r), channel(&Rgb8::g), channel(&Rgb8::b)};
    }
    return table;
}

std::array<Rgb8, kMapEntries> MapKeys(const MapTableType& map)
{
    auto byte = [](std::int16_t v) { return static_cast<std::uint8_t>(std::clamp<int>(v, 0, 255)); };
    std::array<Rgb8, kMapEntries> keys{};
    // The map is read with 1-based indices 1..256 into the 0-based keys.
    for (int k = 1; k <= kMapEntries; ++k)
        keys[static_cast<std::size_t>(k - 1)] = Rgb8{byte(map(k).R), byte(map(k).G), byte(map(k).B)};
    return keys;
}

} // namespace sfumatrix::colouring
