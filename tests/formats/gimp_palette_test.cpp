// Tests the .gpl reader on GIMP's layout and on palettes of every length, and that a written map comes back exactly.

#include "gimp_palette.h"

#include "even_sampling.h"
#include "text_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace sfumatrix::formats {
namespace {

// Line i holds i % 256, (i / 256) % 256 and i % 7. Lines stay distinct for up to 65536 colours,
// and ColourNumber(i) is the colour on line i.
std::string ColourLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i % 256) + ' ' + std::to_string((i / 256) % 256) + ' ' + std::to_string(i % 7) + '\n';
    return text;
}

MapEntry ColourNumber(int i)
{
    return MapEntry{static_cast<std::int16_t>(i % 256), static_cast<std::int16_t>((i / 256) % 256),
                    static_cast<std::int16_t>(i % 7)};
}

TEST(GimpPalette, ReadsGimpsOwnLayoutWithNamesCommentsAndPadding)
{
    // The reader must get past the header, name, columns and lone # lines, padding, tabs, trailing
    // colour names, a blank line, a comment between colours, CRLF endings and a last line with no
    // newline. Only the three colour lines become keys.
    const std::string text = "GIMP Palette\r\n"
                             "Name: Prova\r\n"
                             "Columns: 4\r\n"
                             "#\r\n"
                             "  8   8   8\tgrigio 3\r\n"
                             "\r\n"
                             "# un commento tra i colori\r\n"
                             "255\t128 0 arancione (255 128 0)\r\n"
                             "0 0 255";
    const GradientsResult result = ReadGimpPalette(text);
    ASSERT_FALSE(result.failure) << result.failure->reason;
    ASSERT_FALSE(result.gradients.front().evenKeys.empty());
    ASSERT_EQ(result.gradients.front().evenKeys.size(), 3u);
    EXPECT_EQ(result.gradients.front().evenKeys[0], (KeyColor{8, 8, 8, 0}));
    EXPECT_EQ(result.gradients.front().evenKeys[1], (KeyColor{255, 128, 0, 0}));
    EXPECT_EQ(result.gradients.front().evenKeys[2], (KeyColor{0, 0, 255, 0}));
}

TEST(GimpPalette, HowManyColoursDecidesWhatComesIn)
{
    // 2..255 colours: evenly spaced key colours, in order.
    for (int count : {2, 3, 255}) {
        const GradientsResult result = ReadGimpPalette("GIMP Palette\n" + ColourLines(count));
        ASSERT_EQ(result.gradients.size(), 1u) << count;
        ASSERT_FALSE(result.gradients.front().evenKeys.empty());
        ASSERT_EQ(result.gradients.front().evenKeys.size(), static_cast<std::size_t>(count));
        // Line count - 1 is the file's last colour, so the last even key must match it.
        const MapEntry last = ColourNumber(count - 1);
        EXPECT_EQ(result.gradients.front().evenKeys.back(), (KeyColor{last.R, last.G, last.B, 0}));
    }
    // 256: the map as it stands.
    const GradientsResult exact = ReadGimpPalette("GIMP Palette\n" + ColourLines(256));
    ASSERT_EQ(exact.gradients.size(), 1u);
    ASSERT_TRUE(exact.gradients.front().evenKeys.empty());
    // With exactly 256 colours, entry k takes line k - 1 unchanged, since entries count from 1.
    for (int k = 1; k <= kMapEntries; ++k)
        ASSERT_EQ(exact.gradients.front().map(k), ColourNumber(k - 1)) << k;
    // More: 256 evenly spaced colours, the first and the last among them.
    // 511 colours put entry k exactly on colour 2 (k - 1); 300 put entry 2 at
    // 1.17 (colour 1) and entry 129 at 150.08 (colour 150).
    const GradientsResult wide = ReadGimpPalette("GIMP Palette\n" + ColourLines(511));
    ASSERT_EQ(wide.gradients.size(), 1u);
    ASSERT_TRUE(wide.gradients.front().evenKeys.empty());
    // Entries 1 and 256 land on colours 0 and 510, the first and last of the file.
    for (int k : {1, 2, 128, 256})
        EXPECT_EQ(wide.gradients.front().map(k), ColourNumber(2 * (k - 1))) << k;
    const GradientsResult threeHundred = ReadGimpPalette("GIMP Palette\n" + ColourLines(300));
    ASSERT_EQ(threeHundred.gradients.size(), 1u);
    EXPECT_EQ(threeHundred.gradients.front().map(2), ColourNumber(1));
    EXPECT_EQ(threeHundred.gradients.front().map(129), ColourNumber(150));
    // Entry 256 lands on 255 * 299 / 255 = 299, the last colour exactly.
    EXPECT_EQ(threeHundred.gradients.front().map(256), ColourNumber(299));
}

TEST(GimpPalette, WritesGimpsHeaderAndOneNamedColourPerEntry)
{
    MapTableType map;
    map(1) = {255, 128, 0};
    map(2) = {300, 32767, 7}; // above 255 only after a load: written as 255
    // The line feed inside the name is written as a space.
    const std::vector<std::string> lines = SplitTextLines(GimpPaletteText(map, "tramonto\nbis"));
    // Four header lines, then one colour line for each of the 256 entries.
    ASSERT_EQ(lines.size(), 4u + 256u);
    EXPECT_EQ(lines[0], "GIMP Palette");
    EXPECT_EQ(lines[1], "Name: tramonto bis");
    EXPECT_EQ(lines[2], "Columns: 16");
    EXPECT_EQ(lines[3], "#");
    // Each colour line names its entry after a tab.
    EXPECT_EQ(lines[4], "255 128 0\tVoce 1");
    EXPECT_EQ(lines[5], "255 255 7\tVoce 2");
    // Index 259 is the four header lines plus 255, so it holds entry 256. That entry was never set
    // and is written as 0 0 0.
    EXPECT_EQ(lines[259], "0 0 0\tVoce 256");
}

TEST(GimpPalette, AMapComesBackExactly)
{
    // A fixed seed keeps the map the same on every run.
    std::mt19937 random(15);
    std::uniform_int_distribution<int> component(0, 255);
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(component(random)), static_cast<std::int16_t>(component(random)),
                          static_cast<std::int16_t>(component(random))};
    const GradientsResult back = ReadGimpPalette(GimpPaletteText(map, "casuale"));
    ASSERT_EQ(back.gradients.size(), 1u);
    // 256 colours read back as the map itself, with no keys kept.
    ASSERT_TRUE(back.gradients.front().evenKeys.empty());
    EXPECT_EQ(back.gradients.front().map, map);
}

} // namespace
} // namespace sfumatrix::formats
