// Equalising a map: against a resampling written out here, on a flat run, a
// lightness reversal and a cycle; weighting by use; the score; closing a cycle.

#include "equalisation.h"
#include "entry_use_text.h"
#include "map_reader.h"

#include "ciede2000.h"
#include "oklab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace sfumatrix::analysis {
namespace {

MapTableType MapOf(const std::function<MapEntry(int)>& entry)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = entry(k);
    return map;
}

MapEntry Rgb(int r, int g, int b)
{
    return {static_cast<std::int16_t>(r), static_cast<std::int16_t>(g), static_cast<std::int16_t>(b)};
}

double Length(const MapEntry& p, const MapEntry& q, PathMeasure measure)
{
    const design::OkLab a = design::OkLabOf(p), b = design::OkLabOf(q);
    switch (measure) {
    case PathMeasure::lightness: return std::fabs(a.L - b.L);
    case PathMeasure::colour: return std::hypot(a.L - b.L, a.a - b.a, a.b - b.b);
    case PathMeasure::ciede2000: return DeltaE2000(CieLabOf(p), CieLabOf(q));
    }
    return 0;
}

// The rule as written: the cumulative length at each entry (and at entry 1
// again after the wrap), each target looked up by bisection among the steps
// of non-zero length, then linear in OKLab.
MapTableType Expected(const MapTableType& map, PathMeasure measure, bool cyclic, const std::vector<double>& use = {})
{
    std::vector<MapEntry> points;
    for (int k = 1; k <= kMapEntries; ++k)
        points.push_back(map(k));
    if (cyclic)
        points.push_back(map(1));
    std::vector<double> at{0.0};
    for (std::size_t j = 0; j + 1 < points.size(); ++j)
        at.push_back(at.back() + Length(points[j], points[j + 1], measure));
    const double total = at.back();
    std::vector<double> targets;
    if (use.empty()) {
        for (int k = 0; k < kMapEntries; ++k)
            targets.push_back(total * k / (cyclic ? 256.0 : 255.0));
    } else {
        std::vector<double> w{0.0};
        for (int k = 1; k < kMapEntries; ++k)
            w.push_back(w.back() + 0.5 * (use[k - 1] + use[k]));
        const double end = cyclic ? w.back() + 0.5 * (use[255] + use[0]) : w.back();
        for (double x : w)
            targets.push_back(total * x / end);
    }
    MapTableType out;
    for (int k = 1; k <= kMapEntries; ++k) {
        const double t = targets[static_cast<std::size_t>(k - 1)];
        // The last step j (from point j to j + 1) of non-zero length starting at or before t.
        std::size_t j = static_cast<std::size_t>(std::upper_bound(at.begin(), at.end() - 1, t) - at.begin()) - 1;
        while (j > 0 && at[j + 1] == at[j])
            --j;
        while (at[j + 1] == at[j] && j + 2 < at.size())
            ++j;
        const double f = std::clamp((t - at[j]) / (at[j + 1] - at[j]), 0.0, 1.0);
        const design::OkLab a = design::OkLabOf(points[j]), b = design::OkLabOf(points[j + 1]);
        out(k) = design::EntryOf({a.L + (b.L - a.L) * f, a.a + (b.a - a.a) * f, a.b + (b.b - a.b) * f});
    }
    return out;
}

void ExpectWithinOne(const MapTableType& got, const MapTableType& want)
{
    for (int k = 1; k <= kMapEntries; ++k) {
        EXPECT_LE(std::abs(got(k).R - want(k).R), 1) << "entry " << k;
        EXPECT_LE(std::abs(got(k).G - want(k).G), 1) << "entry " << k;
        EXPECT_LE(std::abs(got(k).B - want(k).B), 1) << "entry " << k;
    }
}

const MapTableType kFlatRun = MapOf([](int k) { return k <= 100 ? Rgb(200, 40, 30) : Rgb(200 - (k - 100), 40 + (k - 100), 30 + k / 3); });
const MapTableType kReversal = MapOf([](int k) {
    const int v = k <= 128 ? 2 * (k - 1) : 2 * (256 - k); // dark, light, dark again
    return Rgb(v, v / 2 + 20, 255 - v);
});
const MapTableType kCyclic = MapOf([](int k) {
    const double t = 2.0 * 3.14159265358979 * (k - 1) / 256.0;
    return Rgb(static_cast<int>(128 + 100 * std::cos(t)), static_cast<int>(128 + 100 * std::sin(t)),
               static_cast<int>(110 + 60 * std::sin(2 * t)));
});

TEST(Equalise, AgreesWithTheRuleForEveryMeasure)
{
    struct Case {
        const char* what;
        const MapTableType& map;
        bool cyclic;
    };
    const Case cases[] = {{"flat run", kFlatRun, false}, {"lightness reversal", kReversal, false},
                          {"cycle", kCyclic, true}, {"cycle taken as open", kCyclic, false}};
    for (const Case& c : cases)
        for (PathMeasure measure : {PathMeasure::lightness, PathMeasure::colour, PathMeasure::ciede2000}) {
            SCOPED_TRACE(std::string(c.what) + ", measure " + std::to_string(static_cast<int>(measure)));
            const Equalised e = Equalise(c.map, {measure, c.cyclic, std::nullopt});
            ASSERT_TRUE(e.map.has_value()) << e.refusal;
            ExpectWithinOne(*e.map, Expected(c.map, measure, c.cyclic));
        }
}

