// The texts of the main window's list: key list lines, map listings, and line splitting.

#include "listing_text.h"
#include "map_generation.h"

#include <gtest/gtest.h>

namespace sfumatrix {
namespace {

// The code lists blue, then green, then red in hex capitals. A nonzero part has no padding and a
// zero part is written "00": 10,5,200 gives C8 5 A, so "C85A", and 300,0,15 gives F 00 12C.
TEST(KeyListText, LinesFollowTheHexCodeRule)
{
    struct Case {
        int i;
        KeyColor key;
        const char* line;
    };
    const Case cases[] = {
        {1, {255, 128, 0, 0}, "1.Colore: 0080FF - Rosso=255 Verde=128 Blu=0"},
        {2, {10, 5, 200, 0}, "2.Colore: C85A - Rosso=10 Verde=5 Blu=200"},
        {3, {0, 0, 0, 0}, "3.Colore: 000000 - Rosso=0 Verde=0 Blu=0"},
        {4, {16, 32, 255, 0}, "4.Colore: FF2010 - Rosso=16 Verde=32 Blu=255"},
        {5, {300, 0, 15, 0}, "5.Colore: F0012C - Rosso=300 Verde=0 Blu=15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyListLine(c.i, c.key), c.line);
}

TEST(KeyListText, AlwaysStartsWithTheThreeHeaderLines)
{
    PaletteState state;
    // A NextKeyIndex of 1 means no keys, so only the three header lines remain.
    state.NextKeyIndex = 1;
    EXPECT_EQ(KeyListLines(state), (std::vector<std::string>{"", " Elenco RGB dei colori selezionati", ""}));

    state.NextKeyIndex = 3;
    state.KeyColors(1) = {255, 128, 0, 0};
    state.KeyColors(2) = {10, 5, 200, 0};
    // Only keys 1 up to NextKeyIndex-1 are listed, so key 3 is left out even though it is set.
    state.KeyColors(3) = {1, 1, 1, 0}; // a leftover beyond the count
    const auto lines = KeyListLines(state);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "1.Colore: 0080FF - Rosso=255 Verde=128 Blu=0");
    EXPECT_EQ(lines[4], "2.Colore: C85A - Rosso=10 Verde=5 Blu=200");
}

TEST(MapListing, GeneratedBlackOrangeWhite)
{
    const KeyColor keys[] = {{0, 0, 0, 0}, {255, 128, 0, 0}, {255, 255, 255, 0}};
    // Three header lines come before the 256 entry lines, 259 lines in all.
    const auto lines = GeneratedMapListing(GenerateMap(keys).map);
    ASSERT_EQ(lines.size(), 259u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], " Sequenza in formato *.map dei colori selezionati");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "1.  0 0 0");
    // The red value is right-aligned in three characters straight after "index.", so one- and
    // two-digit indices leave spaces that a three-digit index does not.
    EXPECT_EQ(lines[3 + 9], "10. 18 9 0");
    EXPECT_EQ(lines[3 + 99], "100.197 99 0");
    EXPECT_EQ(lines[3 + 255], "256.255 255 255");
}

TEST(MapListing, LoadedMapNamesThePath)
{
    // A default table is all black. The loaded listing adds a line naming the path after one
    // leading space, which gives 260 lines.
    const auto lines = LoadedMapListing(MapTableType{}, "/tmp/a b.map");
    ASSERT_EQ(lines.size(), 260u);
    EXPECT_EQ(lines[1], " Sequenza in formato *.map dei colori del file");
    EXPECT_EQ(lines[2], " /tmp/a b.map");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "1.  0 0 0");
    EXPECT_EQ(lines[259], "256.0 0 0");
}

} // namespace
} // namespace sfumatrix

#include "text_lines.h"

namespace sfumatrix {
namespace {

// CR LF, LF and a lone CR each end a line, and a final line end adds no empty line. "\n\r" reads
// as two line ends, not one. JoinWithCrLf ends every line, the last one too.
TEST(TextLines, SplitsOnEveryLineEndAndKeepsALastLineWithoutOne)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitTextLines(""), Lines{});
    EXPECT_EQ(SplitTextLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitTextLines("a\r\n\r\n"), (Lines{"a", ""}));
    EXPECT_EQ(SplitTextLines("\n\r"), (Lines{"", ""}));
    EXPECT_EQ(JoinWithCrLf({"a", ""}), "a\r\n\r\n");
}

} // namespace
} // namespace sfumatrix
