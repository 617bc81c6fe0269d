// Maps from pictures: colours along a path, dominant colours, their smooth order and the map of them.

#include "image_palette.h"
#include "oklab.h"
#include "positioned_keys.h"
#include "random_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace sfumatrix::design {
namespace {

using PixelColour = std::function<MapEntry(int x, int y)>;

// Fills the pixel bytes row by row, top row first and left to right within a row, three bytes R,
// G, B per pixel. A picture of width w and height h therefore holds 3wh bytes, and pixel (x, y)
// starts at byte 3(yw + x).
RgbImage Picture(int width, int height, const PixelColour& colour)
{
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const MapEntry c = colour(x, y);
            image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(c.R), static_cast<std::uint8_t>(c.G),
                                                     static_cast<std::uint8_t>(c.B)});
        }
    return image;
}

// Every pixel a colour of its own.
MapEntry Coordinates(int x, int y)
{
    // R rises with both coordinates, G falls with x and B is y itself, so in these small pictures
    // the three numbers tell which pixel was read: (2, 1) gives {50, 235, 1}.
    return {static_cast<std::int16_t>(10 * x + 30 * y), static_cast<std::int16_t>(255 - 10 * x),
            static_cast<std::int16_t>(y)};
}

// A stretch of consecutive map entries sharing one colour. Runs are listed in rising order of
// lastEntry, and the last one ends at 256.
struct ColourRun {
    int lastEntry;
    MapEntry colour;
};

struct PathCase {
    const char* name;
    int width, height;
    std::vector<PathPoint> path;
    int radius;
    std::vector<ColourRun> runs; // entries up to each lastEntry take its colour
};

