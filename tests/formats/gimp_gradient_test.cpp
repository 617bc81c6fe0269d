// Tests that .ggr segments sample as GIMP computes them: every blend function, HSV both ways, shared points, alpha
// ignored.

#include "gimp_gradient.h"

#include <gtest/gtest.h>

#include <string>

namespace sfumatrix::formats {
namespace {

// One segment from black to white (alpha 1 at both ends) with the given
// middle point, blend function and colour model.
std::string BlackToWhite(const std::string& middle, int blend, int colouring = 0)
{
    return "GIMP Gradient\nName: prova\n1\n0 " + middle + " 1 0 0 0 1 1 1 1 1 " + std::to_string(blend) + ' '
        + std::to_string(colouring) + '\n';
}

MapTableType Sampled(const std::string& text)
{
    const GradientsResult result = ReadGimpGradient(text);
    EXPECT_FALSE(result.failure) << result.failure->reason;
    EXPECT_TRUE(result.gradients.empty() || result.gradients.front().evenKeys.empty());
    return !result.gradients.empty() ? result.gradients.front().map : MapTableType{};
}

std::int16_t Grey(int value) { return static_cast<std::int16_t>(value); }

TEST(GimpGradient, LinearBlackToWhiteGivesEntryKTheValueKMinusOne)
{
    const MapTableType map = Sampled(BlackToWhite("0.5", 0));
    for (int k = 1; k <= kMapEntries; ++k)
        ASSERT_EQ(map(k), (MapEntry{Grey(k - 1), Grey(k - 1), Grey(k - 1)})) << k;
}

// Entry 52 sits at x = 51/255 = 0.2. Each blend function, by hand:
//   linear, middle 0.25:  0.5 * 0.2 / 0.25 = 0.4          -> 102
//   curved, middle 0.25:  0.2 ^ (ln 0.5 / ln 0.25) = 0.4472 -> 114
//   sine, middle 0.5:     (1 - cos(0.2 pi)) / 2 = 0.0955    -> 24
//   sphere increasing:    sqrt(1 - 0.8^2) = 0.6             -> 153
//   sphere decreasing:    1 - sqrt(1 - 0.2^2) = 0.0202      -> 5
//   step, middle 0.5:     0.2 < 0.5                         -> 0
TEST(GimpGradient, EveryBlendFunctionBendsAsGimpBendsIt)
{
    struct Case {
        const char* middle;
        int blend;
        int at52;
    };
    const Case cases[] = {{"0.25", 0, 102}, {"0.25", 1, 114}, {"0.5", 2, 24},
                          {"0.5", 3, 153},  {"0.5", 4, 5},    {"0.5", 5, 0}};
    for (const Case& c : cases) {
        const MapTableType map = Sampled(BlackToWhite(c.middle, c.blend));
        EXPECT_EQ(map(52).R, c.at52) << "blend " << c.blend;
        EXPECT_EQ(map(1).R, 0) << "blend " << c.blend;
        EXPECT_EQ(map(256).R, 255) << "blend " << c.blend;
    }
    // Step: x >= 0.5 from entry 129 (x = 128/255) on.
    const MapTableType step = Sampled(BlackToWhite("0.5", 5));
    EXPECT_EQ(step(128).R, 0);
    EXPECT_EQ(step(129).R, 255);
}

// Red to blue around the hue circle, at entry 128 (x = 127/255):
//   counter-clockwise, hue 0 -> 2/3: h = (2/3)(127/255), in the green-to-cyan
//     sixth with f = 759/765, giving 2 255 0;
//   clockwise, hue 0 -> -1/3: h = 1 - (1/3)(127/255), in the magenta-to-red
//     sixth with f = 3/765, giving 255 0 254.
TEST(GimpGradient, HsvSegmentsTurnAroundTheHueCircleBothWays)
{
    const std::string redToBlue = "GIMP Gradient\n1\n0 0.5 1 1 0 0 1 0 0 1 1 0 ";
    const MapTableType ccw = Sampled(redToBlue + "1\n");
    EXPECT_EQ(ccw(128), (MapEntry{2, 255, 0}));
    EXPECT_EQ(ccw(1), (MapEntry{255, 0, 0}));
    EXPECT_EQ(ccw(256), (MapEntry{0, 0, 255}));
    const MapTableType cw = Sampled(redToBlue + "2\n");
    EXPECT_EQ(cw(128), (MapEntry{255, 0, 254}));
    EXPECT_EQ(cw(256), (MapEntry{0, 0, 255}));
    // An RGB segment goes straight through purple.
    EXPECT_EQ(Sampled(redToBlue + "0\n")(128), (MapEntry{128, 0, 127}));
}

TEST(GimpGradient, APointSharedByTwoSegmentsBelongsToTheLeftOne)
{
    // Red up to 0.2 (entry 52), blue after it.
    const MapTableType map = Sampled("GIMP Gradient\n2\n"
                                     "0 0.1 0.2 1 0 0 1 1 0 0 1 0 0\n"
                                     "0.2 0.6 1 0 0 1 1 0 0 1 1 0 0\n");
    EXPECT_EQ(map(52), (MapEntry{255, 0, 0}));
    EXPECT_EQ(map(53), (MapEntry{0, 0, 255}));
}

TEST(GimpGradient, IgnoresAlphaAndTheEndsColourTypes)
{
    const MapTableType opaque = Sampled(BlackToWhite("0.5", 0));
    const MapTableType clear = Sampled("GIMP Gradient\n1\n0 0.5 1 0 0 0 0 1 1 1 0.25 0 0 1 3\n");
    EXPECT_EQ(clear, opaque);
}

TEST(GimpGradient, ASegmentOfNoLengthTakesItsHalfWayColour)
{
    // A first segment that covers the point 0 alone: entry 1 falls on it and
    // takes the mix at 0.5 of black and white (127.5, rounded up); the
    // others fall on the red segment.
    const MapTableType map = Sampled("GIMP Gradient\n2\n"
                                     "0 0 0 0 0 0 1 1 1 1 1 0 0\n"
                                     "0 0.5 1 1 0 0 1 1 0 0 1 0 0\n");
    EXPECT_EQ(map(1), (MapEntry{128, 128, 128}));
    EXPECT_EQ(map(2), (MapEntry{255, 0, 0}));
}

} // namespace
} // namespace sfumatrix::formats
