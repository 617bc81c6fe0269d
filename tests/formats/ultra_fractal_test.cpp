#include "ultra_fractal.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

struct Expected {
    int entry;
    MapEntry colour;
};

struct ReadCase {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    std::vector<Expected> entries; // of the first gradient
};

// Entry of index I: round(I * 255 / 399) + 1.
const std::vector<ReadCase> kReadCases = {
    // Index 200 lands on entry 129 (127.82 rounds to 128). Black to red over
    // 128 entries: entry 65 is half-way, 127.5 rounded up. The wrap from 129
    // back to 1 is red to black: entry 256 is 1/128 of the way from black.
    {"wraps round from the last key to the first",
     "due {\ngradient:\n  title=\"Due\" smooth=no\n  index=0 color=0\n  index=200 color=255\n}\n",
     {"Due"},
     {{1, {0, 0, 0}}, {65, {128, 0, 0}}, {129, {255, 0, 0}}, {193, {128, 0, 0}}, {256, {2, 0, 0}}}},
    // -1 is place 399 (entry 256), 1000 is place 200 (entry 129). Entry 1 is
    // one step into the wrap from green (256) to blue (129 + 256): 255/129.
    {"negative and large indices wrap modulo 400",
     "giri {\ngradient:\n  index=-1 color=65280\n  index=1000 color=16711680\n}\n",
     {"giri"},
     {{129, {0, 0, 255}}, {256, {0, 255, 0}}, {1, {0, 253, 2}}, {2, {0, 251, 4}}}},
    // 10^20 - 1 is -1 modulo 400 (place 399, entry 256); -4 * 10^23 is place 0.
    {"indices of any length",
     "lunghi {\ngradient:\n  index=99999999999999999999 color=255\n  index=-400000000000000000000000 color=65280\n}\n",
     {"lunghi"},
     {{256, {255, 0, 0}}, {1, {0, 255, 0}}}},
    // Indices 1 and 2 both land on entry 2: the later (green) wins. Entry 1
    // is half-way round the two-step wrap from blue (256) to green (2).
    {"the later of two keys on one entry wins",
     "stessa {\ngradient:\n  index=1 color=255\n  index=2 color=65280\n  index=399 color=16711680\n}\n",
     {"stessa"},
     {{2, {0, 255, 0}}, {256, {0, 0, 255}}, {1, {0, 128, 128}}}},
    // Black to white over 255 entries eased: 255 s(j/255) = j^2 (765 - 2j) / 65025;
    // j = 64: 40.125, j = 128: 128.25, j = 1: 0.0117.
    {"smooth=yes eases each segment",
     "liscio {\ngradient:\n  smooth=yes\n  index=0 color=0\n  index=399 color=16777215\n}\n",
     {"liscio"},
     {{1, {0, 0, 0}}, {2, {0, 0, 0}}, {65, {40, 40, 40}}, {129, {128, 128, 128}}, {256, {255, 255, 255}}}},
    // A lone key fills the whole gradient.
    {"a single key fills every entry",
     "uno {\ngradient:\n  index=37 color=197121\n}\n",
     {"uno"},
     {{1, {1, 2, 3}}, {128, {1, 2, 3}}, {256, {1, 2, 3}}}},
    // Comments, an entry without a gradient, other sections (whose index=
    // keys are not colours), other keys and CR LF ends.
    {"ignores what is not the gradient",
     "; tavolozze\r\nsolo_opacita {\r\nopacity:\r\n  index=0 opacity=255\r\n}\r\n"
     "Primo {  ; il primo\r\ngradient:\r\n  numnodes=2 rotation=1\r\n  index=0 color=255 ; rosso\r\n"
     "  index=399 color=255\r\nopacity:\r\n  smooth=no index=200 opacity=0\r\nmapping:\r\n"
     "  index=100 color=65280\r\n}\r\n"
     "Secondo {\r\ngradient:\r\n title=\"Due parole; e { graffe }\" index=0 color=0\r\n}\r\n",
     {"Primo", "Due parole; e { graffe }"},
     {{1, {255, 0, 0}}, {100, {255, 0, 0}}, {200, {255, 0, 0}}, {256, {255, 0, 0}}}},
};