TEST(PaletteAlongPath, EntriesFollowTheArcLength)
{
    // Entry k is read at the fraction (k-1)/255 of the path's length, at the pixel its point
    // rounds to. With a radius, the pixels within that distance along each axis are averaged,
    // clipped to the picture. In the last case every point between (1, 1) and (1.4, 0.6) rounds to
    // (1, 1), so all 256 entries take the same average.
    const std::vector<PathCase> cases = {
        // x = 3(k-1)/255 rounds to pixel 0 up to entry 43, 1 up to 128, 2 up to 213.
        {"straight line over four pixels", 4, 1, {{0, 0}, {3, 0}}, 0,
         {{43, Coordinates(0, 0)}, {128, Coordinates(1, 0)}, {213, Coordinates(2, 0)}, {256, Coordinates(3, 0)}}},
        // Length 4: across the top to (2, 0) at entry 128.5, then down the right side.
        {"polyline with a corner", 3, 3, {{0, 0}, {2, 0}, {2, 2}}, 0,
         {{32, Coordinates(0, 0)}, {96, Coordinates(1, 0)}, {160, Coordinates(2, 0)}, {224, Coordinates(2, 1)},
          {256, Coordinates(2, 2)}}},
        {"zero length: the first point, halves rounded up", 3, 3, {{0.5, 1.5}, {0.5, 1.5}}, 0,
         {{256, Coordinates(1, 2)}}},
        {"points outside the picture are clamped", 3, 3, {{-100, 50}, {-100, 50}, {-100, 50}}, 0,
         {{256, Coordinates(0, 2)}}},
        // (0,0),(1,0),(0,1),(1,1): R 0+10+30+40, G 255+245+255+245, B 0+0+1+1 (0.5 rounds up).
        {"radius clipped at a corner", 3, 3, {{0, 0}, {0, 0}}, 1, {{256, {20, 250, 1}}}},
        // The whole 3x3: R (0+10+20)*3+(0+30+60)*3 = 360 / 9, G 3*(255+245+235) / 9, B 3*3 / 9.
        {"radius inside the picture", 3, 3, {{1, 1}, {1.4, 0.6}}, 1, {{256, {40, 245, 1}}}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MapTableType map = PaletteAlongPath(Picture(c.width, c.height, Coordinates), c.path, c.radius);
        // Map entries are numbered from 1, and the runs are walked in step with entry, so each run
        // starts where the one before ended.
        int entry = 1;
        for (const ColourRun& run : c.runs)
            for (; entry <= run.lastEntry; ++entry)
                ASSERT_EQ(map(entry), run.colour) << "entry " << entry;
        // 257 means the case's runs covered all 256 entries; runs that ended early would leave
        // entry lower.
        EXPECT_EQ(entry, 257);
    }
}

TEST(PaletteAlongPath, RefusesWhatIsNotAPathOrAPicture)
{
    const RgbImage image = Picture(2, 2, Coordinates);
    const std::vector<PathPoint> line = {{0, 0}, {1, 1}};
    const std::vector<PathPoint> one = {{0, 0}};
    const std::vector<PathPoint> notANumber = {{0, 0}, {std::numeric_limits<double>::quiet_NaN(), 1}};
    // Both ends are finite, but their difference of 2e308 exceeds the largest double and becomes
    // infinite, so the path has no finite length.
    const std::vector<PathPoint> overflowing = {{-1e308, 0}, {1e308, 0}};
    EXPECT_THROW(PaletteAlongPath(image, overflowing, 0), std::invalid_argument);
    // One byte short of the 2 × 2 × 3 bytes its size calls for.
    RgbImage truncated = image;
    truncated.pixels.pop_back();
    EXPECT_THROW(PaletteAlongPath(image, one, 0), std::invalid_argument);
    EXPECT_THROW(PaletteAlongPath(image, notANumber, 0), std::invalid_argument);
    EXPECT_THROW(PaletteAlongPath(image, line, -1), std::invalid_argument);
    EXPECT_THROW(PaletteAlongPath(truncated, line, 0), std::invalid_argument);
    EXPECT_THROW(PaletteAlongPath(RgbImage{}, line, 0), std::invalid_argument);
}

// Orders by R, then G, then B, so results can be checked against expected lists whatever order
// DominantColours returns them in.
bool ByColour(const DominantColour& p, const DominantColour& q)
{
    return std::tie(p.colour.R, p.colour.G, p.colour.B) < std::tie(q.colour.R, q.colour.G, q.colour.B);
}

// 100 pixels: 50 of the first colour, 30 of the second, 20 of the third.
RgbImage ThreeFlatColours(const MapEntry (&colours)[3])
{
    return Picture(10, 10, [&](int x, int y) {
        // Row-major index 0..99: rows 0-4 take the first colour, rows 5-7 the second and rows 8-9
        // the third.
        const int index = y * 10 + x;
        return colours[index < 50 ? 0 : index < 80 ? 1 : 2];
    });
}

TEST(DominantColours, FewDistinctColoursComeBackExactly)
{
    const MapEntry colours[3] = {{200, 30, 40}, {20, 120, 220}, {240, 240, 200}};
    // Asking for more groups than the three colours present, even 32, must still give exactly
    // three, so no empty or repeated group comes back.
    for (int k : {3, 4, 32}) {
        SCOPED_TRACE(k);
        std::vector<DominantColour> found = DominantColours(ThreeFlatColours(colours), k, 7);
        ASSERT_EQ(found.size(), 3u);
        // After sorting by R, {20, 120, 220} comes first, which is why found[0] is matched against
        // colours[1].
        std::sort(found.begin(), found.end(), ByColour);
        EXPECT_EQ(found[0].colour, colours[1]);
        // Shares are compared exactly: 30.0 / 100 rounds to the same double as the literal 0.3.
        EXPECT_EQ(found[0].share, 0.3);
        EXPECT_EQ(found[1].colour, colours[0]);
        EXPECT_EQ(found[1].share, 0.5);
        EXPECT_EQ(found[2].colour, colours[2]);
        EXPECT_EQ(found[2].share, 0.2);
    }
}

TEST(DominantColours, KMeansFindsSeparatedGroups)
{
    // Three groups of two shades one step apart: 50, 30 and 20 pixels, split 50/50 inside each group.
    const MapEntry shades[3][2] = {{{200, 30, 40}, {201, 30, 40}},
                                   {{20, 120, 220}, {20, 121, 220}},
                                   {{240, 240, 200}, {240, 240, 201}}};
    const RgbImage image = Picture(10, 10, [&](int x, int y) {
        const int index = y * 10 + x;
        // x % 2 alternates the two shades along each 10-pixel row, so every group holds its two
        // shades in equal numbers.
        return shades[index < 50 ? 0 : index < 80 ? 1 : 2][x % 2];
    });
    const double shares[3] = {0.5, 0.3, 0.2};
    for (std::uint64_t seed : {0ull, 1ull, 2ull, 3ull, 0xFFFFFFFFFFFFFFFFull}) {
        SCOPED_TRACE(seed);
        const std::vector<DominantColour> found = DominantColours(image, 3, seed);
        ASSERT_EQ(found.size(), 3u);
        std::vector<bool> seen(3, false);
        for (const DominantColour& colour : found) {
            int group = 0;
            // The groups' R values (200, 20, 240) lie far apart, so a colour within 1 of one of
            // them belongs to that group alone; an R that matches none leaves group at 3.
            while (group < 3 && std::abs(colour.colour.R - shades[group][0].R) > 1)
                ++group;
            ASSERT_LT(group, 3) << colour.colour.R;
            EXPECT_FALSE(seen[group]);
            seen[group] = true;
            // A share equal to the whole group's means both of its shades landed in one cluster.
            EXPECT_EQ(colour.share, shares[group]);
            for (int c = 0; c < 3; ++c) {
                const auto component = [c](const MapEntry& e) { return c == 0 ? e.R : c == 1 ? e.G : e.B; };
                // Every component lies between the group's two shades, so the cluster's colour
                // stays inside its group.
                EXPECT_GE(component(colour.colour), component(shades[group][0]));
                EXPECT_LE(component(colour.colour), component(shades[group][1]));
            }
        }
        const std::vector<DominantColour> again = DominantColours(image, 3, seed);
        // The comparison goes index by index, so the same seed must give the same colours in the
        // same order, not just the same set.
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(again[i].colour, found[i].colour);
            EXPECT_EQ(again[i].share, found[i].share);
        }
    }
}

