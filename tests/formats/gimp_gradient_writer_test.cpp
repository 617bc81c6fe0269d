// Tests that the .ggr writer gives one linear segment per pair of keys that reads back to each key exactly, and refuses
// lists that are not positioned.

#include "gimp_gradient_writer.h"

#include "gimp_gradient.h"
#include "text_lines.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace sfumatrix::formats {
namespace {

TEST(GimpGradientWriter, OneLinearRgbSegmentPerPairOfKeys)
{
    // Positions 1, 52 and 256 fall at (p - 1) / 255 = 0, 0.2 and 1. So three keys make two
    // segments that meet at 0.2.
    const std::vector<PositionedKey> keys = {{0, 0, 0, 1}, {255, 51, 0, 52}, {255, 255, 255, 256}};
    // The carriage return and the line feed in the name each become a space, hence the two
    // trailing spaces on the name line.
    const std::vector<std::string> lines = SplitTextLines(GimpGradientText(keys, "alba\r\n"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "GIMP Gradient");
    EXPECT_EQ(lines[1], "Name: alba  ");
    EXPECT_EQ(lines[2], "2");
    // Entry 52 is at 51/255 = 0.2; 51/255 is 0.2 as well.
    EXPECT_EQ(lines[3], "0 0.1 0.2 0 0 0 1 1 0.2 0 1 0 0");
    // A segment line holds the left, middle and right positions, then the left and right colours
    // as RGBA in 0..1, then 0 0 for linear blending in RGB. The middle sits halfway, at 0.6.
    EXPECT_EQ(lines[4], "0.2 0.6 1 1 0.2 0 1 1 1 1 1 0 0");
}

TEST(GimpGradientWriter, ComponentsAbove255AreWrittenAsOne)
{
    // 300, 32767 and 256 all come out as 1. Keys at 1 and 256 make a single segment from 0 to 1.
    const std::vector<PositionedKey> keys = {{300, 0, 32767, 1}, {0, 256, 0, 256}};
    const std::vector<std::string> lines = SplitTextLines(GimpGradientText(keys, "x"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "0 0.5 1 1 0 1 1 0 1 0 1 0 0");
}

TEST(GimpGradientWriter, ReadBackEachKeyEntryIsItsKeyExactly)
{
    std::vector<PositionedKey> keys;
    // Both ends are among the positions, as the writer demands. % 256 keeps every component within
    // 0..255, so each key can come back unchanged.
    for (int position : {1, 2, 3, 50, 51, 129, 200, 254, 255, 256})
        keys.push_back(PositionedKey{static_cast<std::int16_t>(position % 256),
                                     static_cast<std::int16_t>((position * 37) % 256),
                                     static_cast<std::int16_t>(255 - position % 256), position});
    const GradientsResult back = ReadGimpGradient(GimpGradientText(keys, "chiavi"));
    ASSERT_EQ(back.gradients.size(), 1u) << back.failure->reason;
    for (const PositionedKey& key : keys)
        EXPECT_EQ(back.gradients.front().map(key.position), (MapEntry{key.R, key.G, key.B})) << key.position;
}

TEST(GimpGradientWriter, RefusesAListThatIsNotPositioned)
{
    // In order: no keys, one key, a first key not at 1, a last key not at 256, and two keys at the
    // same position 100.
    const std::vector<std::vector<PositionedKey>> lists = {
        {},
        {{0, 0, 0, 1}},
        {{0, 0, 0, 2}, {1, 1, 1, 256}},
        {{0, 0, 0, 1}, {1, 1, 1, 255}},
        {{0, 0, 0, 1}, {1, 1, 1, 100}, {2, 2, 2, 100}, {3, 3, 3, 256}},
    };
    for (const auto& keys : lists)
        EXPECT_THROW(GimpGradientText(keys, "x"), std::invalid_argument) << keys.size();
}

} // namespace
} // namespace sfumatrix::formats
