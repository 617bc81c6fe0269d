// Seeded maps: pinned bytes, repeatability, each method's rules and the names the batch tool takes.

#include "random_palette.h"

#include "oklab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

namespace sfumatrix::design {
namespace {

// FNV-1a over R, G, B of every entry, each as one byte (all are 0..255).
std::uint64_t Fingerprint(const MapTableType& map)
{
    // Starts from the 64-bit FNV offset basis. Each of the 768 bytes, R, G and B of entries 1 to
    // 256 in turn, is folded in by an xor and then a multiply by the FNV prime, so the value
    // depends on every byte and on their order.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (int k = 1; k <= kMapEntries; ++k)
        for (std::int16_t c : {map.at(k).R, map.at(k).G, map.at(k).B}) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 0x100000001b3u;
        }
    return hash;
}

// Straight-line distance in OKLab, used as the size of a step between entries.
double Distance(const MapEntry& p, const MapEntry& q)
{
    const OkLab a = OkLabOf(p);
    const OkLab b = OkLabOf(q);
    return std::sqrt((a.L - b.L) * (a.L - b.L) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

// Sets only the method, the cyclic flag and the seed; every other option keeps its default.
RandomPaletteOptions Options(RandomMethod method, bool cyclic, std::uint64_t seed)
{
    RandomPaletteOptions options;
    options.method = method;
    options.cyclic = cyclic;
    options.seed = seed;
    return options;
}

struct PinnedCase {
    const char* name;
    RandomPaletteOptions options;
    MapEntry first;
    MapEntry middle; // entry 128
    std::uint64_t fingerprint;
};

// Computed once by this code and pinned: reproducibility across machines is
// the promise, so a change here is a change of every user's palettes.
std::vector<PinnedCase> PinnedCases()
{
    // Scheme, contour and key count are set away from their defaults, so this pin also covers
    // those settings.
    RandomPaletteOptions triadicWave = Options(RandomMethod::Harmony, false, 2026);
    triadicWave.scheme = HarmonyScheme::Triadic;
    triadicWave.contour = LightnessContour::Wave;
    triadicWave.keys = 7;
    // With the same seed, each method's cyclic and non-cyclic maps share entry 1 but differ by
    // entry 128.
    return {
        {"harmony", Options(RandomMethod::Harmony, false, 42), {71, 0, 2}, {192, 80, 51}, 0xb550736122455360u},
        {"harmony triadic wave", triadicWave, {0, 39, 42}, {157, 236, 253}, 0xf0640414ea1bd4cau},
        {"harmony cyclic", Options(RandomMethod::Harmony, true, 42), {71, 0, 2}, {220, 102, 102}, 0x904d44c6473045e0u},
        {"cosine", Options(RandomMethod::Cosine, false, 42), {0, 66, 113}, {12, 2, 229}, 0xf57582e40762365au},
        {"cosine cyclic", Options(RandomMethod::Cosine, true, 42), {0, 66, 113}, {0, 60, 118}, 0xd4fa7b0c29153ba9u},
        {"walk", Options(RandomMethod::Walk, false, 42), {32, 40, 15}, {230, 95, 0}, 0x024874d8ee19eaa0u},
        {"walk cyclic", Options(RandomMethod::Walk, true, 42), {32, 40, 15}, {245, 94, 37}, 0x2cd1f002e8d23da5u},
    };
}

TEST(RandomPalette, PinnedBytes)
{
    for (const PinnedCase& c : PinnedCases()) {
        const MapTableType map = RandomPalette(c.options);
        EXPECT_EQ(map.at(1), c.first) << c.name;
        EXPECT_EQ(map.at(128), c.middle) << c.name;
        // The actual fingerprint is printed in hex, ready to compare with the pinned one.
        EXPECT_EQ(Fingerprint(map), c.fingerprint) << c.name << std::hex << " 0x" << Fingerprint(map);
    }
}

TEST(RandomPalette, SameOptionsSameMapOtherSeedOtherMap)
{
    for (RandomMethod method : {RandomMethod::Harmony, RandomMethod::Cosine, RandomMethod::Walk}) {
        std::set<std::uint64_t> seen;
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            const RandomPaletteOptions options = Options(method, false, seed);
            // Two calls with one set of options must agree, and twenty seeds must give twenty
            // different fingerprints for each method.
            EXPECT_EQ(RandomPalette(options), RandomPalette(options));
            seen.insert(Fingerprint(RandomPalette(options)));
        }
        EXPECT_EQ(seen.size(), 20u);
    }
}

// A cyclic map steps from 256 back to 1 no more than from one entry to the next.
TEST(RandomPalette, CyclicMapsCloseWithoutAJump)
{
    for (RandomMethod method : {RandomMethod::Harmony, RandomMethod::Cosine, RandomMethod::Walk})
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            const MapTableType map = RandomPalette(Options(method, true, seed));
            double largestStep = 0;
            // Largest step among the 255 neighbouring pairs; the wrap from 256 back to 1 may
            // exceed it by no more than 1e-9 of rounding.
            for (int k = 1; k < kMapEntries; ++k)
                largestStep = std::max(largestStep, Distance(map.at(k), map.at(k + 1)));
            EXPECT_LE(Distance(map.at(256), map.at(1)), largestStep + 1e-9)
                << static_cast<int>(method) << " seed " << seed;
        }
}

// The harmony keys land on entries evenly spaced by their number, each with
// its contour's lightness.
TEST(RandomPalette, HarmonyKeysAreWhereTheyShouldBe)
{
    for (int keys : {2, 3, 5, 16}) {
        RandomPaletteOptions options = Options(RandomMethod::Harmony, false, 11);
        options.keys = keys;
        options.contour = LightnessContour::Rising;
        const MapTableType map = RandomPalette(options);
        // Lightness rises with the keys: 0.25 at the first, 0.9 at the last.
        EXPECT_NEAR(OkLabOf(map.at(1)).L, 0.25, 0.01) << keys;
        EXPECT_NEAR(OkLabOf(map.at(256)).L, 0.9, 0.01) << keys;
        for (int j = 0; j < keys; ++j) {
            // Key j at (j/(keys-1))·255 + 1 when that is a whole entry: its L is the contour's.
            if ((255 * j) % (keys - 1) != 0)
                continue;
            const int entry = 1 + 255 * j / (keys - 1);
            EXPECT_NEAR(OkLabOf(map.at(entry)).L, 0.25 + 0.65 * j / (keys - 1), 0.01) << keys << ' ' << j;
        }
    }
    // The number of keys changes the map, not only its spacing.
    RandomPaletteOptions two = Options(RandomMethod::Harmony, false, 5);
    two.keys = 2;
    RandomPaletteOptions many = two;
    many.keys = 16;
    EXPECT_NE(RandomPalette(two), RandomPalette(many));
}

TEST(RandomPalette, HarmonyFallingAndWaveContours)
{
    RandomPaletteOptions options = Options(RandomMethod::Harmony, false, 8);
    options.contour = LightnessContour::Falling;
    MapTableType map = RandomPalette(options);
    EXPECT_NEAR(OkLabOf(map.at(1)).L, 0.9, 0.01);
    EXPECT_NEAR(OkLabOf(map.at(256)).L, 0.25, 0.01);
    options.contour = LightnessContour::Wave;
    options.keys = 5; // 0.25, 0.575, 0.9, 0.575, 0.25
    map = RandomPalette(options);
    EXPECT_NEAR(OkLabOf(map.at(1)).L, 0.25, 0.01);
    // Key 2 of 5 falls at 1 + 255·2/4 = 128.5, between entries 128 and 129, so their two
    // lightnesses are added and compared with twice the peak.
    EXPECT_NEAR(OkLabOf(map.at(128)).L + OkLabOf(map.at(129)).L, 2 * 0.9, 0.02);
    EXPECT_NEAR(OkLabOf(map.at(256)).L, 0.25, 0.01);
}

TEST(RandomPalette, TypedCosineTerms)
{
    CosineTerms terms;
    terms.a = {0.5, 0.5, 0.5};
    terms.b = {0.5, 0.5, 0.25};
    terms.c = {1, 1, 2};
    terms.d = {0, 0.5, 0.25};
    RandomPaletteOptions options = Options(RandomMethod::Cosine, false, 99);
    options.cosine = terms;
    const MapTableType map = RandomPalette(options);
    // t = 0: R = 0.5 + 0.5 = 1, G = 0.5 − 0.5 = 0, B = 0.5 + 0.25·cos(π/2) = 0.5 → 127.5 → 128.
    EXPECT_EQ(map.at(1), (MapEntry{255, 0, 128}));
    // t = 1: the same (whole turns).
    EXPECT_EQ(map.at(256), map.at(1));
    // Entry 86: t = 85/255 = 1/3, R = 0.5 + 0.5·cos(2π/3) = 0.25 → 63.75 → 64.
    EXPECT_EQ(map.at(86).R, 64);

    terms.c = {0.4, 1.6, 2.5}; // cyclic rounds to 0, 2, 3 (halves away from 0)
    options.cosine = terms;
    options.cyclic = true;
    const MapTableType cyclic = RandomPalette(options);
    CosineTerms whole = terms;
    whole.c = {0, 2, 3};
    options.cosine = whole;
    // A cyclic map with fractional c must equal the map built from the rounded whole numbers, so c
    // is rounded before it is used.
    EXPECT_EQ(cyclic, RandomPalette(options));

    terms.a = {NAN, INFINITY, -INFINITY};
    options.cosine = terms;
    // Non-finite offsets in all three channels still yield an entry, and that entry is black.
    EXPECT_EQ(RandomPalette(options).at(1), (MapEntry{0, 0, 0}));
}

TEST(RandomPalette, DrawnCosineTermsInTheirRanges)
{
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const CosineTerms terms = DrawnCosineTerms(seed);
        for (std::size_t i = 0; i < 3; ++i) {
            // Each drawn term lies in a half-open range, with its lower bound included and its
            // upper bound excluded, over 200 seeds.
            EXPECT_TRUE(terms.a[i] >= 0.35 && terms.a[i] < 0.65);
            EXPECT_TRUE(terms.b[i] >= 0.25 && terms.b[i] < 0.5);
            EXPECT_TRUE(terms.c[i] >= 0.5 && terms.c[i] < 2);
            EXPECT_TRUE(terms.d[i] >= 0 && terms.d[i] < 1);
        }
    }
}

