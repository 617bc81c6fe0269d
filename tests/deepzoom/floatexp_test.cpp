#include "floatexp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sfumatrix::deepzoom {
namespace {

// A FloatExp's value as log2|x| and sign, for values past double's range.
double Log2Of(FloatExp x) { return std::log2(std::fabs(x.mantissa)) + static_cast<double>(x.exponent); }

TEST(FloatExp, StaysNormalisedAndExactWithinDoubles)
{
    struct Case {
        double a, b;
    };
    for (const Case c : {Case{3.0, 5.0}, {-0.75, 1e-300}, {1e300, -1e-300}, {0.0, 2.5}, {-7.0, 0.0}, {0x1p-1074, 0.5}}) {
        const FloatExp a = FloatExp::FromDouble(c.a), b = FloatExp::FromDouble(c.b);
        for (const FloatExp r : {a * b, a + b, a - b, a}) {
            if (!r.isZero()) {
                EXPECT_GE(std::fabs(r.mantissa), 0.5);
                EXPECT_LT(std::fabs(r.mantissa), 1.0);
            } else {
                EXPECT_EQ(r.exponent, 0);
            }
        }
        EXPECT_EQ((a * b).ToDouble(), c.a * c.b);
        EXPECT_EQ((a + b).ToDouble(), c.a + c.b);
        EXPECT_EQ((a - b).ToDouble(), c.a - c.b);
    }
}

TEST(FloatExp, GoesFarPastDoublesRange)
{
    // 1e-200 to the 20th power is 1e-4000; squared back and forth it keeps
    // its digits.
    FloatExp x = FloatExp::FromDouble(1e-200);
    FloatExp p = FloatExp::FromDouble(1.0);
    for (int k = 0; k < 20; ++k)
        p = p * x;
    EXPECT_NEAR(Log2Of(p), -4000.0 * std::log2(10.0), 1e-9);
    EXPECT_EQ(p.ToDouble(), 0.0);
    // 3e-4000 + 4e-4000 = 7e-4000; a term 2^70 times smaller changes nothing.
    const FloatExp three = p * 3.0, four = p * 4.0;
    EXPECT_DOUBLE_EQ((three + four).mantissa, (p * 7.0).mantissa);
    EXPECT_EQ((three + four).exponent, (p * 7.0).exponent);
    const FloatExp tiny = p * 0x1p-70;
    EXPECT_EQ((three + tiny).mantissa, three.mantissa);
    EXPECT_TRUE(tiny < three);
    EXPECT_FALSE(three < tiny);
    EXPECT_TRUE(-three < tiny);
    // Back into range: 1e-4000 * 1e4000 (as 2^13288 steps) is 1.
    FloatExp big = FloatExp::Normalised(0.5, 1);
    EXPECT_EQ((big * p * FloatExp::Normalised(0.5, -p.exponent + 1)).ToDouble(), p.mantissa);
}

TEST(FloatExp, ComplexProductMatchesDoubles)
{
    const ComplexExp a = ComplexExp::FromDoubles(0.3, -1.25), b = ComplexExp::FromDoubles(-2.0, 0.5);
    const ComplexExp p = a * b;
    EXPECT_DOUBLE_EQ(p.re.ToDouble(), 0.3 * -2.0 - (-1.25 * 0.5));
    EXPECT_DOUBLE_EQ(p.im.ToDouble(), 0.3 * 0.5 + (-1.25 * -2.0));
    const ComplexExp q = MulDoubles(a, -2.0, 0.5);
    EXPECT_EQ(q.re.ToDouble(), p.re.ToDouble());
    EXPECT_EQ(q.im.ToDouble(), p.im.ToDouble());
    EXPECT_DOUBLE_EQ(a.norm().ToDouble(), 0.09 + 1.5625);
}

} // namespace
} // namespace sfumatrix::deepzoom
