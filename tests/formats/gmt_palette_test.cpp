// Tests how .cpt slices, discontinuities, HSV and categorical tables sample, what is taken for a table, and that
// the writer reads back exactly in few slices.

#include "gmt_palette.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

NamedGradient Only(const std::string& text)
{
    const GradientsResult result = ReadGmtPalette(text);
    EXPECT_FALSE(result.failure) << result.failure->reason;
    EXPECT_EQ(result.gradients.size(), result.failure ? 0u : 1u);
    return result.gradients.empty() ? NamedGradient{} : result.gradients.front();
}

MapEntry Rgb(int r, int g, int b)
{
    return {static_cast<std::int16_t>(r), static_cast<std::int16_t>(g), static_cast<std::int16_t>(b)};
}

// Over 0..10 entry k samples z = (k - 1) * 10 / 255, a share (k - 1) / 255
// of the way: black to white gives k - 1.
TEST(GmtPalette, SlicesSampleTheirShareOfTheWholeRange)
{
    const NamedGradient g = Only("# COLOR_MODEL = RGB\n0 black 10 white\nB red\nF red\nN red\n");
    for (int k = 1; k <= kMapEntries; ++k)
        ASSERT_EQ(g.map(k), Rgb(k - 1, k - 1, k - 1)) << k;
    EXPECT_EQ(g.synthesisTolerance, 0); // both ends are entries 1 and 256
    // A boundary at 5 falls at entry 128.5: the sampling is fractional.
    EXPECT_EQ(Only("0 black 5 128\n5 128 10 white\n").synthesisTolerance, 1);
}

// Entry 52 samples z = 51 exactly, where the upper slice begins.
TEST(GmtPalette, AtADiscontinuityTheUpperSliceWins)
{
    const NamedGradient g = Only("0 black 51 black\n51 white 255 blue\n");
    EXPECT_EQ(g.map(51), Rgb(0, 0, 0));
    EXPECT_EQ(g.map(52), Rgb(255, 255, 255));
    EXPECT_EQ(g.map(256), Rgb(0, 0, 255)); // the last slice takes the top
    EXPECT_EQ(g.synthesisTolerance, 0);
}

// Red (hue 0) to blue (hue 240). At entry 128, t = 127/255:
//   in HSV the hue is 240 * 127 / 255, just short of green: 2 255 0;
//   in RGB the colour is 255 - 127 = 128 red, 127 blue.
TEST(GmtPalette, LowerCaseHsvBlendsInHsvUpperCaseOnlyReadsHsv)
{
    const std::string slice = "0 0/1/1 255 240/1/1\n";
    struct Case {
        const char* model;
        MapEntry at128;
    };
    const Case cases[] = {{"hsv", Rgb(2, 255, 0)}, {"+HSV", Rgb(2, 255, 0)}, {"HSV", Rgb(128, 0, 127)}};
    for (const Case& c : cases) {
        const NamedGradient g = Only(std::string("# COLOR_MODEL = ") + c.model + '\n' + slice);
        EXPECT_EQ(g.map(1), Rgb(255, 0, 0)) << c.model;
        EXPECT_EQ(g.map(128), c.at128) << c.model;
        EXPECT_EQ(g.map(256), Rgb(0, 0, 255)) << c.model;
    }
    EXPECT_EQ(Only("# COLOR_MODEL = hsv\n" + slice).synthesisTolerance, 1);
}

// Three keys: entry k takes key floor((k - 1) * 3 / 256): 86 -> 0, 87 -> 1, 171 -> 1, 172 -> 2.
TEST(GmtPalette, CategoricalKeysShareTheEntriesEvenly)
{
    const NamedGradient g = Only("# Name: semaforo\n1 red ;stop\n2 yellow\n3 green\n");
    EXPECT_EQ(g.name, "semaforo");
    EXPECT_EQ(g.map(86), Rgb(255, 0, 0));
    EXPECT_EQ(g.map(87), Rgb(255, 255, 0));
    EXPECT_EQ(g.map(171), Rgb(255, 255, 0));
    EXPECT_EQ(g.map(172), Rgb(0, 255, 0));
    EXPECT_EQ(g.synthesisTolerance, 0);
    // Separate fields need the hint: without it four numbers are a slice.
    const NamedGradient hinted = Only("# CATEGORICAL\nuno 255 0 0\ndue 0 0 255\n");
    EXPECT_EQ(hinted.map(128), Rgb(255, 0, 0));
    EXPECT_EQ(hinted.map(129), Rgb(0, 0, 255));
}

