// The measures the library sorts by, against values worked out beside each case.

#include "palette_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace sfumatrix::library {
namespace {

// OKLab L of an sRGB grey: the cube root of its linear value (the matrices'
// rows for L sum to 1, and a and b vanish).
double GreyLightness(int v)
{
    const double c = v / 255.0;
    const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    return std::cbrt(linear);
}

// Pure sRGB red in OKLab, as Björn Ottosson's published table gives it.
constexpr double kRedL = 0.627955, kRedA = 0.224863, kRedB = 0.125846;
const double kRedChroma = std::hypot(kRedA, kRedB);
const double kRedHue = std::atan2(kRedB, kRedA) * 180 / std::numbers::pi; // 29.23°

MapTableType Filled(MapEntry first, MapEntry second = {}, int firstCount = 256)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map.at(k) = k <= firstCount ? first : second;
    return map;
}

TEST(Measures, AGreyRampHasTheMeanLightnessOfItsGreysNoChromaAndNoHue)
{
    MapTableType ramp;
    double expected = 0;
    for (int k = 1; k <= kMapEntries; ++k) {
        const auto v = static_cast<std::int16_t>(k - 1);
        ramp.at(k) = {v, v, v};
        expected += GreyLightness(k - 1) / kMapEntries;
    }
    const PaletteMeasures m = MeasuresOf(ramp);
    EXPECT_NEAR(m.lightness, expected, 1e-6);
    EXPECT_NEAR(m.chroma, 0, 1e-6);
    EXPECT_TRUE(m.grey);
    EXPECT_EQ(m.hue, 0);
}

TEST(Measures, HueIsTheChromaWeightedDirectionAndGreysDoNotPullIt)
{
    const struct {
        const char* what;
        MapTableType map;
        double lightness, chroma, hue;
        bool grey;
    } cases[] = {
        {"all red", Filled({255, 0, 0}), kRedL, kRedChroma, kRedHue, false},
        // Half black: the mean chroma halves, the hue stays red's.
        {"half red, half black", Filled({255, 0, 0}, {0, 0, 0}, 128), kRedL / 2, kRedChroma / 2, kRedHue, false},
        // A quarter red is still colourful where it is colourful.
        {"a quarter red", Filled({255, 0, 0}, {0, 0, 0}, 64), kRedL / 4, kRedChroma / 4, kRedHue, false},
        // A faint blue tint is still grey.
        {"a bluish grey", Filled({128, 128, 131}), GreyLightness(128), 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PaletteMeasures m = MeasuresOf(c.map);
        EXPECT_NEAR(m.lightness, c.lightness, 2e-3);
        EXPECT_NEAR(m.chroma, c.chroma, c.grey ? kGreyChroma : 1e-5);
        EXPECT_EQ(m.grey, c.grey);
        if (!c.grey) {
            EXPECT_NEAR(m.hue, c.hue, 1e-3);
        }
    }
}

TEST(Measures, HueStaysWithinZeroTo360)
{
    // A magenta-to-red mix sits just below 360° or just above 0°.
    for (const MapEntry colour : {MapEntry{255, 0, 40}, MapEntry{255, 0, 100}, MapEntry{0, 0, 255}}) {
        const PaletteMeasures m = MeasuresOf(Filled(colour));
        EXPECT_GE(m.hue, 0);
        EXPECT_LT(m.hue, 360);
    }
}

TEST(Measures, KeysWithinTwoCountsTheFewestPositionedKeys)
{
    MapTableType line, kinked;
    for (int k = 1; k <= kMapEntries; ++k) {
        const auto v = static_cast<std::int16_t>(k - 1);
        line.at(k) = {v, v, v};
        // Rises to entry 100, then falls: three keys.
        const auto peak = static_cast<std::int16_t>(k <= 100 ? 2 * (k - 1) : 2 * 99 - (k - 100));
        kinked.at(k) = {peak, 0, 0};
    }
    EXPECT_EQ(KeysWithinTwo(Filled({9, 9, 9})), 2);
    EXPECT_EQ(KeysWithinTwo(line), 2);
    EXPECT_EQ(KeysWithinTwo(kinked), 3);
}

} // namespace
} // namespace sfumatrix::library
