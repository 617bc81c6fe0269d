// The continuous count: continuous across band edges along rays at radius 10000.

#include "colouring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace sfumatrix::colouring {
namespace {

// The escape of c in long double: n and |z_n| at radius R (n = 0: not within 5000).
struct Orbit {
    std::uint32_t n = 0;
    double modulus = 0.0;
};
Orbit Iterate(std::complex<long double> c, long double radius)
{
    std::complex<long double> z = 0;
    for (std::uint32_t n = 1; n <= 5000; ++n) {
        z = z * z + c;
        if (std::abs(z) > radius)
            return {n, static_cast<double>(std::abs(z))};
    }
    return {};
}

double Nu(std::complex<long double> c, double radius)
{
    const Orbit o = Iterate(c, radius);
    return ContinuousCount(o.n, o.modulus, radius);
}

// The largest jump of nu where the escape iteration changes along the ray
// c = r e^(i theta), r from `far` in to `near`: each change is narrowed by
// bisection to 1e-13 of r, where nu's own slope adds nothing visible.
double LargestJump(double theta, double far, double near, double radius, int* edges)
{
    const std::complex<long double> direction = std::polar(1.0L, static_cast<long double>(theta));
    double largest = 0.0;
    const int steps = 400;
    double previous = far;
    for (int s = 1; s <= steps; ++s) {
        const double r = far + (near - far) * s / steps;
        double a = previous, b = r;
        previous = r;
        const std::uint32_t na = Iterate(direction * static_cast<long double>(a), radius).n;
        const std::uint32_t nb = Iterate(direction * static_cast<long double>(b), radius).n;
        if (na == nb || na == 0 || nb == 0)
            continue; // no edge, or one beside a point that stays within the limit
        while (std::fabs(a - b) > 1e-13) {
            const double m = 0.5 * (a + b);
            if (Iterate(direction * static_cast<long double>(m), radius).n == Iterate(direction * static_cast<long double>(a), radius).n)
                a = m;
            else
                b = m;
        }
        ++*edges;
        largest = std::max(largest, std::fabs(Nu(direction * static_cast<long double>(a), radius)
                                              - Nu(direction * static_cast<long double>(b), radius)));
    }
    return largest;
}

TEST(ContinuousCount, JumpsAtMostAThousandthAtBandEdgesWithRadius10000)
{
    struct Ray {
        double theta, far, near;
    };
    for (const Ray ray : {Ray{0.0, 3.0, 0.26}, Ray{1.5707963267948966, 3.0, 1.01}, Ray{2.5, 3.0, 0.8},
                          Ray{3.14159265358979, 3.0, 2.001}}) {
        SCOPED_TRACE("theta " + std::to_string(ray.theta));
        int edges = 0;
        EXPECT_LE(LargestJump(ray.theta, ray.far, ray.near, 10000.0, &edges), 0.001);
        EXPECT_GE(edges, 3);
    }
    // Radius 2 does jump, as the preview's smooth colouring has always jumped:
    // the check above can fail.
    int edges = 0;
    EXPECT_GT(LargestJump(1.5707963267948966, 3.0, 1.01, 2.0, &edges), 0.05);
}

TEST(ContinuousCount, FollowsTheFormulaAndSplitsAsKfDoes)
{
    // nu = n - log2(ln|z| / ln R): at |z| = R it is n, at |z| = R^2 it is n - 1.
    EXPECT_DOUBLE_EQ(ContinuousCount(7, 10000.0, 10000.0), 7.0);
    EXPECT_DOUBLE_EQ(ContinuousCount(7, 1e8, 10000.0), 6.0);
    EXPECT_DOUBLE_EQ(ContinuousCount(7, 100000.0, 10000.0), 7.0 - std::log2(1.25));
    const SplitCount s = SplitFromModulus(7, 100000.0, 10000.0);
    EXPECT_EQ(s.whole, 6);
    EXPECT_DOUBLE_EQ(s.fraction, 1.0 - std::log2(1.25));
    // Past R^2 the whole part carries one further down.
    EXPECT_EQ(SplitFromModulus(7, 1e9, 10000.0).whole, 5);
    // A log term that is not finite counts as 0.
    EXPECT_DOUBLE_EQ(ContinuousCount(7, 1.0, 1.0), 7.0);
}

} // namespace
} // namespace sfumatrix::colouring
