// Tests the Ultra Fractal reader's warnings and the writer: an index for every entry, keys exact and the map within
// one on reading back.

#include "ultra_fractal.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

TEST(UltraFractal, WarnsOfSkippedEntries)
{
    const GradientsResult result
        = ReadUltraFractal("a {\nopacity:\n}\nb {\nmapping:\n}\nc {\ngradient:\nindex=0 color=1\n}\n");
    ASSERT_EQ(result.gradients.size(), 1u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0], "2 voci senza gradiente sono state saltate.");
}

TEST(UltraFractal, WritesOneEntryOfKeys)
{
    const std::vector<PositionedKey> keys = {{1, 2, 3, 1}, {255, 0, 300, 129}, {0, 0, 0, 256}};
    EXPECT_EQ(UltraFractalText(MapTableType{}, keys, "Alba \"rosa\"\n"),
              "Alba__rosa__ {\ngradient:\n  title=\"Alba 'rosa' \" smooth=no\n"
              "  index=0 color=197121\n  index=200 color=16711935\n  index=399 color=0\n}\n");
}

// Every entry's smallest index brings it back: keys on all 256 entries
// read back as themselves.
TEST(UltraFractal, EveryEntryHasAnIndex)
{
    std::vector<PositionedKey> keys;
    for (int k = 1; k <= kMapEntries; ++k)
        keys.push_back({static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>((k * 7) % 256),
                        static_cast<std::int16_t>(255 - (k - 1)), k});
    const GradientsResult back = ReadUltraFractal(UltraFractalText(MapTableType{}, keys, "tutte"));
    ASSERT_FALSE(back.failure) << back.failure->reason;
    for (const PositionedKey& key : keys)
        EXPECT_EQ(back.gradients[0].map(key.position), (MapEntry{key.R, key.G, key.B})) << key.position;
}

// A random map's fewest keys read back: the keys exactly, and between them
// Ultra Fractal's linear mix, within 1 of the generation's.
TEST(UltraFractal, RoundTripKeysExactMapWithinOne)
{
    std::mt19937 random(20261215);
    for (int trial = 0; trial < 40; ++trial) {
        MapTableType map;
        // Smooth-ish maps: a few random anchors joined by ramps, as maps are.
        std::uniform_int_distribution<int> byte(0, 255);
        MapEntry from{static_cast<std::int16_t>(byte(random)), static_cast<std::int16_t>(byte(random)),
                      static_cast<std::int16_t>(byte(random))};
        for (int k = 1; k <= kMapEntries; k += 32) {
            const MapEntry to{static_cast<std::int16_t>(byte(random)), static_cast<std::int16_t>(byte(random)),
                              static_cast<std::int16_t>(byte(random))};
            for (int j = 0; j < 32 && k + j <= kMapEntries; ++j)
                map(k + j) = MapEntry{static_cast<std::int16_t>(from.R + (to.R - from.R) * j / 32),
                                      static_cast<std::int16_t>(from.G + (to.G - from.G) * j / 32),
                                      static_cast<std::int16_t>(from.B + (to.B - from.B) * j / 32)};
            from = to;
        }
        if (trial % 4 == 3) // and some with no shape at all
            for (int k = 1; k <= kMapEntries; ++k)
                map(k) = MapEntry{static_cast<std::int16_t>(byte(random)), static_cast<std::int16_t>(byte(random)),
                                  static_cast<std::int16_t>(byte(random))};
        const std::vector<PositionedKey> keys = FitKeyColors(map, 0);
        const GradientsResult back = ReadUltraFractal(UltraFractalText(map, keys, "giro"));
        ASSERT_FALSE(back.failure) << back.failure->reason;
        ASSERT_EQ(back.gradients.size(), 1u);
        EXPECT_EQ(back.gradients[0].name, "giro");
        for (const PositionedKey& key : keys)
            EXPECT_EQ(back.gradients[0].map(key.position), (MapEntry{key.R, key.G, key.B}));
        for (int k = 1; k <= kMapEntries; ++k) {
            const MapEntry& a = map(k);
            const MapEntry& b = back.gradients[0].map(k);
            EXPECT_LE(std::abs(a.R - b.R), 1) << trial << " entry " << k;
            EXPECT_LE(std::abs(a.G - b.G), 1) << trial << " entry " << k;
            EXPECT_LE(std::abs(a.B - b.B), 1) << trial << " entry " << k;
        }
    }
}

TEST(UltraFractal, WriterRefusesAListThatIsNotPositioned)
{
    const std::vector<PositionedKey> keys = {{0, 0, 0, 1}, {1, 1, 1, 255}};
    EXPECT_THROW(UltraFractalText(MapTableType{}, keys, "x"), std::invalid_argument);
}

} // namespace
} // namespace sfumatrix::formats
