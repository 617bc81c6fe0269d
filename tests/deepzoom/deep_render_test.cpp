#include "deep_render.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <string>

namespace sfumatrix::deepzoom {
namespace {

struct Mp {
    mpfr_t v;
    explicit Mp(long precision) { mpfr_init2(v, precision); }
    ~Mp() { mpfr_clear(v); }
};

// The plain loop in MPFR at the pixel itself, with KF's grid and no
// perturbation at all: n and |z_n| of pixel (i, j).
DeepPicture::Pixel Direct(const Location& l, int width, int height, int i, int j, double radius)
{
    const long p = PrecisionBits(l, height) + 32;
    Mp s(p), cr(p), ci(p), zr(p), zi(p), zr2(p), zi2(p), t(p);
    mpfr_set_str(s.v, l.zoom.c_str(), 10, MPFR_RNDN);
    mpfr_mul_si(s.v, s.v, height, MPFR_RNDN);
    mpfr_ui_div(s.v, 4, s.v, MPFR_RNDN);
    mpfr_set_str(cr.v, l.re.c_str(), 10, MPFR_RNDN);
    mpfr_set_str(ci.v, l.im.c_str(), 10, MPFR_RNDN);
    mpfr_mul_si(t.v, s.v, i - width / 2, MPFR_RNDN);
    mpfr_add(cr.v, cr.v, t.v, MPFR_RNDN);
    mpfr_mul_si(t.v, s.v, j - height / 2, MPFR_RNDN);
    mpfr_add(ci.v, ci.v, t.v, MPFR_RNDN);
    mpfr_set_zero(zr.v, 1);
    mpfr_set_zero(zi.v, 1);
    for (std::uint32_t n = 1; n <= l.iterations; ++n) {
        mpfr_mul(t.v, zr.v, zi.v, MPFR_RNDN);
        mpfr_mul_2ui(t.v, t.v, 1, MPFR_RNDN);
        mpfr_sqr(zr.v, zr.v, MPFR_RNDN);
        mpfr_sqr(zi2.v, zi.v, MPFR_RNDN);
        mpfr_sub(zr.v, zr.v, zi2.v, MPFR_RNDN);
        mpfr_add(zr.v, zr.v, cr.v, MPFR_RNDN);
        mpfr_add(zi.v, t.v, ci.v, MPFR_RNDN);
        const double r = mpfr_get_d(zr.v, MPFR_RNDN), im = mpfr_get_d(zi.v, MPFR_RNDN);
        if (r * r + im * im > radius * radius)
            return {n, std::hypot(r, im)};
    }
    return {};
}

Location At(const std::string& re, const std::string& im, const std::string& zoom, std::uint32_t iterations)
{
    const LocationResult r = ReadLocation(re, im, zoom, std::to_string(iterations));
    EXPECT_TRUE(r.location) << r.reason;
    return r.location.value_or(Location{});
}

// "1.000...0d" with the digits d at the given decimal place.
std::string OnePlus(int place, const std::string& digits)
{
    return "1." + std::string(place - 1, '0') + digits;
}

DeepCounts Rendered(const ReferenceOrbit& orbit, int width, int height, DeepOptions options)
{
    options.threads = 1;
    DeepCounts counts;
    EXPECT_TRUE(DeepPicture(orbit, width, height, options).Render(counts));
    return counts;
}

struct Outcome {
    int wrongWithoutRebasing = 0; // pixels whose count differs from the direct one
    std::uint64_t passesWith = 0, passesWithout = 0; // with the approximation and without
};

// Every pixel of a small picture against the direct loop, with the
// approximation and without.
Outcome ExpectDirectCounts(const Location& l, int width, int height, double radius, bool expectExtended,
                       std::size_t leastDistinct)
{
    const auto orbit = ReferenceOrbit::Compute(l, radius, height);
    EXPECT_TRUE(orbit);
    if (!orbit)
        return {};
    // Perturbation at every depth, and the picture as it comes by default:
    // through the plain loop where the view is shallow.
    const DeepPicture withBla(*orbit, width, height, {.shallowPlain = false});
    const DeepPicture withoutBla(*orbit, width, height, {.shallowPlain = false, .bla = false});
    const DeepPicture single(*orbit, width, height, {.shallowPlain = false, .bla = false, .rebase = false});
    const DeepPicture asDefault(*orbit, width, height, {});
    EXPECT_EQ(withBla.extended(), expectExtended);
    EXPECT_EQ(asDefault.plain(), l.zoomPower < 12);
    const DeepCounts counts = Rendered(*orbit, width, height, {.shallowPlain = false});
    std::set<std::uint32_t> distinct;
    int wrong = 0, wrongWithoutRebasing = 0;
    std::uint64_t passesWith = 0, passesWithout = 0;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const DeepPicture::Pixel d = Direct(l, width, height, i, j, radius);
            const std::size_t at = static_cast<std::size_t>(j) * width + i;
            distinct.insert(d.n);
            const DeepPicture::Pixel a = withBla.Iterate(i, j), b = withoutBla.Iterate(i, j);
            EXPECT_EQ(a.n, counts.escape[at]);
            EXPECT_EQ(b.n, d.n) << "without the approximation, pixel " << i << "," << j;
            EXPECT_EQ(asDefault.Iterate(i, j).n, d.n) << "as the picture comes, pixel " << i << "," << j;
            passesWith += a.passes;
            passesWithout += b.passes;
            wrongWithoutRebasing += single.Iterate(i, j).n != d.n;
            if (a.n != d.n) {
                ++wrong;
                ADD_FAILURE() << "pixel " << i << "," << j << ": " << a.n << " for " << d.n;
            } else if (d.n != 0) {
                // ln|z_n| decides the continuous count.
                EXPECT_NEAR(std::log(counts.modulus[at]), std::log(d.modulus), 1e-7) << i << "," << j;
                EXPECT_NEAR(std::log(b.modulus), std::log(d.modulus), 1e-7) << i << "," << j;
            }
        }
    // Near the set's boundary: many different counts in a few pixels.
    EXPECT_GE(distinct.size(), leastDistinct);
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(passesWith, passesWithout);
    return {wrongWithoutRebasing, passesWith, passesWithout};
}

// Near the Misiurewicz point i, where the set's boundary is dense at every
// scale and every pixel is near it.
TEST(DeepRender, CountsEqualTheDirectLoopWithinDoubles)
{
    const Location l = At("1.3e-11", OnePlus(11, "7"), "3e10", 2000);
    ExpectDirectCounts(l, 24, 16, 10000.0, false, 12);
    ExpectDirectCounts(l, 23, 15, 2.0, false, 12); // odd sides, the preview's radius
}

TEST(DeepRender, CountsEqualTheDirectLoopBeyondDoubles)
{
    ExpectDirectCounts(At("-2.1e-31", OnePlus(31, "4"), "1.7e30", 3000), 24, 16, 10000.0, false, 12);
}

TEST(DeepRender, CountsEqualTheDirectLoopBeyondDoublesExponent)
{
    ExpectDirectCounts(At("3.3e-321", OnePlus(321, "3"), "2.5e320", 5000), 24, 16, 10000.0, true, 12);
}

// A minibrot of period 50 about 4e-36 across, near i, off the centre: the
// pixels around it pass near 0 every 50 iterations where the reference does
// not, and there lose their digits against a single reference.
TEST(DeepRender, RebasingGivesTheDirectCountsWhereOneReferenceFails)
{
    const Location l = At("0.000000000000000559169022059550748254351207237653925148011528",
                          "1.000000000000000557560368995495489453221353815778484345365628", "2e35", 4000);
    const Outcome o = ExpectDirectCounts(l, 24, 16, 10000.0, false, 12);
    EXPECT_GE(o.wrongWithoutRebasing, 30);
    // Near a minibrot the approximation skips most of the iterating.
    EXPECT_LT(o.passesWith * 3, o.passesWithout) << o.passesWith << " passes against " << o.passesWithout;
}

TEST(DeepRender, ReferenceOrbitReportsProgressAndCancels)
{
    const Location l = At("-0.75", "0.0", "1", 100000); // on the boundary: never escapes
    std::vector<std::uint32_t> heard;
    const auto orbit = ReferenceOrbit::Compute(l, 2.0, 16, nullptr, [&](std::uint32_t done) { heard.push_back(done); });
    ASSERT_TRUE(orbit);
    EXPECT_EQ(orbit->last(), 100000u);
    EXPECT_EQ(orbit->bytes(), 100001 * ReferenceOrbit::kBytesPerIteration);
    ASSERT_GE(heard.size(), 10u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(heard.back(), 100000u);

    std::atomic<bool> cancel{false};
    std::uint32_t lastHeard = 0;
    const auto cancelled = ReferenceOrbit::Compute(l, 2.0, 16, &cancel, [&](std::uint32_t done) {
        lastHeard = done;
        if (done >= 20000)
            cancel = true;
    });
    EXPECT_FALSE(cancelled);
    EXPECT_LT(lastHeard, 30000u);

    // A picture cancelled before it starts says so.
    DeepCounts counts;
    EXPECT_FALSE(DeepPicture(*orbit, 8, 8, {.cancel = &cancel}).Render(counts));
    cancel = false;
    EXPECT_TRUE(DeepPicture(*orbit, 8, 8, {.cancel = &cancel}).Render(counts));
    // The whole picture on several threads is the one on a single thread.
    const DeepCounts one = Rendered(*orbit, 8, 8, {});
    EXPECT_EQ(counts.escape, one.escape);
    EXPECT_EQ(counts.modulus, one.modulus);
}

} // namespace
} // namespace sfumatrix::deepzoom
