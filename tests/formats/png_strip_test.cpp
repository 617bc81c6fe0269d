// Tests that a written PNG strip comes back exactly, and that any readable PNG gives a map from its middle row.

#include "png_fixture.h"

#include "png_strip.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <random>

namespace sfumatrix::formats {
namespace {

using test::EncodePng;
using test::PngPicture;

MapTableType RandomMap(std::uint32_t seed, int ceiling = 255)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> component(0, ceiling);
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(component(random)), static_cast<std::int16_t>(component(random)),
                          static_cast<std::int16_t>(component(random))};
    return map;
}

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

MapTableType Imported(const std::string& bytes)
{
    const GradientsResult result = ReadPngStrip(bytes);
    EXPECT_FALSE(result.failure) << (result.failure ? result.failure->reason : "");
    return !result.gradients.empty() ? result.gradients.front().map : MapTableType{};
}

TEST(PngStrip, IsAnRgbStripOf256ColumnsAndTheAskedHeight)
{
    for (int height : {1, 2, kDefaultStripHeight, kMaxStripHeight}) {
        const std::string png = PngStrip(RandomMap(1), height);
        ASSERT_GT(png.size(), 26u);
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        EXPECT_EQ(BigEndianAt(png, 16), 256u) << height;
        EXPECT_EQ(BigEndianAt(png, 20), static_cast<std::uint32_t>(height));
        EXPECT_EQ(png[24], 8) << "bit depth";
        EXPECT_EQ(png[25], PNG_COLOR_TYPE_RGB);
    }
    EXPECT_THROW(PngStrip(RandomMap(1), 0), std::invalid_argument);
    EXPECT_THROW(PngStrip(RandomMap(1), kMaxStripHeight + 1), std::invalid_argument);
}

TEST(PngStrip, ComesBackExactlyAtEveryHeight)
{
    for (int height : {1, 2, 3, kDefaultStripHeight}) {
        const MapTableType map = RandomMap(static_cast<std::uint32_t>(height));
        EXPECT_EQ(Imported(PngStrip(map, height)), map) << height;
    }
}

TEST(PngStrip, ComponentsAbove255AreWrittenAs255)
{
    MapTableType map = RandomMap(7);
    map(1) = MapEntry{256, 32767, 255};
    map(256) = MapEntry{300, 0, 1000};
    const MapTableType back = Imported(PngStrip(map));
    EXPECT_EQ(back(1), (MapEntry{255, 255, 255}));
    EXPECT_EQ(back(256), (MapEntry{255, 0, 255}));
    EXPECT_EQ(back(2), map(2));
}

// Every row a different colour, and red telling the column apart: the reader
// must take the middle row, entry k from column k - 1.
TEST(PngStrip, ReadsTheMiddleRow)
{
    for (std::uint32_t height : {1u, 2u, 3u, 4u, 7u}) {
        PngPicture picture;
        picture.width = 256;
        picture.height = height;
        picture.sample = [](std::uint32_t x, std::uint32_t y, int c) -> std::uint16_t {
            return c == 0 ? x : c == 1 ? y * 10 : 255 - x;
        };
        const MapTableType map = Imported(EncodePng(picture));
        const std::int16_t middle = static_cast<std::int16_t>(height / 2 * 10);
        for (int k : {1, 2, 129, 256})
            EXPECT_EQ(map(k), (MapEntry{static_cast<std::int16_t>(k - 1), middle,
                                        static_cast<std::int16_t>(256 - k)}))
                << "height " << height << ", entry " << k;
    }
}

// Red holds the column number (16 bits, so wide pictures keep it).
MapTableType ColumnsTakenFrom(std::uint32_t width)
{
    PngPicture picture;
    picture.width = width;
    picture.height = 1;
    picture.bitDepth = 16;
    picture.sample = [](std::uint32_t x, std::uint32_t, int c) -> std::uint16_t {
        return c == 0 ? static_cast<std::uint16_t>(x * 257) : 0; // 8-bit x after scaling, for x < 256
    };
    return Imported(EncodePng(picture));
}

TEST(PngStrip, OtherWidthsAreSampledAtTheNearestOf256EvenSteps)
{
    // Width 2: entries 1..128 sit nearer the first column, 129..256 nearer the second.
    const MapTableType two = ColumnsTakenFrom(2);
    EXPECT_EQ(two(128).R, 0);
    EXPECT_EQ(two(129).R, 1);
    // Width 100: entry k nearest to (k - 1) * 99 / 255; entry 2 is at 0.388 (column 0),
    // entry 3 at 0.776 (column 1), entry 129 at 49.69 (column 50), entry 256 at 99.
    const MapTableType hundred = ColumnsTakenFrom(100);
    EXPECT_EQ(hundred(1).R, 0);
    EXPECT_EQ(hundred(2).R, 0);
    EXPECT_EQ(hundred(3).R, 1);
    EXPECT_EQ(hundred(129).R, 50);
    EXPECT_EQ(hundred(256).R, 99);
    // Width 1: every entry is the one column.
    const MapTableType one = ColumnsTakenFrom(1);
    EXPECT_EQ(one(256).R, 0);
}

