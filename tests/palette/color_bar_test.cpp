#include "color_bar.h"
#include "color_value.h"

#include <gtest/gtest.h>

namespace sfumatrix {
namespace {

TEST(ColorValue, RedInTheLowByteAndComponentsAbove255CountAs255)
{
    EXPECT_EQ(ColorValue(192, 192, 192), 12632256u);
    EXPECT_EQ(ColorValue(255, 128, 0), 0x0080FFu);
    EXPECT_EQ(ColorValue(300, 0, 32767), 0xFF00FFu);
    EXPECT_EQ(RedOf(0x123456), 0x56);
    EXPECT_EQ(GreenOf(0x123456), 0x34);
    EXPECT_EQ(BlueOf(0x123456), 0x12);
}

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
        EXPECT_NEAR(bands[255].bottom, height, 0.01f);
    }
}

} // namespace
} // namespace sfumatrix