// The installed maps, every measure, open and cyclic, even and weighted.
TEST(Equalise, AgreesWithTheRuleOnTheInstalledMaps)
{
    std::array<double, kMapEntries> use;
    for (int k = 0; k < kMapEntries; ++k)
        use[static_cast<std::size_t>(k)] = 1.0 + (k * 7) % 13;
    int maps = 0;
    for (const auto& file : std::filesystem::directory_iterator(SFUMATRIX_MAPS_FOLDER)) {
        if (file.path().extension() != ".map")
            continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const MapReadResult read = ReadMapText(text.str());
        ASSERT_FALSE(read.failure.has_value()) << file.path();
        ++maps;
        for (PathMeasure measure : {PathMeasure::lightness, PathMeasure::colour, PathMeasure::ciede2000})
            for (bool cyclic : {false, true})
                for (bool weighted : {false, true}) {
                    SCOPED_TRACE(file.path().filename().string() + " measure " + std::to_string(static_cast<int>(measure))
                                 + (cyclic ? " cyclic" : "") + (weighted ? " weighted" : ""));
                    const Equalised e = Equalise(read.map, {measure, cyclic, weighted ? std::optional(use) : std::nullopt});
                    ASSERT_TRUE(e.map.has_value()) << e.refusal;
                    ExpectWithinOne(*e.map, Expected(read.map, measure, cyclic,
                                                     weighted ? std::vector<double>(use.begin(), use.end())
                                                              : std::vector<double>{}));
                }
    }
    EXPECT_EQ(maps, 26);
}

// Whatever the spacing of a grey ramp, equalising by lightness gives the
// same ramp, even in L (within the L of half a grey level: greys from 60 up,
// where a level is at most 0.0035 of L).
TEST(Equalise, AnyGreyRampComesOutEvenInLightness)
{
    const auto grey = [](double f) { const int v = 60 + static_cast<int>(std::lround(f * 195)); return Rgb(v, v, v); };
    const MapTableType squared = MapOf([&](int k) { return grey((k - 1) * (k - 1) / 65025.0); });
    const MapTableType rooted = MapOf([&](int k) { return grey(std::sqrt((k - 1) / 255.0)); });
    const Equalised a = Equalise(squared, {});
    const Equalised b = Equalise(rooted, {});
    ASSERT_TRUE(a.map && b.map);
    ExpectWithinOne(*a.map, *b.map);
    const double low = design::OkLabOf(grey(0)).L, high = design::OkLabOf(grey(1)).L;
    for (int k = 1; k <= kMapEntries; ++k)
        EXPECT_NEAR(design::OkLabOf((*a.map)(k)).L, low + (high - low) * (k - 1) / 255.0, 0.002) << k;
}

TEST(Equalise, UseWeighting)
{
    // Equal use is the even placement, exactly.
    std::array<double, kMapEntries> equal;
    equal.fill(3.0);
    for (bool cyclic : {false, true})
        EXPECT_EQ(Equalise(kFlatRun, {PathMeasure::colour, cyclic, equal}).map,
                  Equalise(kFlatRun, {PathMeasure::colour, cyclic, std::nullopt}).map);

    // Uneven use against the rule.
    std::array<double, kMapEntries> ramp;
    for (int k = 0; k < kMapEntries; ++k)
        ramp[static_cast<std::size_t>(k)] = k < 40 ? 0.0 : 1.0 + k % 7;
    ExpectWithinOne(*Equalise(kReversal, {PathMeasure::colour, false, ramp}).map,
                    Expected(kReversal, PathMeasure::colour, false, {ramp.begin(), ramp.end()}));

    // All the use on entry 100: the entries before it stand at the start, it
    // halfway along, the rest at the end; no division by zero.
    std::array<double, kMapEntries> one{};
    one[99] = 1.0;
    const MapTableType grey = MapOf([](int k) { return Rgb(k - 1, k - 1, k - 1); });
    const Equalised e = Equalise(grey, {PathMeasure::lightness, false, one});
    ASSERT_TRUE(e.map.has_value());
    EXPECT_EQ((*e.map)(1), Rgb(0, 0, 0));
    EXPECT_EQ((*e.map)(99), Rgb(0, 0, 0));
    EXPECT_NEAR(design::OkLabOf((*e.map)(100)).L, 0.5, 0.003);
    EXPECT_EQ((*e.map)(101), Rgb(255, 255, 255));
    EXPECT_EQ((*e.map)(256), Rgb(255, 255, 255));
    // No use at all counts as equal use.
    EXPECT_EQ(Equalise(grey, {PathMeasure::lightness, false, std::array<double, kMapEntries>{}}).map,
              Equalise(grey, {}).map);
}