TEST(UltraFractal, ReadsTheCasesTable)
{
    for (const ReadCase& c : kReadCases) {
        const GradientsResult result = ReadUltraFractal(c.text);
        ASSERT_FALSE(result.failure) << c.what << ": " << result.failure->reason;
        ASSERT_EQ(result.gradients.size(), c.names.size()) << c.what;
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(result.gradients[i].name, c.names[i]) << c.what;
        for (const Expected& e : c.entries)
            EXPECT_EQ(result.gradients[0].map(e.entry), e.colour) << c.what << ", entry " << e.entry;
        EXPECT_EQ(result.gradients[0].synthesisTolerance, 0) << c.what;
    }
}

TEST(UltraFractal, WarnsOfSkippedEntries)
{
    const GradientsResult result
        = ReadUltraFractal("a {\nopacity:\n}\nb {\nmapping:\n}\nc {\ngradient:\nindex=0 color=1\n}\n");
    ASSERT_EQ(result.gradients.size(), 1u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0], "2 voci senza gradiente sono state saltate.");
}

struct RefusalCase {
    const char* what;
    std::string text;
    std::int64_t line;
    std::string reasonPart;
};

const std::vector<RefusalCase> kRefusals = {
    {"index not a number", "a {\ngradient:\nindex=1.5 color=0\n}\n", 3, "non è un numero intero"},
    {"colour not a number", "a {\ngradient:\nindex=0\ncolor=12x\n}\n", 4, "non è un numero intero"},
    {"colour above range", "a {\ngradient:\nindex=0 color=16777216\n}\n", 3, "fuori dall'intervallo"},
    {"negative colour", "a {\ngradient:\nindex=0 color=-1\n}\n", 3, "fuori dall'intervallo"},
    {"index with a sign alone", "a {\ngradient:\nindex=- color=0\n}\n", 3, "non è un numero intero"},
    {"no gradient section", "a {\nopacity:\nindex=0 opacity=1\n}\n", 0, "nessun gradiente"},
    {"empty file", "", 0, "nessun gradiente"},
    {"gradient without colours", "a {\ngradient:\ntitle=\"x\"\n}\n", 2, "nessun colore"},
    {"index without colour", "a {\ngradient:\nindex=0 color=0\nindex=5\n}\n", 4, "senza il suo color"},
    {"index without colour before a section", "a {\ngradient:\nindex=5\nopacity:\n}\n", 3, "senza il suo color"},
    {"colour without index", "a {\ngradient:\ncolor=5\n}\n", 3, "senza l'index"},
    {"unclosed entry", "a {\ngradient:\nindex=0 color=0\n", 1, "non si chiude"},
    {"entry inside an entry", "a {\ngradient:\nb {\n}\n}\n", 3, "dentro la voce"},
    {"stray closing brace", "}\n", 1, "mai aperta"},
    {"unclosed quote", "a {\ngradient:\ntitle=\"x\n}\n", 3, "virgolette"},
    {"smooth neither yes nor no", "a {\ngradient:\nsmooth=forse index=0 color=0\n}\n", 3, "yes o no"},
};

TEST(UltraFractal, RefusesNamingTheLine)
{
    for (const RefusalCase& c : kRefusals) {
        const GradientsResult result = ReadUltraFractal(c.text);
        ASSERT_TRUE(result.failure) << c.what;
        EXPECT_TRUE(result.gradients.empty()) << c.what;
        EXPECT_EQ(result.failure->lineNumber, c.line) << c.what;
        EXPECT_NE(result.failure->reason.find(c.reasonPart), std::string::npos)
            << c.what << ": " << result.failure->reason;
        if (c.line > 0) {
            EXPECT_NE(result.failure->reason.find("riga " + std::to_string(c.line)), std::string::npos)
                << c.what << ": " << result.failure->reason;
        }
    }
}