TEST(DominantColours, LargePicturesAreSampledEvenly)
{
    // 2,000,000 pixels: every second one is sampled, a thousand in each half of every row.
    const RgbImage image = Picture(2000, 1000, [](int x, int) {
        return x < 1000 ? MapEntry{10, 20, 30} : MapEntry{250, 240, 230};
    });
    const std::vector<DominantColour> found = DominantColours(image, 2, 1);
    ASSERT_EQ(found.size(), 2u);
    // Exact halves mean that the left and right halves of the rows gave equal numbers of samples.
    EXPECT_EQ(found[0].share, 0.5);
    EXPECT_EQ(found[1].share, 0.5);
}

TEST(DominantColours, RefusesKOutsideTwoToThirtyTwo)
{
    const RgbImage image = Picture(2, 2, Coordinates);
    for (int k : {-1, 0, 1, 33})
        EXPECT_THROW(DominantColours(image, k, 0), std::invalid_argument) << k;
    EXPECT_THROW(DominantColours(RgbImage{}, 3, 0), std::invalid_argument);
}

// Sums the straight-line OKLab distances between neighbours in the given order; the result is 0
// for fewer than two colours.
double PathLength(const std::vector<DominantColour>& colours)
{
    double length = 0;
    for (std::size_t i = 1; i < colours.size(); ++i) {
        const OkLab p = OkLabOf(colours[i - 1].colour);
        const OkLab q = OkLabOf(colours[i].colour);
        length += std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
    }
    return length;
}

TEST(SmoothOrder, GreysGoFromDarkToLight)
{
    std::vector<DominantColour> greys;
    // Each share is v / 255, which ties every share to its own grey, so the share check below
    // shows that shares moved with their colours.
    for (std::int16_t v : {128, 255, 0, 192, 64})
        greys.push_back({{v, v, v}, v / 255.0});
    const std::vector<DominantColour> ordered = SmoothOrder(greys);
    ASSERT_EQ(ordered.size(), 5u);
    const std::int16_t expected[] = {0, 64, 128, 192, 255};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ordered[i].colour, (MapEntry{expected[i], expected[i], expected[i]}));
        EXPECT_EQ(ordered[i].share, expected[i] / 255.0); // each share travels with its colour
    }
}