TEST(Equalise, APathWithoutLengthIsRefused)
{
    const MapTableType one = MapOf([](int) { return Rgb(10, 200, 30); });
    for (PathMeasure measure : {PathMeasure::lightness, PathMeasure::colour, PathMeasure::ciede2000}) {
        const Equalised e = Equalise(one, {measure, true, std::nullopt});
        EXPECT_FALSE(e.map.has_value());
        EXPECT_NE(e.refusal.find("nulla da uniformare"), std::string::npos) << e.refusal;
    }
    EXPECT_EQ(Unevenness(one, PathMeasure::ciede2000, false), 0.0);
}

// One step holding the whole length among 255: the deviation is sqrt(254)
// times the mean.
TEST(Unevenness, IsTheRmsDeviationFromTheMeanInPercent)
{
    const MapTableType halves = MapOf([](int k) { return k <= 128 ? Rgb(0, 0, 0) : Rgb(255, 255, 255); });
    EXPECT_NEAR(Unevenness(halves, PathMeasure::lightness, false), 100.0 * std::sqrt(254.0), 1e-6);
    // On the cycle the wrap is a second equal step among 256: sqrt(127) times the mean.
    EXPECT_NEAR(Unevenness(halves, PathMeasure::lightness, true), 100.0 * std::sqrt(127.0), 1e-6);
}

TEST(CloseCycle, BringsTheWrapWithinTheBoundAndMovesOnlyTheLastEntries)
{
    const MapTableType open = MapOf([](int k) { return Rgb(k - 1, 255 - (k - 1) / 2, 40); }); // a ramp: a big wrap
    for (PathMeasure measure : {PathMeasure::lightness, PathMeasure::colour, PathMeasure::ciede2000}) {
        SCOPED_TRACE(static_cast<int>(measure));
        const ClosedCycle closed = CloseCycle(open, measure);
        ASSERT_GT(closed.blended, 0);
        EXPECT_LE(closed.wrapStep, closed.bound);
        EXPECT_LE(Length(closed.map(256), closed.map(1), measure), closed.bound);
        for (int k = 1; k <= kMapEntries - closed.blended; ++k)
            ASSERT_EQ(closed.map(k), open(k)) << k;
        double largest = 0;
        for (int k = kMapEntries - closed.blended + 1; k <= kMapEntries; ++k)
            largest = std::max(largest, Length(open(k), closed.map(k), measure));
        EXPECT_DOUBLE_EQ(closed.largestChange, largest);
        // m is the fewest: one entry fewer leaves the wrap above the bound.
        if (closed.blended > 1) {
            const design::OkLab from = design::OkLabOf(open(256 - (closed.blended - 1)));
            const design::OkLab first = design::OkLabOf(open(1));
            const double t = static_cast<double>(closed.blended - 1) / closed.blended;
            const design::OkLab onPath{from.L + (first.L - from.L) * t, from.a + (first.a - from.a) * t,
                                       from.b + (first.b - from.b) * t};
            EXPECT_GT(Length(design::EntryOf(onPath), open(1), measure), closed.bound);
        }
        // A cycle once closed is left as it is.
        const ClosedCycle again = CloseCycle(closed.map, measure);
        EXPECT_EQ(again.blended, 0);
        EXPECT_EQ(again.map, closed.map);
    }
}

TEST(EntryUseText, Reads256NumbersAndRefusesWithTheLine)
{
    std::string text = "# use of each entry\r\n";
    for (int k = 1; k <= kMapEntries; ++k)
        text += std::to_string(k) + (k % 16 == 0 ? ".5\n" : k % 2 ? ", " : "\t");
    const EntryUseText read = ReadEntryUse(text);
    ASSERT_TRUE(read.use.has_value()) << read.reason;
    EXPECT_EQ((*read.use)[0], 1.0);
    EXPECT_EQ((*read.use)[15], 16.5);
    EXPECT_EQ((*read.use)[255], 256.5);

    struct Refusal {
        std::string text;
        std::int64_t line;
        const char* says;
    };
    const Refusal refusals[] = {
        {"1 2 x\n", 1, "'x' non è un numero"},
        {"1\n-2\n", 2, "'-2' non è un numero"},
        {"1e999\n", 1, "non è un numero"},
        {"nan\n", 1, "non è un numero"},
        {text + "7\n", 18, "più di 256"},
        {"1 2 3\n", 0, "3 numeri invece di 256"},
        {"", 0, "0 numeri invece di 256"},
    };
    for (const Refusal& r : refusals) {
        const EntryUseText e = ReadEntryUse(r.text);
        EXPECT_FALSE(e.use.has_value()) << r.says;
        EXPECT_EQ(e.lineNumber, r.line) << r.says;
        EXPECT_NE(e.reason.find(r.says), std::string::npos) << e.reason;
    }
}

} // namespace
} // namespace sfumatrix::analysis
