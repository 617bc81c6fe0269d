// The fast iteration gives the plain loop's image with every kernel and thread count; reuse, cancel.

#include "fast_iteration.h"
#include "plain_iteration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

namespace sfumatrix::fractal {
namespace {

struct ImageCase {
    const char* what;
    IterationRequest request;
};

const ImageCase kImages[] = {
    {"default view", {View{}, Fractal{}, {97, 61}}},
    {"deep zoom, many iterations", {View{{-0.743643887, 0.131825904}, 1e-7}, Fractal{FractalKind::Mandelbrot, {}, 4096}, {64, 48}}},
    {"bulbs and the period-3 bulb", {View{{-1.0, 0.2}, 1.2}, Fractal{FractalKind::Mandelbrot, {}, 1000}, {80, 60}}},
    {"Julia, a connected set", {View{{0.0, 0.0}, 3.2}, Fractal{FractalKind::Julia, {-0.8, 0.156}, 500}, {71, 53}}},
    {"Julia, the basilica's interior", {View{{0.0, 0.0}, 3.0}, Fractal{FractalKind::Julia, {-1.0, 0.0}, 3000}, {40, 30}}},
    {"one pixel", {View{}, Fractal{}, {1, 1}}},
    {"limit of one", {View{}, Fractal{FractalKind::Mandelbrot, {}, 1}, {33, 17}}},
    {"radius 10000", {View{{-0.75, 0.1}, 2.5}, Fractal{FractalKind::Mandelbrot, {}, 300, 1e4}, {61, 37}}},
    {"Julia, radius 1e10", {View{{0.0, 0.0}, 3.2}, Fractal{FractalKind::Julia, {-0.8, 0.156}, 200, 1e10}, {45, 33}}},
};

int DifferingPixels(const EscapeImage& a, const EscapeImage& b)
{
    int differing = 0;
    for (std::size_t i = 0; i < a.counts.size(); ++i)
        differing += a.counts[i] != b.counts[i] || a.fractions[i] != b.fractions[i];
    return differing;
}

// Every path performs the plain loop's operations in its order, and the
// interior shortcuts only fill points the loop never lets escape: the images
// agree on every pixel (no pixel differs, not even at the escape boundary).
TEST(FastIteration, EveryKernelAndThreadCountGivesThePlainLoopsImage)
{
    for (const ImageCase& image : kImages) {
        const EscapeImage plain = IteratePlain(image.request);
        for (Kernel kernel : {Kernel::Scalar, Kernel::Sse2, Kernel::Avx2, Kernel::Avx512}) {
            if (!KernelSupported(kernel))
                continue;
            for (int threads : {1, 3}) {
                SCOPED_TRACE(std::string(image.what) + ", " + KernelName(kernel) + ", threads "
                             + std::to_string(threads));
                const auto fast = IterateFast(image.request, {kernel, threads, nullptr});
                ASSERT_TRUE(fast.has_value());
                EXPECT_EQ(fast->size, plain.size);
                EXPECT_EQ(DifferingPixels(*fast, plain), 0);
            }
        }
    }
}

// An image used again keeps its old numbers until they are overwritten: a
// pixel the iteration forgot would show one.
TEST(FastIteration, AnImageUsedAgainHoldsOnlyTheNewRender)
{
    EscapeImage reused;
    reused.prepareToWrite({200, 150});
    for (const ImageCase& image : kImages) {
        SCOPED_TRACE(image.what);
        std::fill(reused.counts.begin(), reused.counts.end(), 0xDEADu);
        std::fill(reused.fractions.begin(), reused.fractions.end(), -1.0f);
        EscapeImage plainReused = reused;
        const EscapeImage plain = IteratePlain(image.request);
        ASSERT_TRUE(IterateFastInto(image.request, reused));
        IteratePlainInto(image.request, plainReused);
        for (const EscapeImage* written : {&reused, &plainReused}) {
            EXPECT_EQ(written->size, plain.size);
            ASSERT_EQ(written->counts.size(), plain.counts.size());
            EXPECT_EQ(DifferingPixels(*written, plain), 0);
        }
    }
}

TEST(FastIteration, TheImagesHoldBothInsideAndEscapedPoints)
{
    // So that the comparison above is not between two blank images.
    for (const ImageCase& image : kImages) {
        if (image.request.size.pixels() < 100)
            continue;
        SCOPED_TRACE(image.what);
        const EscapeImage plain = IteratePlain(image.request);
        int inside = 0;
        for (std::uint32_t c : plain.counts)
            inside += c == 0;
        EXPECT_GT(inside, 0);
        EXPECT_LT(inside, static_cast<int>(plain.counts.size()));
    }
}

// The row hook hands over every row once, on the thread that wrote it, when
// its counts are final: a copy taken in the hook equals the plain loop's row.
// Without fractions the counts are the same and no fraction is stored.
TEST(FastIteration, EachRowIsHandedOverOnceWithItsFinalCounts)
{
    for (const ImageCase& image : kImages) {
        const EscapeImage plain = IteratePlain(image.request);
        const ImageSize size = image.request.size;
        for (Kernel kernel : {Kernel::Scalar, Kernel::Avx2, Kernel::Avx512}) {
            if (!KernelSupported(kernel))
                continue;
            for (const bool fractions : {true, false}) {
                SCOPED_TRACE(std::string(image.what) + ", " + KernelName(kernel) + (fractions ? "" : ", no fractions"));
                EscapeImage fast;
                std::vector<std::uint32_t> seen(static_cast<std::size_t>(size.pixels()), 0xDEADu);
                std::vector<std::atomic<int>> handedOver(static_cast<std::size_t>(size.height));
                FastOptions options{kernel, 3, nullptr};
                options.fractions = fractions;
                options.rowDone = [&](int row) {
                    ++handedOver[static_cast<std::size_t>(row)];
                    std::copy_n(fast.counts.begin() + static_cast<long>(fast.index(0, row)), size.width,
                                seen.begin() + static_cast<long>(plain.index(0, row)));
                };
                ASSERT_TRUE(IterateFastInto(image.request, fast, options));
                for (const std::atomic<int>& count : handedOver)
                    ASSERT_EQ(count.load(), 1);
                EXPECT_EQ(seen, std::vector<std::uint32_t>(plain.counts.begin(), plain.counts.end()));
                EXPECT_EQ(fast.fractions.size(), fractions ? plain.fractions.size() : 0u);
                if (fractions) {
                    EXPECT_EQ(DifferingPixels(fast, plain), 0);
                }
            }
        }
    }
}

// The continuous count the image holds, nu = n - 1 + fraction, against one
// counted independently in long double: n - log2(ln|z_n| / ln R).
TEST(FastIteration, TheContinuousCountAgreesWithALongDoubleCount)
{
    for (const double radius : {2.0, 1e4, 1e10}) {
        const IterationRequest request{View{{-0.6, 0.3}, 2.8}, Fractal{FractalKind::Mandelbrot, {}, 400, radius}, {48, 32}};
        const auto image = IterateFast(request, {BestKernel(), 2, nullptr});
        ASSERT_TRUE(image.has_value());
        int compared = 0;
        for (int py = 0; py < request.size.height; ++py)
            for (int px = 0; px < request.size.width; ++px) {
                const Complex c = PointAtPixel(request.view, request.size, px, py);
                std::complex<long double> z = 0;
                const std::complex<long double> lc(c.re, c.im);
                std::uint32_t n = 0;
                while (n < 400 && std::abs(z) <= radius) {
                    z = z * z + lc;
                    ++n;
                }
                const std::size_t at = image->index(px, py);
                if (std::abs(z) <= radius) {
                    EXPECT_EQ(image->counts[at], 0u);
                    continue;
                }
                const long double nu = n - std::log2(std::log(std::abs(z)) / std::log(static_cast<long double>(radius)));
                if (nu < n - 1) // beyond R^2: the fraction is held at 0 there
                    continue;
                ASSERT_EQ(image->counts[at], n) << px << "," << py << " at radius " << radius;
                EXPECT_NEAR(static_cast<double>(image->counts[at]) - 1.0 + image->fractions[at], static_cast<double>(nu), 1e-3)
                    << px << "," << py << " at radius " << radius;
                ++compared;
            }
        EXPECT_GT(compared, request.size.pixels() / 2) << "radius " << radius;
    }
}

TEST(FastIteration, ThisMachineRunsAVectorKernel)
{
    EXPECT_NE(BestKernel(), Kernel::Scalar);
    EXPECT_TRUE(KernelSupported(BestKernel()));
}

TEST(FastIteration, ACancelledRequestGivesNothing)
{
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(IterateFast({View{}, Fractal{}, {64, 48}}, {BestKernel(), 2, &cancel}).has_value());
    cancel = false;
    EXPECT_TRUE(IterateFast({View{}, Fractal{}, {64, 48}}, {BestKernel(), 2, &cancel}).has_value());
}

} // namespace
} // namespace sfumatrix::fractal
