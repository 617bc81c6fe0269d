// Key colours found back in maps of typical shapes, and the trace file written with them.

#include "key_synthesis.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sfumatrix {
namespace {

// Builds a table by calling the given function once for each 1-based entry from 1 to 256.
MapTableType MapOf(const std::function<MapEntry(int)>& entry)
{
    MapTableType map;
    for (int j = 1; j <= 256; ++j)
        map(j) = entry(j);
    return map;
}

MapEntry E(int r, int g, int b)
{
    return {static_cast<std::int16_t>(r), static_cast<std::int16_t>(g), static_cast<std::int16_t>(b)};
}

// Entries 1..128 climb from black with red at twice the green rate; for example, entry 128 gives
// 254-127-0. Entry 129 is orange, 130..255 climb in green and blue toward white, and 256 is white.
MapTableType BlackOrangeWhite()
{
    return MapOf([](int j) {
        if (j <= 128)
            return E(2 * (j - 1), j - 1, 0);
        if (j == 129)
            return E(255, 128, 0);
        if (j <= 255)
            return E(255, j - 1, 2 * (j - 129));
        return E(255, 255, 255);
    });
}

// Only the first keyCount slots of the result's key array are meaningful, so the rest are dropped.
std::vector<MapEntry> KeysOf(const SynthesisResult& r)
{
    return {r.keys.begin(), r.keys.begin() + r.keyCount};
}

// A trace line ending in "***" marks an entry taken as a key, so the number of marked lines should
// equal keyCount.
int CountMarkers(const SynthesisResult& r)
{
    int markers = 0;
    for (int i = 1; i <= 256; ++i) {
        // The trace array is 0-based while entries are numbered from 1.
        const std::string line = TraceLine(i, r.trace[static_cast<std::size_t>(i - 1)]);
        if (line.ends_with("***"))
            ++markers;
    }
    return markers;
}

TEST(KeySynthesis, BlackOrangeWhiteGivesThreeKeysAndItsTrace)
{
    const SynthesisResult r = SynthesizeKeyColors(BlackOrangeWhite());
    EXPECT_EQ(KeysOf(r), (std::vector<MapEntry>{E(0, 0, 0), E(255, 128, 0), E(255, 255, 255)}));
    // Each trace line gives the entry number, its colour, and three pairs of numbers, one pair per
    // channel in red, green, blue order. The marker follows only entries 1, 129 and 256, which are
    // the three keys.
    const std::pair<int, const char*> lines[] = {
        {1, "1) 0-0-0 > 0 : 1   0 : 1   0 : 0 ***"},
        {2, "2) 2-1-0 > 1 : 1   1 : 1   0 : 0 "},
        {128, "128) 254-127-0 > 1 : 1   1 : 1   0 : 0 "},
        {129, "129) 255-128-0 > 1 : 0   1 : 1   0 : 1 ***"},
        {130, "130) 255-129-2 > 0 : 0   1 : 1   1 : 1 "},
        {256, "256) 255-255-255 > 0 : 0   1 : 1   1 : 1 ***"},
    };
    for (const auto& [i, text] : lines)
        EXPECT_EQ(TraceLine(i, r.trace[static_cast<std::size_t>(i - 1)]), text);
}

TEST(KeySynthesis, SlowRampGivesAKeyAtNearlyEveryEntry)
{
    // Every red value appears on two entries in a row, and 254 of the 256 entries become keys.
    const SynthesisResult r = SynthesizeKeyColors(MapOf([](int j) { return E((j - 1) / 2, 0, 0); }));
    EXPECT_EQ(r.keyCount, 254);
    EXPECT_EQ(r.keys[1], E(1, 0, 0)); // from entry 3: entry 2 repeats entry 1
    EXPECT_EQ(r.keys[253], E(127, 0, 0));
    // Entry 2 repeats entry 1 and is not marked, while entries 3 and 4, one step apart and then
    // repeated, are both marked.
    const std::pair<int, const char*> lines[] = {
        {1, "1) 0-0-0 > 0 : 0   0 : 0   0 : 0 ***"},
        {2, "2) 0-0-0 > 0 : 1   0 : 0   0 : 0 "},
        {3, "3) 1-0-0 > 1 : 0   0 : 0   0 : 0 ***"},
        {4, "4) 1-0-0 > 0 : 1   0 : 0   0 : 0 ***"},
        {255, "255) 127-0-0 > 1 : 0   0 : 0   0 : 0 "},
    };
    for (const auto& [i, text] : lines)
        EXPECT_EQ(TraceLine(i, r.trace[static_cast<std::size_t>(i - 1)]), text);
}

TEST(KeySynthesis, KeysOfTypicalShapes)
{
    struct Case {
        const char* name;
        std::function<MapEntry(int)> entry;
        std::vector<MapEntry> keys;
    };
    // Keys may repeat. A flat map still gives its first and last entries, and a flat run of ten
    // adds a key at the run's end as well as one at its start.
    const Case cases[] = {
        {"ramp", [](int j) { return E(j - 1, j - 1, j - 1); }, {E(0, 0, 0), E(255, 255, 255)}},
        {"all equal", [](int) { return E(9, 8, 7); }, {E(9, 8, 7), E(9, 8, 7)}},
        {"flat start of two", [](int j) { return E(j < 3 ? 0 : j - 2, 0, 0); }, {E(0, 0, 0), E(254, 0, 0)}},
        {"flat start of ten", [](int j) { return E(j < 11 ? 5 : j - 5, 0, 0); },
         {E(5, 5 - 5, 0), E(5, 0, 0), E(251, 0, 0)}},
        {"peak with repeated top",
         [](int j) { return E(j <= 128 ? j - 1 : j == 129 ? 127 : 127 - (j - 129), 0, 0); },
         {E(0, 0, 0), E(127, 0, 0), E(127, 0, 0), E(0, 0, 0)}},
        {"last two equal", [](int j) { return E(j == 256 ? 254 : j - 1, 0, 0); }, {E(0, 0, 0), E(254, 0, 0)}},
        {"last three equal", [](int j) { return E(j >= 254 ? 253 : j - 1, 0, 0); },
         {E(0, 0, 0), E(253, 0, 0), E(253, 0, 0)}},
        {"grey ramp of 100 then black", [](int j) { return j <= 100 ? E(j - 1, j - 1, j - 1) : E(0, 0, 0); },
         {E(0, 0, 0), E(99, 99, 99), E(0, 0, 0), E(0, 0, 0)}},
        {"empty file", [](int) { return E(0, 0, 0); }, {E(0, 0, 0), E(0, 0, 0)}},
    };
    for (const auto& c : cases) {
        const SynthesisResult r = SynthesizeKeyColors(MapOf(c.entry));
        EXPECT_EQ(KeysOf(r), c.keys) << c.name;
        // The rule that markers equal the key count is checked for every shape, not only for the
        // traced ones.
        EXPECT_EQ(CountMarkers(r), r.keyCount) << c.name;
    }
}

TEST(TraceFile, Has256CrLfLinesMarkedAtBothEnds)
{
    MapTableType map = BlackOrangeWhite();
    // Entry 200 is given a red of 300, above 255, so the trace must print values beyond a byte
    // unchanged.
    map(200) = E(300, 0, 0);
    const SynthesisResult r = SynthesizeKeyColors(map);
    const std::string text = TraceFileText(r);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each CR LF ends one line and start moves past the two bytes. Any text after the last CR LF
    // is left out of lines, which the check on start then catches.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()); // the last line ends with CR LF too
    ASSERT_EQ(lines.size(), 256u);
    EXPECT_TRUE(lines[0].ends_with("***"));
    EXPECT_TRUE(lines[255].ends_with("***"));
    EXPECT_TRUE(lines[199].starts_with("200) 300-0-"));
    EXPECT_EQ(CountMarkers(r), r.keyCount);
    const TraceRecord& last = r.trace[255];
    // For the final entry, the trace record's previous and current fields hold the same value.
    EXPECT_EQ(last.previous, last.current);
}

} // namespace
} // namespace sfumatrix
