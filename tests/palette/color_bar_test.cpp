// Packed colour values and the colour bar's geometry: its bands and merged key marks.

#include "color_bar.h"
#include "color_value.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace sfumatrix {
namespace {

TEST(ColorValue, RedInTheLowByteAndComponentsAbove255CountAs255)
{
    // Red sits in the low byte: 192 + 192 × 256 + 192 × 65536 = 12632256.
    EXPECT_EQ(ColorValue(192, 192, 192), 12632256u);
    EXPECT_EQ(ColorValue(255, 128, 0), 0x0080FFu);
    // 300 and 32767 are both held at 255, giving FF in the red and blue bytes.
    EXPECT_EQ(ColorValue(300, 0, 32767), 0xFF00FFu);
    EXPECT_EQ(RedOf(0x123456), 0x56);
    EXPECT_EQ(GreenOf(0x123456), 0x34);
    EXPECT_EQ(BlueOf(0x123456), 0x12);
}

// The heights include some below 256, where each band is a fraction of a pixel. Band 0 starts at
// the top with entry 1's colour, each band begins where the previous one ends, and the last band
// ends at the height.
TEST(ColorBar, BandsTileTheOuterHeightEntryOneOnTop)
{
    MapTableType map;
    for (int k = 1; k <= 256; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), 0, 0};
    for (float height : {337.0f, 369.0f, 256.0f, 100.0f}) {
        const auto bands = ColorBarBands(map, height);
        EXPECT_EQ(bands[0].top, 0.0f);
        EXPECT_EQ(bands[0].color, ColorValue(0, 0, 0));
        EXPECT_EQ(bands[255].color, ColorValue(255, 0, 0));
        for (std::size_t k = 1; k < 256; ++k)
            EXPECT_EQ(bands[k].top, bands[k - 1].bottom) << height << " band " << k;
        // Float sums over 256 bands can drift, hence the tolerance.
        EXPECT_NEAR(bands[255].bottom, height, 0.01f);
    }
}

// Neighbouring marks less than 7 apart merge: 50 and 56.9 are 6.9 apart and join, while 56.9 and
// 64 are 7.1 apart and split. Only neighbours are compared, so 0 and 18 end up in one run through
// 6 and 12.
TEST(ColorBar, MarksCloserThanTheGapMergeIntoRuns)
{
    struct Case {
        std::vector<double> heights;
        std::vector<std::pair<std::size_t, std::size_t>> runs;
    };
    const std::vector<Case> cases{
        {{}, {}},
        {{10}, {{0, 0}}},
        {{2, 3.3, 4.6, 50, 56.9, 64, 335}, {{0, 2}, {3, 4}, {5, 5}, {6, 6}}},
        {{0, 7, 14}, {{0, 0}, {1, 1}, {2, 2}}}, // exactly the gap apart: separate
        {{0, 6, 12, 18}, {{0, 3}}},             // a chain merges whole
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::size_t, std::size_t>> found;
        // Each run gives the first and last index into the heights.
        for (const MarkRun& run : OverlappingMarkRuns(c.heights, 7.0))
            found.emplace_back(run.first, run.last);
        EXPECT_EQ(found, c.runs) << c.heights.size();
    }
}

} // namespace
} // namespace sfumatrix
