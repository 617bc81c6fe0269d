// Colouring escape counts with a map: entry by count, rotation, clamping, smooth blends, rows.

#include "coloring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sfumatrix::fractal {
namespace {

// Entry j (1..256) holds j - 1 in red and distinct values in green and blue.
MapTableType Ramp()
{
    MapTableType map;
    // Red holds j - 1, so a pixel's red byte names its entry. Green and blue only keep the
    // entries' colours distinct.
    for (int j = 1; j <= kMapEntries; ++j)
        map(j) = MapEntry{static_cast<std::int16_t>(j - 1), static_cast<std::int16_t>(255 - (j - 1)),
                          static_cast<std::int16_t>((j * 7) % 256)};
    return map;
}

// The pixel is opaque, with alpha 0xFF in the top byte and then red, green and blue from bit 16
// down; Pixel(1, 2, 3) is 0xFF010203.
Rgb32 Pixel(int r, int g, int b) { return 0xFF000000u | r << 16 | g << 8 | b; }
Rgb32 EntryColor(int j) { return Pixel(j - 1, 255 - (j - 1), (j * 7) % 256); }

// Builds a one-row image with one pixel per count. Fractions are assigned only when some are
// given.
EscapeImage Counts(std::vector<std::uint32_t> counts, std::vector<float> fractions = {})
{
    EscapeImage image({static_cast<int>(counts.size()), 1});
    image.counts.assign(counts.begin(), counts.end());
    if (!fractions.empty())
        image.fractions.assign(fractions.begin(), fractions.end());
    return image;
}

TEST(Coloring, EscapedAtNTakesEntryNMod256PlusOneAndInsideTakesEntryOne)
{
    // Count n takes entry n mod 256 + 1, so 255 gives 256, 256 wraps to 1, and 4096 + 7 gives 8.
    // Count 0, the inside, takes entry 1.
    const EscapeImage image = Counts({0, 1, 2, 255, 256, 257, 4096 + 7});
    std::vector<Rgb32> out(image.counts.size());
    ColorImage(image, Ramp(), {}, out);
    EXPECT_EQ(out, (std::vector<Rgb32>{EntryColor(1), EntryColor(2), EntryColor(3), EntryColor(256), EntryColor(1),
                                       EntryColor(2), EntryColor(8)}));
}

TEST(Coloring, OffsetRotatesTheMap)
{
    const EscapeImage image = Counts({0, 1, 250});
    std::vector<Rgb32> out(3);
    // The offset is added before wrapping. With 10, count 250 gives 260 mod 256 + 1 = 5. With -1,
    // count 0 gives 256. An offset of 266 acts as 10.
    ColorImage(image, Ramp(), {false, 10}, out);
    EXPECT_EQ(out, (std::vector<Rgb32>{EntryColor(11), EntryColor(12), EntryColor(5)}));
    ColorImage(image, Ramp(), {false, -1}, out);
    EXPECT_EQ(out, (std::vector<Rgb32>{EntryColor(256), EntryColor(1), EntryColor(250)}));
    ColorImage(image, Ramp(), {false, 256 + 10}, out);
    EXPECT_EQ(out[0], EntryColor(11));
}

TEST(Coloring, ComponentsAboveTheByteCountAs255)
{
    MapTableType map;
    map(1) = MapEntry{300, 32767, 0};
    const EscapeImage image = Counts({0});
    std::vector<Rgb32> out(1);
    ColorImage(image, map, {}, out);
    EXPECT_EQ(out[0], Pixel(255, 255, 0));
}

TEST(Coloring, SmoothBlendsTowardsTheNextEntry)
{
    MapTableType map;
    map(1) = MapEntry{0, 0, 0};
    map(4) = MapEntry{100, 0, 200};
    map(5) = MapEntry{200, 255, 0};
    map(256) = MapEntry{10, 20, 30};
    // Count 3 is entry 4, blended towards entry 5 by its fraction; at 0.5, green (0 + 255) / 2 =
    // 127.5 gives 128, with halves rounding up. Count 255 blends across the wrap to entry 1: 0.75
    // * (10, 20, 30) gives (8, 15, 23).
    const EscapeImage image = Counts({3, 3, 3, 255, 0}, {0.0f, 0.5f, 1.0f, 0.25f, 0.0f});
    std::vector<Rgb32> out(5);
    ColorImage(image, map, {true, 0}, out);
    EXPECT_EQ(out, (std::vector<Rgb32>{Pixel(100, 0, 200), Pixel(150, 128, 100), Pixel(200, 255, 0),
                                       Pixel(8, 15, 23), Pixel(0, 0, 0)}));
    // Off, the fraction is ignored.
    ColorImage(image, map, {false, 0}, out);
    EXPECT_EQ(out[1], Pixel(100, 0, 200));
}

// Colouring a row at a time, as the iterating threads do, gives ColorImage's
// pixels; without smooth colouring so do the indices looked up in
// ColorsByIndex, components above 255 included.
TEST(Coloring, RowsAndIndicesGiveColorImagesPixels)
{
    MapTableType map = Ramp();
    map(3) = MapEntry{300, 32767, 7};
    EscapeImage image({4, 3});
    image.counts = {0, 1, 2, 3, 255, 256, 257, 511, 4096 + 2, 7, 0, 1};
    image.fractions = {0.0f, 0.5f, 0.25f, 1.0f, 0.75f, 0.1f, 0.9f, 0.5f, 0.5f, 0.0f, 0.0f, 0.3f};
    // Offsets 254 and 3 make counts wrap past entry 256, and the out-of-range map(3) checks that
    // every path clamps alike.
    for (const Coloring coloring : {Coloring{false, 0}, Coloring{false, 254}, Coloring{true, 0}, Coloring{true, 3}}) {
        SCOPED_TRACE(std::to_string(coloring.smooth) + ", offset " + std::to_string(coloring.offset));
        std::vector<Rgb32> whole(image.counts.size());
        ColorImage(image, map, coloring, whole);
        const auto colors = ColorsByIndex(map, coloring.offset);
        std::vector<Rgb32> byRow(whole.size()), byIndex(whole.size());
        for (int row = 0; row < image.size.height; ++row) {
            // This is the row's four pixels in the whole-image layout, filled by ColorRow from the
            // precomputed table.
            const std::span<Rgb32> out = std::span(byRow).subspan(image.index(0, row), 4);
            ColorRow(image, row, colors, coloring.smooth, out);
            std::uint8_t indices[4];
            IndexRow(image, row, indices);
            for (int x = 0; x < 4; ++x)
                byIndex[image.index(x, row)] = colors[indices[x]];
        }
        EXPECT_EQ(byRow, whole);
        // Byte indices name table entries and cannot carry a smooth blend, so they are compared
        // only without one.
        if (!coloring.smooth) {
            EXPECT_EQ(byIndex, whole);
        }
    }
    // Index 2 at offset 0 is entry 3, whose 300 and 32767 are clamped in the table.
    EXPECT_EQ(ColorsByIndex(map, 0)[2], Pixel(255, 255, 7));
}

} // namespace
} // namespace sfumatrix::fractal