TEST(UltraFractal, WritesOneEntryOfKeys)
{
    const std::vector<PositionedKey> keys = {{1, 2, 3, 1}, {255, 0, 300, 129}, {0, 0, 0, 256}};
    EXPECT_EQ(UltraFractalText(MapTableType{}, keys, "Alba \"rosa\"\n"),
              "Alba__rosa__ {\ngradient:\n  title=\"Alba 'rosa' \" smooth=no\n"
              "  index=0 color=197121\n  index=200 color=16711935\n  index=399 color=0\n}\n");
}

// Every entry's smallest index brings it back: keys on all 256 entries
// read back as themselves.
TEST(UltraFractal, EveryEntryHasAnIndex)
{
    std::vector<PositionedKey> keys;
    for (int k = 1; k <= kMapEntries; ++k)
        keys.push_back({static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>((k * 7) % 256),
                        static_cast<std::int16_t>(255 - (k - 1)), k});
    const GradientsResult back = ReadUltraFractal(UltraFractalText(MapTableType{}, keys, "tutte"));
    ASSERT_FALSE(back.failure) << back.failure->reason;
    for (const PositionedKey& key : keys)
        EXPECT_EQ(back.gradients[0].map(key.position), (MapEntry{key.R, key.G, key.B})) << key.position;
}

// A random map's fewest keys read back: the keys exactly, and between them
// Ultra Fractal's linear mix, within 1 of the generation's.
TEST(UltraFractal, RoundTripKeysExactMapWithinOne)
{
    std::mt19937 random(20261215);
    for (int trial = 0; trial < 40; ++trial) {
        MapTableType map;
        // Smooth-ish maps: a few random anchors joined by ramps, as maps are.
        std::uniform_int_distribution<int> byte(0, 255);
        MapEntry from{static_cast<std::int16_t>(byte(random)), static_cast<std::int16_t>(byte(random)),
                      static_cast<std::int16_t>(byte(random))};
        for (int k = 1; k <= kMapEntries; k += 32) {
            const MapEntry to{static_cast<std::int16_t>(byte(random)), static_cast<std::int16_t>(byte(random)),
                              static_cast<std::int16_t>(byte(random))};
            for (int j = 0; j < 32 && k + j <= kMapEntries; ++j)
                map(k + j) = MapEntry{static_cast<std::int16_t>(from.R + (to.R - from.R) * j / 32),
                                      static_cast<std::int16_t>(from.G + (to.G - from.G) * j / 32),
                                      static_cast<std::int16_t>(from.B + (to.B - from.B) * j / 32)};
            from = to;
        }
        if (trial % 4 == 3) // and some with no shape at all
            for (int k = 1; k <= kMapEntries; ++k)
                map(k) = MapEntry{static_cast<std::int16_t>(byte(random)), static_cast<std::int16_t>(byte(random)),
                                  static_cast<std::int16_t>(byte(random))};
        const std::vector<PositionedKey> keys = FitKeyColors(map, 0);
        const GradientsResult back = ReadUltraFractal(UltraFractalText(map, keys, "giro"));
        ASSERT_FALSE(back.failure) << back.failure->reason;
        ASSERT_EQ(back.gradients.size(), 1u);
        EXPECT_EQ(back.gradients[0].name, "giro");
        for (const PositionedKey& key : keys)
            EXPECT_EQ(back.gradients[0].map(key.position), (MapEntry{key.R, key.G, key.B}));
        for (int k = 1; k <= kMapEntries; ++k) {
            const MapEntry& a = map(k);
            const MapEntry& b = back.gradients[0].map(k);
            EXPECT_LE(std::abs(a.R - b.R), 1) << trial << " entry " << k;
            EXPECT_LE(std::abs(a.G - b.G), 1) << trial << " entry " << k;
            EXPECT_LE(std::abs(a.B - b.B), 1) << trial << " entry " << k;
        }
    }
}

TEST(UltraFractal, WriterRefusesAListThatIsNotPositioned)
{
    const std::vector<PositionedKey> keys = {{0, 0, 0, 1}, {1, 1, 1, 255}};
    EXPECT_THROW(UltraFractalText(MapTableType{}, keys, "x"), std::invalid_argument);
}

} // namespace
} // namespace sfumatrix::formats
