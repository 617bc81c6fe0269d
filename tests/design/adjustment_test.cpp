// Whole-map adjustments: the identity and neutral settings give the map back, greys worked by hand, gamut return.

#include "adjustment.h"

#include "oklab.h"
#include "random_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace sfumatrix::design {
namespace {

MapTableType RandomMap(std::uint64_t seed)
{
    RandomGenerator random(seed);
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map.at(k) = MapEntry{static_cast<std::int16_t>(random.below(256)), static_cast<std::int16_t>(random.below(256)),
                             static_cast<std::int16_t>(random.below(256))};
    return map;
}

int LargestChannelDifference(const MapTableType& p, const MapTableType& q)
{
    int most = 0;
    for (int k = 1; k <= kMapEntries; ++k)
        most = std::max({most, std::abs(p.at(k).R - q.at(k).R), std::abs(p.at(k).G - q.at(k).G),
                         std::abs(p.at(k).B - q.at(k).B)});
    return most;
}

TEST(Adjustment, IdentityGivesTheMapExactly)
{
    MapTableType map = RandomMap(1);
    map.at(9) = MapEntry{300, 32767, 0}; // a loaded map may exceed 255: left as it is
    EXPECT_TRUE(Adjustment{}.isIdentity());
    EXPECT_EQ(AdjustedMap(map, Adjustment{}), map);
}

// Through the whole path without changing anything, only rounding differs.
TEST(Adjustment, WholeTurnsOfHueAndNeutralValuesGiveTheMapBack)
{
    const MapTableType map = RandomMap(2);
    for (double hue : {360.0, -360.0, 1e-12}) {
        Adjustment turn;
        turn.hueDegrees = hue;
        EXPECT_FALSE(turn.isIdentity());
        EXPECT_LE(LargestChannelDifference(AdjustedMap(map, turn), map), 1) << hue;
    }
}

struct GreyCase {
    const char* name;
    Adjustment adjustment;
    std::int16_t in;
    std::int16_t expected; // worked out by hand from the formulas in help.txt
};

// Grey 128: linear 0.2158605, L = cbrt(0.2158605) = 0.5998708.
const GreyCase kGreyCases[] = {
    {"lightness +10: L 0.6998708, linear 0.3428101, encoded 158.19", {0, 100, 10, 100, 1}, 128, 158},
    {"contrast 150: L 0.6498062, encoded 142.93", {0, 100, 0, 150, 1}, 128, 143},
    {"contrast 0: L 0.5, linear 0.125, encoded 99.09", {0, 100, 0, 0, 1}, 128, 99},
    {"gamma 2: sqrt(64/255)·255 = 127.75", {0, 100, 0, 100, 2}, 64, 128},
    {"hue and chroma leave grey alone", {90, 300, 0, 100, 1}, 77, 77},
    {"lightness -100 is black", {0, 100, -100, 100, 1}, 200, 0},
};

TEST(Adjustment, GreysByHand)
{
    for (const GreyCase& c : kGreyCases) {
        MapTableType map;
        map.fill(MapEntry{c.in, c.in, c.in});
        const MapTableType adjusted = AdjustedMap(map, c.adjustment);
        for (int k = 1; k <= kMapEntries; ++k)
            ASSERT_EQ(adjusted.at(k), (MapEntry{c.expected, c.expected, c.expected})) << c.name;
    }
}

// Chroma pushed far out of sRGB: each entry keeps its lightness and hue.
TEST(Adjustment, GamutKeepsLightnessAndHue)
{
    const MapTableType map = RandomMap(3);
    Adjustment adjustment;
    adjustment.chromaPercent = 400;
    adjustment.hueDegrees = 40;
    const MapTableType adjusted = AdjustedMap(map, adjustment);
    for (int k = 1; k <= kMapEntries; ++k) {
        const OkLch before = OkLchOf(OkLabOf(map.at(k)));
        const OkLch after = OkLchOf(OkLabOf(adjusted.at(k)));
        EXPECT_NEAR(after.L, before.L, 0.01) << k;
        if (before.C > 0.03 && after.C > 0.03) { // hue means little near grey, after 8-bit rounding
            EXPECT_NEAR(std::remainder(after.h - before.h - 40, 360.0), 0, 4) << k;
        }
    }
}

} // namespace
} // namespace sfumatrix::design
