// OKLab and OKLCH against published values; greys and random entries come back exactly; the gamut return.

#include "oklab.h"

#include "random_generator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sfumatrix::design {
namespace {

struct LabCase {
    const char* name;
    LinearRgb linear;
    OkLab expected;
    double tolerance;
};

// sRGB red as published with OKLab; white and black; and Ottosson's XYZ
// table (D65 white, X, Y, Z) taken to linear sRGB by hand with the
// IEC 61966-2-1 matrix, whose four decimals leave the third of his table
// uncertain by about 1e-3.
const LabCase kLabCases[] = {
    {"red", {1, 0, 0}, {0.62796, 0.22486, 0.12585}, 1e-5},
    {"white", {1, 1, 1}, {1, 0, 0}, 1e-7},
    {"black", {0, 0, 0}, {0, 0, 0}, 0},
    {"D65 white", {0.9983946, 1.0005385, 0.999988}, {1.000, 0.000, 0.000}, 2e-3},
    {"X", {3.2406, -0.9689, 0.0557}, {0.450, 1.236, -0.019}, 2e-3},
    {"Y", {-1.5372, 1.8758, -0.2040}, {0.922, -0.671, 0.263}, 2e-3},
    {"Z", {-0.4986, 0.0415, 1.0570}, {0.153, -1.415, -0.449}, 2e-3},
};

TEST(OkLab, PublishedValues)
{
    for (const LabCase& c : kLabCases) {
        const OkLab lab = OkLabOf(c.linear);
        EXPECT_NEAR(lab.L, c.expected.L, c.tolerance) << c.name;
        EXPECT_NEAR(lab.a, c.expected.a, c.tolerance) << c.name;
        EXPECT_NEAR(lab.b, c.expected.b, c.tolerance) << c.name;
    }
}

TEST(OkLab, TransferFunctionBothSidesOfItsKnee)
{
    EXPECT_DOUBLE_EQ(SrgbToLinear(0.04), 0.04 / 12.92);
    EXPECT_NEAR(SrgbToLinear(0.5), 0.2140411404, 1e-10); // ((0.555)/1.055)^2.4 by hand
    EXPECT_DOUBLE_EQ(SrgbToLinear(1), 1);
    EXPECT_DOUBLE_EQ(LinearToSrgb(0.003), 0.003 * 12.92);
    for (double c = 0; c <= 1; c += 1.0 / 64)
        EXPECT_NEAR(LinearToSrgb(SrgbToLinear(c)), c, 1e-12) << c;
}

TEST(OkLab, EveryGreyComesBackExactlyAndHasNoChroma)
{
    for (std::int16_t v = 0; v <= 255; ++v) {
        const MapEntry grey{v, v, v};
        const OkLab lab = OkLabOf(grey);
        EXPECT_LT(std::hypot(lab.a, lab.b), 1e-7) << v;
        EXPECT_EQ(EntryOf(lab), grey) << v;
    }
}

TEST(OkLab, RandomEntriesComeBackExactly)
{
    RandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        const MapEntry entry{static_cast<std::int16_t>(random.below(256)), static_cast<std::int16_t>(random.below(256)),
                             static_cast<std::int16_t>(random.below(256))};
        ASSERT_EQ(EntryOf(OkLabOf(entry)), entry) << entry.R << ' ' << entry.G << ' ' << entry.B;
    }
}

TEST(OkLab, PolarFormRoundTripAndHueRange)
{
    const OkLch lch = OkLchOf(OkLab{0.5, 0, -0.1});
    EXPECT_NEAR(lch.C, 0.1, 1e-15);
    EXPECT_NEAR(lch.h, 270, 1e-12);
    const OkLab back = OkLabOf(lch);
    EXPECT_NEAR(back.a, 0, 1e-15);
    EXPECT_NEAR(back.b, -0.1, 1e-15);
    EXPECT_EQ(OkLchOf(OkLab{0.5, 0, 0}).h, 0);
    EXPECT_EQ(OkLchOf(OkLab{0.5, 0.1, -1e-300}).h, 0); // just below 0° wraps to 0, never to 360
}

// Colours outside sRGB come in keeping L and hue; their chroma is the
// largest that fits, so a little more leaves sRGB.
TEST(OkLab, OutOfGamutKeepsLightnessAndHue)
{
    for (double L : {0.3, 0.5, 0.7, 0.9})
        for (double h = 0; h < 360; h += 15) {
            const OkLab wanted = OkLabOf(OkLch{L, 0.4, h});
            ASSERT_FALSE(InGamut(LinearOf(wanted))) << L << ' ' << h;
            const OkLab in = InGamutOf(wanted);
            const OkLch got = OkLchOf(in);
            EXPECT_TRUE(InGamut(LinearOf(in)));
            EXPECT_DOUBLE_EQ(got.L, L);
            EXPECT_NEAR(std::remainder(got.h - h, 360.0), 0, 1e-9) << L << ' ' << h;
            EXPECT_GT(got.C, 0.01);
            EXPECT_FALSE(InGamut(LinearOf(OkLabOf(OkLch{L, got.C + 1e-6, h}))));

            // The entry keeps them as far as 8 bits can.
            const OkLch entry = OkLchOf(OkLabOf(EntryOf(wanted)));
            EXPECT_NEAR(entry.L, L, 0.01);
            EXPECT_NEAR(std::remainder(entry.h - h, 360.0), 0, 3) << L << ' ' << h;
        }
}

TEST(OkLab, LightnessOutsideItsRangeAndNonNumbers)
{
    EXPECT_EQ(EntryOf(OkLab{1.7, 0.2, 0.1}), (MapEntry{255, 255, 255}));
    EXPECT_EQ(EntryOf(OkLab{-0.5, -0.2, 0.1}), (MapEntry{0, 0, 0}));
    EXPECT_EQ(EntryOf(OkLab{NAN, INFINITY, 0}), (MapEntry{0, 0, 0}));
    // A huge chroma still ends at the largest that fits, hue kept.
    const OkLch huge = OkLchOf(InGamutOf(OkLab{0.5, 1e300, -1e300}));
    EXPECT_NEAR(huge.h, 315, 1e-9);
    EXPECT_NEAR(huge.C, OkLchOf(InGamutOf(OkLabOf(OkLch{0.5, 0.5, 315}))).C, 1e-9);
}

TEST(OkLab, ComponentsAreClampedBeforeConversion)
{
    EXPECT_EQ(EntryOf(OkLabOf(MapEntry{300, -4, 32767})), (MapEntry{255, 0, 255}));
}

} // namespace
} // namespace sfumatrix::design
