// A map's measures entry by entry, its jumps, the largest steps and the lightness trend.

#include "map_analysis.h"

#include "ciede2000.h"

#include <gtest/gtest.h>

#include <functional>

namespace sfumatrix::analysis {
namespace {

// Builds a full table by calling entry once for each 1-based index from 1 to kMapEntries, so each
// test can describe a map as a function of its entry number.
MapTableType MapOf(const std::function<MapEntry(int)>& entry)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = entry(k);
    return map;
}

// An achromatic entry: the same value v in red, green and blue.
MapEntry Grey(int v)
{
    const auto c = static_cast<std::int16_t>(v);
    return {c, c, c};
}

TEST(AnalyzeMap, MeasuresOfEachEntry)
{
    // Entry 1 is red and every other entry is blue. So only the step from entry 1 to entry 2 and
    // the wrap from entry 256 back to entry 1 are nonzero. The entries array is 0-based, so
    // entries[0] is entry 1.
    const MapTableType map = MapOf([](int k) { return k == 1 ? MapEntry{255, 0, 0} : MapEntry{0, 0, 255}; });
    const MapAnalysis a = AnalyzeMap(map);
    // OKLCH of sRGB red and blue as published with OKLab.
    EXPECT_NEAR(a.entries[0].L, 0.62796, 1e-5);
    EXPECT_NEAR(a.entries[0].C, 0.25768, 1e-5);
    EXPECT_NEAR(a.entries[0].h, 29.2339, 1e-3);
    EXPECT_NEAR(a.entries[1].L, 0.45201, 1e-5);
    EXPECT_NEAR(a.entries[1].h, 264.052, 1e-3);
    // The step stored with an entry is the CIEDE2000 difference to the next entry, so entries[255]
    // measures the wrap from entry 256 back to entry 1.
    EXPECT_DOUBLE_EQ(a.entries[0].step, DeltaE2000(CieLabOf(map(1)), CieLabOf(map(2))));
    EXPECT_EQ(a.entries[1].step, 0.0);
    EXPECT_DOUBLE_EQ(a.entries[255].step, DeltaE2000(CieLabOf(map(256)), CieLabOf(map(1))));
}

TEST(AnalyzeMap, GreyRampClimbsAndOnlyTheWrapJumps)
{
    // The ramp runs from 0 at entry 1 to 255 at entry 256. Lightness climbs at every step, and at
    // the default threshold only the wrap from white back to black counts as a jump.
    const MapAnalysis a = AnalyzeMap(MapOf([](int k) { return Grey(k - 1); }));
    EXPECT_EQ(a.lightness, LightnessTrend::Increasing);
    ASSERT_EQ(a.jumps.size(), 1u);
    EXPECT_EQ(a.jumps[0].entry, 256);
    EXPECT_NEAR(a.wrap.deltaE, 100.0, 1e-3); // white to black at mean L* 50: SL = 1
    EXPECT_EQ(a.largest[0], a.wrap);
    EXPECT_LT(a.largest[1].deltaE, 1.0);

    // At threshold 0, every step that is above zero is a jump. Neighbouring greys differ by 1, so
    // all 255 steps plus the wrap give 256 jumps.
    const MapAnalysis everything = AnalyzeMap(MapOf([](int k) { return Grey(k - 1); }), 0.0);
    EXPECT_EQ(everything.jumps.size(), 256u);
}

TEST(AnalyzeMap, LightnessTrends)
{
    const struct {
        const char* name;
        std::function<MapEntry(int)> entry;
        LightnessTrend trend;
    } cases[] = {
        {"falling", [](int k) { return Grey(256 - k); }, LightnessTrend::Decreasing},
        {"level", [](int) { return MapEntry{10, 200, 30}; }, LightnessTrend::Constant},
        {"triangle", [](int k) { return Grey(k <= 128 ? 2 * k : 2 * (256 - k)); }, LightnessTrend::NotMonotonic},
        {"steps up", [](int k) { return Grey(k / 64 * 60); }, LightnessTrend::Increasing},
    };
    // The wrap is not taken into account for the trend. The steps-up map stays at 0 until entry 63
    // and then rises by 60 at each 64 entries, so a level run inside a rise still counts as
    // Increasing.
    for (const auto& c : cases)
        EXPECT_EQ(AnalyzeMap(MapOf(c.entry)).lightness, c.trend) << c.name;
}

TEST(AnalyzeMap, TiesAmongTheLargestGoToTheLowerEntry)
{
    // Black then red: the same step in the middle and at the wrap.
    const MapAnalysis a = AnalyzeMap(MapOf([](int k) { return k <= 128 ? MapEntry{0, 0, 0} : MapEntry{255, 0, 0}; }));
    // Entries 1 to 128 are black and 129 to 256 are red, so exactly two steps are nonzero and they
    // are equal. Equal steps are ordered by entry: 128 comes before the wrap at 256, and among the
    // zero steps entry 1 comes first.
    ASSERT_EQ(a.largest.size(), 3u);
    EXPECT_EQ(a.largest[0].entry, 128);
    EXPECT_EQ(a.largest[1].entry, 256);
    EXPECT_EQ(a.largest[0].deltaE, a.largest[1].deltaE);
    EXPECT_EQ(a.largest[2], (Step{1, 0.0}));
    EXPECT_EQ(a.jumps, (std::vector<Step>{a.largest[0], a.largest[1]}));

    // Every step of a one-colour map is 0, and at threshold 0 none of them exceeds it.
    const MapAnalysis level = AnalyzeMap(MapOf([](int) { return Grey(90); }), 0.0);
    EXPECT_TRUE(level.jumps.empty()); // a step must exceed the threshold
}

} // namespace
} // namespace sfumatrix::analysis