TEST(RandomPalette, Names)
{
    EXPECT_EQ(RandomMethodNamed("harmony"), RandomMethod::Harmony);
    EXPECT_EQ(RandomMethodNamed("cosine"), RandomMethod::Cosine);
    EXPECT_EQ(RandomMethodNamed("walk"), RandomMethod::Walk);
    EXPECT_EQ(HarmonySchemeNamed("analogous"), HarmonyScheme::Analogous);
    EXPECT_EQ(HarmonySchemeNamed("complementary"), HarmonyScheme::Complementary);
    EXPECT_EQ(HarmonySchemeNamed("split-complementary"), HarmonyScheme::SplitComplementary);
    EXPECT_EQ(HarmonySchemeNamed("triadic"), HarmonyScheme::Triadic);
    EXPECT_EQ(HarmonySchemeNamed("tetradic"), HarmonyScheme::Tetradic);
    EXPECT_EQ(LightnessContourNamed("rising"), LightnessContour::Rising);
    EXPECT_EQ(LightnessContourNamed("falling"), LightnessContour::Falling);
    EXPECT_EQ(LightnessContourNamed("wave"), LightnessContour::Wave);
    // Names match only exactly: the empty string, a capital, a trailing space, an underscore in
    // place of the hyphen and a shortened word are each rejected by all three lookups.
    for (const char* wrong : {"", "Harmony", "harmony ", "split_complementary", "rise"}) {
        EXPECT_FALSE(RandomMethodNamed(wrong)) << wrong;
        EXPECT_FALSE(HarmonySchemeNamed(wrong)) << wrong;
        EXPECT_FALSE(LightnessContourNamed(wrong)) << wrong;
    }
}

} // namespace
} // namespace sfumatrix::design
