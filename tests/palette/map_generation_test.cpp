// The evenly spaced generation against worked examples and its edge cases.

#include "map_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sfumatrix {
namespace {

// Builds key colours from RGB triples and sets the fourth field to 0.
std::vector<KeyColor> Keys(std::initializer_list<std::array<int, 3>> rgb)
{
    std::vector<KeyColor> keys;
    for (const auto& c : rgb)
        keys.push_back(KeyColor{static_cast<std::int16_t>(c[0]), static_cast<std::int16_t>(c[1]),
                                static_cast<std::int16_t>(c[2]), 0});
    return keys;
}

// A channel expected to be -1 is not checked.
struct ExpectedEntry {
    int entry;
    int r, g, b;
};

struct GenerationCase {
    const char* name;
    std::vector<KeyColor> keys;
    std::vector<ExpectedEntry> expected;
};

std::vector<GenerationCase> Cases()
{
    // In HalfWayRoundsToEven, red rises 192 over 128 entries, 1.5 a step, so exact halves round to
    // even: entry 2 gives 1.5 → 2, entry 4 gives 4.5 → 4, entry 6 gives 7.5 → 8. Four keys put
    // their entries at 1, 86, 171 and 256.
    return {
        {"BlackOrangeWhite",
         Keys({{0, 0, 0}, {255, 128, 0}, {255, 255, 255}}),
         {{1, 0, 0, 0}, {2, 2, 1, 0}, {3, 4, 2, 0}, {10, 18, 9, 0}, {100, 197, 99, 0},
          {128, 253, 127, 0}, {129, 255, 128, 0}, {130, 255, 129, 2}, {131, 255, 130, 4},
          {254, 255, 253, 249}, {255, 255, 254, 251}, {256, 255, 255, 255}}},
        // -1: a channel the case does not pin down.
        {"TenRedSteps",
         Keys({{0, 0, 0}, {10, 255, 100}}),
         {{1, 0, 0, 0}, {25, 0, -1, -1}, {26, 1, -1, -1}, {51, 1, -1, -1}, {52, 2, -1, -1},
          {77, 3, -1, -1}, {103, 4, -1, -1}, {129, 5, -1, -1}, {154, 6, -1, -1},
          {180, 7, -1, -1}, {205, 8, -1, -1}, {230, 8, -1, -1}, {231, 9, -1, -1},
          {255, 9, -1, -1}, {256, 10, 255, 100}, {2, -1, -1, 0}, {3, -1, -1, 1},
          {4, -1, -1, 1}, {5, -1, -1, 1}, {6, -1, -1, 2}, {7, -1, -1, 2}, {8, -1, -1, 3}}},
        {"HalfWayRoundsToEven",
         Keys({{0, 0, 0}, {192, 10, 0}, {0, 0, 0}}),
         {{2, 2, -1, 0}, {3, 3, -1, 0}, {4, 4, -1, 0}, {5, 6, -1, 0}, {6, 8, -1, 0}, {7, 9, -1, 0},
          {8, 10, -1, 0}, {9, 12, -1, 0}, {10, 14, -1, 0}, {11, 15, -1, 0}, {129, 192, 10, 0},
          {130, 190, -1, 0}}},
        {"FourKeySegmentLayout",
         Keys({{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}}),
         {{1, 10, 0, 0}, {85, 19, 0, 0}, {86, 20, 0, 0}, {170, 29, 0, 0}, {171, 30, 0, 0},
          {255, 39, 0, 0}, {256, 40, 0, 0}}},
    };
}

TEST(MapGeneration, WorkedExamplesAndEdgeCases)
{
    for (const auto& c : Cases()) {
        const GeneratedMap result = GenerateMap(c.keys);
        for (const auto& e : c.expected) {
            const MapEntry& got = result.map(e.entry);
            const std::pair<int, int> channels[] = {{got.R, e.r}, {got.G, e.g}, {got.B, e.b}};
            for (const auto& [value, expected] : channels) {
                // Channels marked -1 are skipped, so each case pins only the channels it cares
                // about.
                if (expected >= 0) {
                    EXPECT_EQ(value, expected) << c.name << " entry " << e.entry << " got " << got.R
                                               << ' ' << got.G << ' ' << got.B;
                }
            }
        }
    }
}

TEST(MapGeneration, BlackToWhiteRampReadsEntryMinusOne)
{
    // With 255 steps from 0 to 255, each entry rises by exactly one, so entry j holds j-1.
    const GeneratedMap result = GenerateMap(Keys({{0, 0, 0}, {255, 255, 255}}));
    for (int j = 1; j <= 255; ++j) {
        const auto v = static_cast<std::int16_t>(j - 1);
        EXPECT_EQ(result.map(j), (MapEntry{v, v, v})) << j;
    }
    EXPECT_EQ(result.map(256), (MapEntry{255, 255, 255}));
}

TEST(MapGeneration, EqualNeighboursFillTheirSegment)
{
    // The first segment, from entry 1 to 129, runs between two equal keys, so every entry in it is
    // that colour.
    const GeneratedMap result = GenerateMap(Keys({{7, 8, 9}, {7, 8, 9}, {200, 100, 0}}));
    for (int j = 1; j <= 128; ++j)
        EXPECT_EQ(result.map(j), (MapEntry{7, 8, 9})) << j;
}

TEST(MapGeneration, TwoHundredFiftySixKeysGiveTheKeyListItself)
{
    std::vector<KeyColor> keys;
    for (int k = 0; k < 256; ++k)
        keys.push_back(KeyColor{static_cast<std::int16_t>(k), static_cast<std::int16_t>((k * 37) % 256),
                                static_cast<std::int16_t>(255 - k), 0});
    // With 256 keys each segment is one step long, so entry k is key k itself.
    const GeneratedMap result = GenerateMap(keys);
    for (int k = 1; k <= 256; ++k) {
        const KeyColor& key = keys[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(result.map(k), (MapEntry{key.R, key.G, key.B})) << k;
    }
}

// A loaded file can bring components up to 32767: nothing overflows, and every
// entry lies between its segment's two keys.
TEST(MapGeneration, LargeComponentsStayBetweenTheirKeys)
{
    const auto keys = Keys({{0, 32767, 5}, {32767, 0, 32767}, {1, 32766, 0}, {32767, 32767, 32767}});
    const GeneratedMap result = GenerateMap(keys);
    // These are the entries of four evenly spaced keys. Each inner loop stops before the next
    // key's entry.
    const int starts[] = {1, 86, 171, 256};
    for (int seg = 0; seg < 3; ++seg) {
        const KeyColor& a = keys[static_cast<std::size_t>(seg)];
        const KeyColor& b = keys[static_cast<std::size_t>(seg + 1)];
        for (int j = starts[seg]; j < starts[seg + 1]; ++j) {
            const MapEntry& m = result.map(j);
            EXPECT_GE(m.R, std::min(a.R, b.R)) << j;
            EXPECT_LE(m.R, std::max(a.R, b.R)) << j;
            EXPECT_GE(m.G, std::min(a.G, b.G)) << j;
            EXPECT_LE(m.G, std::max(a.G, b.G)) << j;
            EXPECT_GE(m.B, std::min(a.B, b.B)) << j;
            EXPECT_LE(m.B, std::max(a.B, b.B)) << j;
        }
    }
    EXPECT_EQ(result.map(256), (MapEntry{32767, 32767, 32767}));
}

// NextKeyIndex 4 means three keys. Each key but the last gets a Rising flag from the direction its
// blue takes toward the next key. The key colours and count stay the same, and the result does not
// depend on the table's old contents.
TEST(MapGeneration, IntoStateIsRepeatableAndLeavesBlueDirectionInRising)
{
    PaletteState state;
    state.NextKeyIndex = 4;
    state.KeyColors(1) = KeyColor{0, 0, 200, 0};   // blue falls
    state.KeyColors(2) = KeyColor{255, 0, 10, 0};  // blue rises
    state.KeyColors(3) = KeyColor{0, 255, 10, 0};  // last key: untouched
    GenerateMapInto(state);
    const MapTableType first = state.MapTable;
    EXPECT_EQ(state.MapGenerated, kTrue);
    EXPECT_EQ(state.KeyColors(1).Rising, kFalse);
    EXPECT_EQ(state.KeyColors(2).Rising, kTrue);
    EXPECT_EQ(state.KeyColors(3).Rising, 0);
    EXPECT_EQ(state.NextKeyIndex, 4);
    EXPECT_EQ(state.KeyColors(1).B, 200);

    state.MapTable.fill(MapEntry{1, 2, 3});
    GenerateMapInto(state);
    EXPECT_EQ(state.MapTable, first);
}

TEST(MapGeneration, RefusesListsOutsideTwoTo256)
{
    // Fewer than two keys or more than 256 keys throw std::invalid_argument.
    EXPECT_THROW(GenerateMap(Keys({{1, 2, 3}})), std::invalid_argument);
    EXPECT_THROW(GenerateMap(std::vector<KeyColor>(257)), std::invalid_argument);
}

} // namespace
} // namespace sfumatrix
