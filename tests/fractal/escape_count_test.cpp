// One point's iteration against counts worked out by hand, Mandelbrot and Julia, and the shortcuts.

#include "escape_count.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sfumatrix::fractal {
namespace {

struct PointCase {
    const char* what;
    Complex c;
    std::uint32_t count; // 0: inside
};

// Worked out by hand (z1 = c, z2 = c^2 + c, ...) or, for the long orbits, with
// 200-digit decimal arithmetic; |z|^2 must exceed 4 right after an update.
TEST(EscapeCount, MandelbrotPointsAgainstHandValues)
{
    const PointCase cases[] = {
        {"centre of the cardioid", {0.0, 0.0}, 0},
        {"inside the cardioid", {0.2, 0.3}, 0},
        {"centre of the period-2 bulb", {-1.0, 0.0}, 0},
        {"inside the bulb", {-1.1, 0.1}, 0},
        {"tip: 2, 2, 2... reaches |z|^2 = 4 but never exceeds it", {-2.0, 0.0}, 0},
        {"i: i, -1+i, -i, -1+i... a repeating orbit", {0.0, 1.0}, 0},
        {"just past the tip: |z1|^2 = 4.00040001", {-2.0001, 0.0}, 1},
        {"far outside: |z1|^2 = 9", {3.0, 0.0}, 1},
        {"1, 2 (|z|^2 = 4, not past), 5", {1.0, 0.0}, 3},
        {"0.5, 0.75, 1.0625, 1.6289..., 3.1533...", {0.5, 0.0}, 5},
        {"-0.1+1.1i, five updates", {-0.1, 1.1}, 5},
        {"just outside the cardioid's cusp", {0.26, 0.0}, 30},
        {"just outside the neck between cardioid and bulb", {-0.75, 0.1}, 33},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EscapeFrom({0, 0}, c.c, 1000).count, c.count);
        EXPECT_EQ(EscapeOf(Fractal{FractalKind::Mandelbrot, {}, 1000}, c.c).count, c.count);
    }
}

TEST(EscapeCount, TheLimitCountsUpdates)
{
    // c = 0.5 escapes at the fifth update: inside with four, escaped with five.
    EXPECT_EQ(EscapeFrom({0, 0}, {0.5, 0.0}, 4).count, 0u);
    EXPECT_EQ(EscapeFrom({0, 0}, {0.5, 0.0}, 5).count, 5u);
    EXPECT_EQ(EscapeFrom({0, 0}, {3.0, 0.0}, 0).count, 0u);
}

TEST(EscapeCount, JuliaStartsAtThePointWithAFixedConstant)
{
    const Fractal squaring{FractalKind::Julia, {0.0, 0.0}, 100}; // z <- z^2: the unit disc stays
    EXPECT_EQ(EscapeOf(squaring, {0.5, 0.5}).count, 0u);
    EXPECT_EQ(EscapeOf(squaring, {1.5, 0.0}).count, 1u);        // 2.25
    EXPECT_EQ(EscapeOf(squaring, {1.1, 0.0}).count, 3u);        // 1.21, 1.4641, 2.1436...
    EXPECT_EQ(EscapeOf(squaring, {3.0, 0.0}).count, 1u);        // a start beyond 2 still takes one update
    const Fractal basilica{FractalKind::Julia, {-1.0, 0.0}, 100};
    EXPECT_EQ(EscapeOf(basilica, {0.0, 0.0}).count, 0u);        // 0, -1, 0, -1...
    EXPECT_EQ(EscapeOf(basilica, {2.0, 0.0}).count, 1u);        // 3
}

TEST(EscapeCount, FractionRunsFromOneJustPastTheRadiusToZeroAtFour)
{
    EXPECT_FLOAT_EQ(SmoothFraction(4.0 + 1e-12), 1.0f);
    EXPECT_FLOAT_EQ(SmoothFraction(16.0), 0.0f);
    EXPECT_FLOAT_EQ(SmoothFraction(8.0), static_cast<float>(1.0 - std::log2(1.5)));
    EXPECT_FLOAT_EQ(SmoothFraction(1e300), 0.0f); // a far start overshoots: held at 0
    EXPECT_FLOAT_EQ(EscapeFrom({0, 0}, {1.0, 0.0}, 10).fraction, 0.0f); // |z3|^2 = 25
}

// A larger radius lets the orbit run on, and the fraction is measured
// against it: 1 - log2(ln|z| / ln R).
TEST(EscapeCount, ALargerRadiusCountsOnAndMeasuresTheFractionAgainstIt)
{
    const Escape far = EscapeFrom({0, 0}, {100.0, 0.0}, 10, 1e4); // 100, 10100
    EXPECT_EQ(far.count, 2u);
    EXPECT_FLOAT_EQ(far.fraction, static_cast<float>(1.0 - std::log2(std::log(10100.0) / std::log(1e4))));
    EXPECT_EQ(EscapeFrom({0, 0}, {100.0, 0.0}, 10).count, 1u);
    Fractal wide;
    wide.escapeRadius = 1e4;
    EXPECT_GT(EscapeOf(wide, {0.3, 0.0}).count, EscapeOf(Fractal{}, {0.3, 0.0}).count);
    EXPECT_FLOAT_EQ(SmoothFraction(1e8 + 1.0, 1e4), 1.0f);
    EXPECT_FLOAT_EQ(SmoothFraction(1e16, 1e4), 0.0f);
}

TEST(EscapeCount, InteriorTestsAreStrict)
{
    EXPECT_TRUE(InMainCardioid({0.0, 0.0}));
    EXPECT_TRUE(InMainCardioid({0.2, 0.3}));
    EXPECT_TRUE(InMainCardioid({-0.74, 0.0}));
    EXPECT_FALSE(InMainCardioid({0.25, 0.0})); // the cusp itself
    EXPECT_FALSE(InMainCardioid({-0.75, 0.0})); // where the bulb touches
    EXPECT_FALSE(InMainCardioid({0.26, 0.0}));
    EXPECT_FALSE(InMainCardioid({-1.0, 0.0}));
    EXPECT_TRUE(InPeriod2Bulb({-1.0, 0.0}));
    EXPECT_TRUE(InPeriod2Bulb({-1.2, 0.1}));
    EXPECT_FALSE(InPeriod2Bulb({-1.25, 0.0}));
    EXPECT_FALSE(InPeriod2Bulb({-0.75, 0.0}));
}

} // namespace
} // namespace sfumatrix::fractal
