// Drawing an OKLCH curve: the drawn component lands within 0.005, the others
// stay where the gamut allows, and out of gamut the chroma gives way.

#include "curve_edit.h"

#include "oklab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sfumatrix::design {
namespace {

MapTableType Muted()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = {static_cast<std::int16_t>(90 + k / 4), static_cast<std::int16_t>(120 - k / 8),
                  static_cast<std::int16_t>(100 + k / 5)};
    return map;
}

double HueDistance(double a, double b)
{
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

TEST(CurveEdit, TheDrawnComponentLandsAndTheOthersStay)
{
    const MapTableType map = Muted();
    struct Case {
        LchComponent component;
        double value;
    };
    for (const Case c : {Case{LchComponent::L, 0.62}, Case{LchComponent::C, 0.05}, Case{LchComponent::h, 200.0}}) {
        const std::vector<std::pair<int, double>> drawn{{10, c.value}, {200, c.value}};
        const MapTableType edited = WithLchValues(map, c.component, drawn);
        for (int k = 1; k <= kMapEntries; ++k) {
            const OkLch before = OkLchOf(OkLabOf(map(k)));
            const OkLch after = OkLchOf(OkLabOf(edited(k)));
            if (k != 10 && k != 200) {
                ASSERT_EQ(edited(k), map(k)) << k;
                continue;
            }
            EXPECT_NEAR(c.component == LchComponent::L ? after.L : before.L, c.component == LchComponent::L ? c.value : after.L, 0.005) << k;
            EXPECT_NEAR(after.C, c.component == LchComponent::C ? c.value : before.C, 0.005) << k;
            // Hue in degrees moves more for a small chroma: a step of 8 bits is
            // about 0.005 of a and b, so the angle is held to that over C.
            EXPECT_LT(HueDistance(after.h, c.component == LchComponent::h ? c.value : before.h),
                      0.0075 / std::max(after.C, 1e-3) * 180.0 / 3.14159) << k;
        }
    }
}

TEST(CurveEdit, BeyondTheGamutChromaGivesWayAndNothingIsClipped)
{
    MapTableType map = Muted();
    const std::vector<std::pair<int, double>> drawn{{50, 0.35}}; // no sRGB colour has this chroma here
    const MapTableType edited = WithLchValues(map, LchComponent::C, drawn);
    const OkLch before = OkLchOf(OkLabOf(map(50)));
    const OkLch after = OkLchOf(OkLabOf(edited(50)));
    EXPECT_LT(after.C, 0.35);
    EXPECT_GT(after.C, before.C);
    EXPECT_NEAR(after.L, before.L, 0.005);
    EXPECT_LT(HueDistance(after.h, before.h), 1.0);
    EXPECT_EQ(edited(50), EntryOf(InGamutOf(OkLabOf(OkLch{before.L, 0.35, before.h}))));
    // Wrapping hue, cut lightness, and entries outside the map left alone.
    const std::vector<std::pair<int, double>> odd{{1, 1.5}, {0, 0.2}, {257, 0.2}, {2, std::nan("")}};
    const MapTableType cut = WithLchValues(map, LchComponent::L, odd);
    EXPECT_EQ(cut(1), (MapEntry{255, 255, 255}));
    for (int k = 2; k <= kMapEntries; ++k)
        ASSERT_EQ(cut(k), map(k));
    const std::vector<std::pair<int, double>> turned{{3, 200.0 + 720.0}};
    const std::vector<std::pair<int, double>> plain{{3, 200.0}};
    EXPECT_EQ(WithLchValues(map, LchComponent::h, turned), WithLchValues(map, LchComponent::h, plain));
}

} // namespace
} // namespace sfumatrix::design
