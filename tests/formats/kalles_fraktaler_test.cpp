// Tests how Kalles Fraktaler's 1024-entry table comes into a map, and that a written palette reads back exactly.

#include "kalles_fraktaler.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

// 1024 keys: entry k is key 4 (k - 1) itself (t whole, f = 0, f' = 0).
TEST(KallesFraktaler, ThousandTwentyFourKeysTakeEveryFourth)
{
    std::string text = "Colors:";
    for (int key = 0; key < 1024; ++key)
        text += std::to_string(key % 256) + ',' + std::to_string(key / 4) + ',' + std::to_string(255 - key % 199)
            + ',';
    const GradientsResult result = ReadKallesFraktaler(text);
    ASSERT_FALSE(result.failure) << result.failure->reason;
    for (int k = 1; k <= kMapEntries; ++k) {
        const int key = 4 * (k - 1);
        EXPECT_EQ(result.gradients[0].map(k), (MapEntry{static_cast<std::int16_t>(key % 256),
                                                        static_cast<std::int16_t>(key / 4),
                                                        static_cast<std::int16_t>(255 - key % 199)}))
            << k;
    }
}

TEST(KallesFraktaler, WritesEveryEntryAsAKey)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), 0, 0};
    map(2) = MapEntry{300, -5, 7};
    const std::string text = KallesFraktalerText(map, {}, "x");
    EXPECT_TRUE(text.starts_with("Colors: 0,0,0,255,0,7,2,0,0,3,0,0,")) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with(",254,0,0,255,0,0,\r\n"));
}

// With 256 keys, t = k - 1 is whole and sin(-pi/2) is -1 exactly, so f' is 0
// and every entry is its own key: the map reads back exactly.
TEST(KallesFraktaler, RoundTripIsExact)
{
    std::mt19937 random(1024);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int trial = 0; trial < 20; ++trial) {
        MapTableType map;
        for (int k = 1; k <= kMapEntries; ++k)
            map(k) = MapEntry{static_cast<std::int16_t>(byte(random)), static_cast<std::int16_t>(byte(random)),
                              static_cast<std::int16_t>(byte(random))};
        const GradientsResult back = ReadKallesFraktaler(KallesFraktalerText(map, FitKeyColors(map, 0), "x"));
        ASSERT_FALSE(back.failure) << back.failure->reason;
        EXPECT_EQ(back.gradients[0].map, map) << trial;
    }
}

} // namespace
} // namespace sfumatrix::formats