TEST(SmoothOrder, DarkestFirstAndNoReversalShortensThePath)
{
    RandomGenerator random(2024);
    for (int set = 0; set < 20; ++set) {
        std::vector<DominantColour> colours;
        // below(30) gives 0..29, so the sets hold 3 to 32 colours.
        const int n = 3 + random.below(30);
        for (int i = 0; i < n; ++i)
            colours.push_back({{static_cast<std::int16_t>(random.below(256)), static_cast<std::int16_t>(random.below(256)),
                                static_cast<std::int16_t>(random.below(256))},
                               0});
        const std::vector<DominantColour> ordered = SmoothOrder(colours);
        ASSERT_EQ(ordered.size(), colours.size());
        EXPECT_TRUE(std::is_permutation(ordered.begin(), ordered.end(), colours.begin(),
                                        [](const auto& p, const auto& q) { return p.colour == q.colour; }));
        for (const DominantColour& colour : colours)
            EXPECT_LE(OkLabOf(ordered.front().colour).L, OkLabOf(colour.colour).L);
        const double length = PathLength(ordered);
        // Reversing any stretch from i to j must not shorten the path. i starts at 1 so the
        // darkest colour stays first, and j runs to the last colour so tails are included. The
        // 1e-9 allows for rounding in the sums.
        for (std::size_t i = 1; i + 1 < ordered.size(); ++i)
            for (std::size_t j = i + 1; j < ordered.size(); ++j) {
                std::vector<DominantColour> reversed = ordered;
                std::reverse(reversed.begin() + static_cast<std::ptrdiff_t>(i),
                             reversed.begin() + static_cast<std::ptrdiff_t>(j) + 1);
                ASSERT_GE(PathLength(reversed), length - 1e-9) << "set " << set << " i " << i << " j " << j;
            }
    }
}

// The shares passed to PaletteOfColours, whether keys are placed by share, and the entry where
// each colour's key must sit.
struct ColoursCase {
    const char* name;
    std::vector<double> shares;
    bool proportional;
    std::vector<int> positions;
};

TEST(PaletteOfColours, KeysSitEvenlyOrByShare)
{
    // Even placement puts key j at 1 + 255j/(n-1) rounded half up, so 1 + 127.5 gives 129 and 1 +
    // 191.25 gives 192. By share, the first key sits at 1, the last at 256 and each other key at
    // the middle of its run rounded down: the run 129..192 gives 160, and 179..204 gives 191.
    const std::vector<ColoursCase> cases = {
        {"two, even", {0.9, 0.1}, false, {1, 256}},
        {"three, even", {0.1, 0.1, 0.8}, false, {1, 129, 256}},
        {"five, even", {0, 0, 0, 0, 0}, false, {1, 65, 129, 192, 256}},
        // 3 entries given, 253 shared 126.5 / 63.25 / 63.25: runs of 128, 64, 64.
        {"half and two quarters", {0.5, 0.25, 0.25}, true, {1, 160, 256}},
        // 252 shared 176.4 / 25.2 x 3, the spare one to the first: runs 178, 26, 26, 26
        // from entries 1, 179, 205, 231.
        {"one large share", {0.7, 0.1, 0.1, 0.1}, true, {1, 191, 217, 256}},
        {"empty shares still get an entry", {1, 0, 0}, true, {1, 255, 256}},
        {"no shares at all: even runs", {0, 0, 0, 0}, true, {1, 96, 160, 256}},
    };
    for (const ColoursCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DominantColour> colours;
        std::vector<PositionedKey> keys;
        for (std::size_t i = 0; i < c.shares.size(); ++i) {
            // Colour i is (v, 255 - v, v / 2) with v = 40i + 10, and both the colours and the keys
            // meant to reproduce them use it.
            const auto v = static_cast<std::int16_t>(40 * i + 10);
            colours.push_back({{v, static_cast<std::int16_t>(255 - v), static_cast<std::int16_t>(v / 2)}, c.shares[i]});
            keys.push_back({v, static_cast<std::int16_t>(255 - v), static_cast<std::int16_t>(v / 2), c.positions[i]});
        }
        // The whole map must equal the one GeneratePositionedMap builds from those keys at those
        // positions.
        EXPECT_TRUE(PaletteOfColours(colours, c.proportional) == GeneratePositionedMap(keys).map);
    }
}

TEST(PaletteOfColours, OneColourIsFlatAndNoneIsRefused)
{
    const DominantColour only{{12, 34, 56}, 1};
    const MapTableType map = PaletteOfColours(std::span(&only, 1), true);
    for (int k = 1; k <= kMapEntries; ++k)
        ASSERT_EQ(map(k), only.colour);
    EXPECT_THROW(PaletteOfColours({}, false), std::invalid_argument);
    // The shares add up to 1, yet a negative one is still refused.
    const std::vector<DominantColour> negative = {{{1, 2, 3}, -0.5}, {{4, 5, 6}, 1.5}};
    EXPECT_THROW(PaletteOfColours(negative, true), std::invalid_argument);
}

} // namespace
} // namespace sfumatrix::design
