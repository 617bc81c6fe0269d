// Entry usage counted pixel by pixel as the colouring paints, plain and smooth.

#include "usage_histogram.h"

#include <gtest/gtest.h>

#include <numeric>

namespace sfumatrix::analysis {
namespace {

// Entry k holds k - 1 in red, so a painted pixel names its entry.
MapTableType Ramp()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = {static_cast<std::int16_t>(k - 1), 0, 0};
    return map;
}

TEST(UsageHistogram, AgreesWithColorImagePixelByPixel)
{
    fractal::EscapeImage image({7, 5});
    const std::uint32_t counts[] = {0, 1, 2, 255, 256, 257, 4096 + 7, 1000000, 3, 3, 3};
    for (std::size_t i = 0; i < image.counts.size(); ++i)
        image.counts[i] = counts[i % std::size(counts)] + static_cast<std::uint32_t>(i / 11);

    for (const int offset : {0, 10, -1, 256 + 3, -1000}) {
        const fractal::Coloring coloring{false, offset};
        std::vector<fractal::Rgb32> pixels(image.counts.size());
        fractal::ColorImage(image, Ramp(), coloring, pixels);
        std::array<std::uint32_t, 256> expected{};
        for (const fractal::Rgb32 p : pixels)
            ++expected[(p >> 16) & 0xFF];
        EXPECT_EQ(UsageHistogram(image, coloring), expected) << offset;
        EXPECT_EQ(std::accumulate(expected.begin(), expected.end(), 0u), 35u);
    }
}

TEST(UsageHistogram, SmoothColouringCountsTheEntryTheBlendStartsFrom)
{
    fractal::EscapeImage image({3, 1});
    image.counts = {0, 5, 5};
    image.fractions = {0.0f, 0.9f, 0.2f};
    const auto smooth = UsageHistogram(image, {true, 2});
    EXPECT_EQ(smooth, UsageHistogram(image, {false, 2}));
    EXPECT_EQ(smooth[2], 1u); // inside: index 0, entry 3
    EXPECT_EQ(smooth[7], 2u); // index 5, entry 8
}

} // namespace
} // namespace sfumatrix::analysis