TEST(PngStrip, WiderPicturesKeepTheFirstAndLastColumn)
{
    // 511 columns: entry k is exactly at column 2 (k - 1).
    PngPicture picture;
    picture.width = 511;
    picture.height = 1;
    picture.bitDepth = 16;
    picture.sample = [](std::uint32_t x, std::uint32_t, int c) -> std::uint16_t {
        return c == 0 ? static_cast<std::uint16_t>((x / 2) * 257) : c == 1 ? static_cast<std::uint16_t>((x % 2) * 65535) : 0;
    };
    const MapTableType map = Imported(EncodePng(picture));
    for (int k : {1, 2, 100, 256})
        EXPECT_EQ(map(k), (MapEntry{static_cast<std::int16_t>(k - 1), 0, 0})) << k;
}

struct Kind {
    const char* name;
    int colourType;
    int bitDepth;
    bool interlaced;
};

// Every colour type and depth reads as 8-bit RGB: grey repeated, 16-bit
// samples scaled to the nearest byte, palettes looked up, alpha left out.
TEST(PngStrip, ReadsEveryColourTypeAsEightBitRgb)
{
    const Kind kinds[] = {
        {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1, false},
        {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4, false},
        {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8, false},
        {"grey 16-bit interlaced", PNG_COLOR_TYPE_GRAY, 16, true},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
        {"RGB 16-bit", PNG_COLOR_TYPE_RGB, 16, false},
        {"RGB 8-bit interlaced", PNG_COLOR_TYPE_RGB, 8, true},
        {"RGBA 8-bit", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
        {"RGBA 16-bit interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 16, true},
        {"palette 2-bit", PNG_COLOR_TYPE_PALETTE, 2, false},
        {"palette 8-bit interlaced", PNG_COLOR_TYPE_PALETTE, 8, true},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        PngPicture picture;
        picture.width = 256;
        picture.height = 5; // the middle row is row 2
        picture.colourType = kind.colourType;
        picture.bitDepth = kind.bitDepth;
        picture.interlaced = kind.interlaced;
        const int levels = 1 << std::min(kind.bitDepth, 8);
        picture.paletteRgb = {10, 20, 30, 40, 50, 60, 70, 80, 90, 200, 210, 220};
        const bool palette = kind.colourType == PNG_COLOR_TYPE_PALETTE;
        const int paletteSize = 4;
        // The stored value of column x, row y and channel c, before any scaling.
        auto level = [&](std::uint32_t x, std::uint32_t y, int c) -> int {
            if (palette)
                return static_cast<int>((x + y) % paletteSize);
            return static_cast<int>((x * 7 + static_cast<std::uint32_t>(c) * 31 + y * 3) % static_cast<std::uint32_t>(levels));
        };
        picture.sample = [&](std::uint32_t x, std::uint32_t y, int c) -> std::uint16_t {
            const int v = level(x, y, c);
            return static_cast<std::uint16_t>(kind.bitDepth == 16 ? v * 257 : v);
        };
        const MapTableType map = Imported(EncodePng(picture));
        const bool grey = kind.colourType == PNG_COLOR_TYPE_GRAY || kind.colourType == PNG_COLOR_TYPE_GRAY_ALPHA;
        for (int k = 1; k <= kMapEntries; ++k) {
            const auto x = static_cast<std::uint32_t>(k - 1);
            MapEntry expected;
            if (palette) {
                const int i = level(x, 2, 0) * 3;
                expected = {picture.paletteRgb[i], picture.paletteRgb[i + 1], picture.paletteRgb[i + 2]};
            } else {
                // Below 8 bits a level stands for level * 255 / (levels - 1).
                auto byte = [&](int c) {
                    const int v = level(x, 2, c);
                    return static_cast<std::int16_t>(kind.bitDepth < 8 ? v * 255 / (levels - 1) : v);
                };
                expected = grey ? MapEntry{byte(0), byte(0), byte(0)} : MapEntry{byte(0), byte(1), byte(2)};
            }
            ASSERT_EQ(map(k), expected) << "entry " << k;
        }
    }
}

TEST(PngStrip, RefusesWhatIsNotAReadablePng)
{
    const std::string strip = PngStrip(RandomMap(3), 4);
    std::string badChecksum = strip;
    badChecksum[30] ^= 0x55; // inside IHDR's data: its CRC no longer matches
    const std::string cases[] = {
        "",
        "GIMP Palette\n",
        strip.substr(0, 7),            // part of the signature
        strip.substr(0, 8),            // the signature alone
        strip.substr(0, strip.size() / 2), // cut in the image data
        badChecksum,
    };
    for (const std::string& bytes : cases) {
        const GradientsResult result = ReadPngStrip(bytes);
        ASSERT_TRUE(result.failure) << bytes.size();
        EXPECT_TRUE(result.gradients.empty());
        EXPECT_EQ(result.failure->lineNumber, 0);
        EXPECT_NE(result.failure->reason.find("PNG"), std::string::npos) << result.failure->reason;
    }
    EXPECT_EQ(ReadPngStrip("GIF89a....").failure->reason, "Il file non è un'immagine PNG.");
}

TEST(PngStrip, RefusesPicturesTooWideToRead)
{
    // The header of a picture 2^20 + 1 pixels wide and one high, then nothing.
    PngPicture picture;
    picture.width = (1u << 20) + 1;
    picture.height = 1;
    picture.colourType = PNG_COLOR_TYPE_GRAY;
    picture.bitDepth = 1;
    picture.sample = [](std::uint32_t, std::uint32_t, int) -> std::uint16_t { return 0; };
    const GradientsResult result = ReadPngStrip(EncodePng(picture));
    ASSERT_TRUE(result.failure);
    EXPECT_NE(result.failure->reason.find("troppo grande"), std::string::npos);
}

} // namespace
} // namespace sfumatrix::formats
