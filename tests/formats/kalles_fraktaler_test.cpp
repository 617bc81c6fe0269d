#include "kalles_fraktaler.h"

#include <gtest/gtest.h>

#include <random>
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
    std::vector<Expected> entries;
};

// Entry k is table entry i = 4 (k - 1); t = i N / 1024, f' = sin((f - 1/2) pi) / 2 + 1/2,
// each channel f' key[q] + (1 - f') key[p] cut to its whole part.
const std::vector<ReadCase> kReadCases = {
    // N = 2, keys A = (0,255,10), B = (255,0,200). k = 33: t = 1/4,
    // f' = 1/2 - sin(pi/4)/2 = 0.146447: R 37.34, G 217.66, B 37.82. k = 65:
    // f' = 1/2: 127.5, 127.5, 105. k = 129: t = 1, key B. k = 193: B back to A
    // half-way. k = 256: t = 1.9921875, f' = 0.999849: 0.038, 254.96, 10.03.
    {"two keys spread by the sine, wrapping round",
     "Colors: 0,255,10,255,0,200,\n",
     {{1, {0, 255, 10}}, {33, {37, 217, 37}}, {65, {127, 127, 105}}, {129, {255, 0, 200}},
      {193, {127, 127, 105}}, {256, {0, 254, 10}}}},
    // N = 3, keys (0,0,0), (255,255,255), (200,100,50). k = 86: t = 255/256,
    // f' = 0.9999624: 254.99. k = 87: t = 1 + 1/128, f' = 0.0001506: 254.99,
    // 254.98, 254.97. k = 171: t = 2 - 1/128, f' = 0.999849: 200.008, 100.02,
    // 50.03. k = 172: t = 2 + 1/256, f' = 0.0000376: 199.99, 99.996, 49.998.
    // k = 256: key 2 to key 0 nearly done: 0.068, 0.034, 0.017.
    {"three keys: the cut loses almost a whole unit",
     "Colors: 0,0,0,255,255,255,200,100,50\n",
     {{1, {0, 0, 0}}, {86, {254, 254, 254}}, {87, {254, 254, 254}}, {171, {200, 100, 50}},
      {172, {199, 99, 49}}, {256, {0, 0, 0}}}},
    // A .kfr location: other Key: value lines, CR LF ends, blanks after commas.
    {"the Colors line among other keys",
     "Re: -0.75\r\nIm: 0\r\nZoom: 1\r\nIterations: 200\r\nColors: 0,0,0, 255,255,255,\r\nSmooth: 1\r\n",
     {{1, {0, 0, 0}}, {65, {127, 127, 127}}, {129, {255, 255, 255}}}},
};

TEST(KallesFraktaler, ReadsTheCasesTable)
{
    for (const ReadCase& c : kReadCases) {
        const GradientsResult result = ReadKallesFraktaler(c.text);
        ASSERT_FALSE(result.failure) << c.what << ": " << result.failure->reason;
        ASSERT_EQ(result.gradients.size(), 1u) << c.what;
        EXPECT_EQ(result.gradients[0].name, "") << c.what;
        for (const Expected& e : c.entries)
            EXPECT_EQ(result.gradients[0].map(e.entry), e.colour) << c.what << ", entry " << e.entry;
    }
}

// 1024 keys: entry k is key 4 (k - 1) itself (t whole, f = 0, f' = 0).
TEST(KallesFraktaler, ThousandTwentyFourKeysTakeEveryFourth)
{
    std::string text = "Colors:";
    for (int key = 0; key < 1024; ++key)
        text += std::to_string(key % 256) + ',' + std::to_string(key / 4) + ',' + std::to_string(255 - key % 199)
            + ',';
    const GradientsResult result = ReadKallesFraktaler(text);
    ASSERT_FALSE(result.failure) << result.failure->reason;
    for (int k = 1; k <= kMapEntries; ++k) {
        const int key = 4 * (k - 1);
        EXPECT_EQ(result.gradients[0].map(k), (MapEntry{static_cast<std::int16_t>(key % 256),
                                                        static_cast<std::int16_t>(key / 4),
                                                        static_cast<std::int16_t>(255 - key % 199)}))
            << k;
    }
}

struct RefusalCase {
    const char* what;
    std::string text;
    std::int64_t line;
    std::string reasonPart;
};

TEST(KallesFraktaler, RefusesNamingTheLine)
{
    std::string tooMany = "Colors: ";
    for (int i = 0; i < 3 * 1025; ++i)
        tooMany += "1,";
    const std::vector<RefusalCase> refusals = {
        {"no Colors line", "Re: 0\nIm: 0\n", 0, "Colors:"},
        {"empty file", "", 0, "Colors:"},
        {"one key", "Re: 0\nColors: 1,2,3,\n", 2, "meno di 2"},
        {"no keys", "Colors:\n", 1, "meno di 2"},
        {"more than 1024 keys", "x: 1\n" + tooMany + "\n", 2, "più di 1024"},
        {"not triples", "Colors: 1,2,3,4,5,\n", 1, "terne"},
        {"value above 255", "Colors: 1,2,3,4,256,6\n", 1, "256"},
        {"not a number", "Colors: 1,2,3,4,5x,6\n", 1, "\"5x\" non è un numero"},
        {"negative", "Colors: 1,2,3,-4,5,6\n", 1, "\"-4\" non è un numero"},
        {"empty item", "Colors: 1,2,,3,4,5,6\n", 1, "non è un numero"},
    };
    for (const RefusalCase& c : refusals) {
        const GradientsResult result = ReadKallesFraktaler(c.text);
        ASSERT_TRUE(result.failure) << c.what;
        EXPECT_TRUE(result.gradients.empty()) << c.what;
        EXPECT_EQ(result.failure->lineNumber, c.line) << c.what;
        EXPECT_NE(result.failure->reason.find(c.reasonPart), std::string::npos)
            << c.what << ": " << result.failure->reason;
    }
}

TEST(KallesFraktaler, WritesEveryEntryAsAKey)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), 0, 0};
    map(2) = MapEntry{300, -5, 7};
    const std::string text = KallesFraktalerText(map, {}, "x");
    EXPECT_TRUE(text.starts_with("Colors: 0,0,0,255,0,7,2,0,0,3,0,0,")) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with(",254,0,0,255,0,0,\r\n"));
}

// With 256 keys, t = k - 1 is whole and sin(-pi/2) is -1 exactly, so f' is 0
// and every entry is its own key: the map reads back exactly.
TEST(KallesFraktaler, RoundTripIsExact)
{
    std::mt19937 random(1024);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int trial = 0; trial < 20; ++trial) {
        MapTableType map;
        for (int k = 1; k <= kMapEntries; ++k)
            map(k) = MapEntry{static_cast<std::int16_t>(byte(random)), static_cast<std::int16_t>(byte(random)),
                              static_cast<std::int16_t>(byte(random))};
        const GradientsResult back = ReadKallesFraktaler(KallesFraktalerText(map, FitKeyColors(map, 0), "x"));
        ASSERT_FALSE(back.failure) << back.failure->reason;
        EXPECT_EQ(back.gradients[0].map, map) << trial;
    }
}

} // namespace
} // namespace sfumatrix::formats