TEST(GmtPalette, SniffsTablesButNotOtherText)
{
    EXPECT_TRUE(LooksLikeGmtPalette("# COLOR_MODEL = RGB\n0 black 1 white\n"));
    EXPECT_TRUE(LooksLikeGmtPalette("#\n-5 0/0/0 5 255/255/255 L\n"));
    EXPECT_TRUE(LooksLikeGmtPalette("1 red\n2 blue\n"));
    EXPECT_FALSE(LooksLikeGmtPalette("GIMP Palette\n0 0 0\n"));
    EXPECT_FALSE(LooksLikeGmtPalette("0 0 0 nero\n255 255 255\n")); // a .map line
    EXPECT_FALSE(LooksLikeGmtPalette("8BGR"));
}

MapTableType RandomMap(std::mt19937& random)
{
    std::uniform_int_distribution<int> channel(0, 255);
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = Rgb(channel(random), channel(random), channel(random));
    return map;
}

int SliceCount(const std::string& text)
{
    int count = 0;
    for (char c : text)
        count += c == '\n';
    return count - 2; // the two header lines
}

TEST(GmtPaletteWriter, ReadingBackGivesTheMapExactly)
{
    std::mt19937 random(7);
    std::vector<MapTableType> maps;
    for (int i = 0; i < 5; ++i)
        maps.push_back(RandomMap(random));
    maps.push_back(GeneratePositionedMap(std::vector<PositionedKey>{{0, 0, 0, 1}, {255, 128, 64, 256}}).map);
    maps.push_back(GeneratePositionedMap(std::vector<PositionedKey>{
                                             {10, 200, 30, 1}, {250, 0, 90, 77}, {0, 0, 255, 180}, {255, 255, 0, 256}})
                       .map);
    MapTableType loud = maps.front();
    loud(3) = Rgb(300, 32767, 0); // a loaded .map's components above 255
    for (const MapTableType& map : maps) {
        const std::string text = GmtPaletteText(map, FitKeyColors(map, 0), "prova");
        const NamedGradient back = Only(text);
        EXPECT_EQ(back.name, "prova");
        EXPECT_EQ(back.synthesisTolerance, 0);
        for (int k = 1; k <= kMapEntries; ++k)
            ASSERT_EQ(back.map(k), map(k)) << k;
    }
    const NamedGradient clamped = Only(GmtPaletteText(loud, FitKeyColors(loud, 0), "forte"));
    EXPECT_EQ(clamped.map(3), Rgb(255, 255, 0));
}

TEST(GmtPaletteWriter, SmoothRampsTakeFewSlices)
{
    MapTableType grey;
    for (int k = 1; k <= kMapEntries; ++k)
        grey(k) = Rgb(k - 1, k - 1, k - 1);
    const std::string text = GmtPaletteText(grey, FitKeyColors(grey, 0), "grigio");
    EXPECT_EQ(SliceCount(text), 1);
    EXPECT_NE(text.find("\n0 0/0/0 255 255/255/255\n"), std::string::npos);

    // Linear with rounding half up, from 0 0 0 to 255 128 64: one slice.
    MapTableType ramp;
    for (int k = 1; k <= kMapEntries; ++k)
        ramp(k) = Rgb(k - 1, (128 * (k - 1) + 127) / 255, (64 * (k - 1) + 127) / 255);
    const std::vector<PositionedKey> ends = {{0, 0, 0, 1}, {255, 128, 64, 256}};
    EXPECT_EQ(SliceCount(GmtPaletteText(ramp, ends, "rampa")), 1);
}

} // namespace
} // namespace sfumatrix::formats
