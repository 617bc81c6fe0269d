// Tests that the Mandelbulber writer holds only maps that end on their first colour, and reads back exactly those
// it can hold.

#include "mandelbulber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

TEST(Mandelbulber, CanHoldOnlyAMapThatEndsOnItsFirstColour)
{
    MapTableType map;
    map(1) = MapEntry{10, 20, 30};
    map(256) = MapEntry{10, 20, 30};
    EXPECT_TRUE(MandelbulberCanHold(map));
    map(256) = MapEntry{10, 20, 31};
    EXPECT_FALSE(MandelbulberCanHold(map));
    map(1) = MapEntry{255, 0, 0};
    map(256) = MapEntry{300, 0, 0}; // both written as 255
    EXPECT_TRUE(MandelbulberCanHold(map));
}

TEST(Mandelbulber, WritesTwoStopsAroundEachEntry)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), 255, 255};
    const std::string text = MandelbulberText(map, {}, "x");
    // Mandelbulber's one line, with its mark. Entry 2 is at 39.2: two stops
    // some way either side, c then c + 1 (255 stays).
    EXPECT_TRUE(text.starts_with("[gradient] 0 00ffff ")) << text.substr(0, 60);
    EXPECT_NE(text.find(" 01ffff "), std::string::npos);
    EXPECT_NE(text.find(" 02ffff "), std::string::npos);
    EXPECT_NE(text.find(" feffff "), std::string::npos);
    EXPECT_TRUE(text.ends_with(" ffffff\n")) << text.substr(text.size() - 40);
    EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 2 * (1 + 2 * 254));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

MapTableType PatternMap(int shift)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>((k + shift) % 256), static_cast<std::int16_t>((7 * k + shift) % 256),
                          static_cast<std::int16_t>((255 - k + 3 * shift) % 256)};
    return map;
}

// Across the 256 shifts every entry takes every value 0..255 in each
// channel, so every stop pair is checked with every colour: exact.
TEST(Mandelbulber, RoundTripIsExactForMapsItCanHold)
{
    for (int shift = 0; shift < 256; ++shift) {
        MapTableType map = PatternMap(shift);
        map(256) = map(1);
        ASSERT_TRUE(MandelbulberCanHold(map));
        const GradientsResult back = ReadMandelbulber(MandelbulberText(map, FitKeyColors(map, 0), "x"));
        ASSERT_FALSE(back.failure) << back.failure->reason;
        ASSERT_EQ(back.gradients.size(), 1u);
        ASSERT_EQ(back.gradients[0].map, map) << shift;
    }
}

TEST(Mandelbulber, AMapItCannotHoldEndsOnItsFirstColour)
{
    const MapTableType map = PatternMap(5);
    ASSERT_FALSE(MandelbulberCanHold(map));
    const GradientsResult back = ReadMandelbulber(MandelbulberText(map, FitKeyColors(map, 0), "x"));
    ASSERT_FALSE(back.failure) << back.failure->reason;
    for (int k = 1; k < kMapEntries; ++k)
        EXPECT_EQ(back.gradients[0].map(k), map(k)) << k;
    EXPECT_EQ(back.gradients[0].map(256), map(1));
}

} // namespace
} // namespace sfumatrix::formats
