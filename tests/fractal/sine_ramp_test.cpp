// Kovesi's sine ramp: its values against the formula worked here, and the
// preview's iteration paths giving it row by row as they give a fractal.

#include "fast_iteration.h"
#include "plain_iteration.h"
#include "sine_ramp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sfumatrix::fractal {
namespace {

TEST(SineRamp, ValuesFollowKovesisDefinition)
{
    const ImageSize size{257, 65};
    // The bottom row is the bare ramp from 12.5 to 242.5.
    EXPECT_DOUBLE_EQ(SineRampValue(0, 64, size), 12.5);
    EXPECT_DOUBLE_EQ(SineRampValue(256, 64, size), 242.5);
    EXPECT_NEAR(SineRampValue(128, 64, size), 127.5, 1e-12);
    // The top row adds the whole wave: at x = 2 a crest (sin(pi/2) = 1),
    // at x = 6 a trough; at x = 4 it crosses zero.
    EXPECT_NEAR(SineRampValue(2, 0, size), 12.5 + 230.0 * 2 / 256 + 12.5, 1e-12);
    EXPECT_NEAR(SineRampValue(6, 0, size), 12.5 + 230.0 * 6 / 256 - 12.5, 1e-12);
    EXPECT_NEAR(SineRampValue(4, 0, size), 12.5 + 230.0 * 4 / 256, 1e-12);
    // Halfway up, the amplitude is a quarter (t squared).
    EXPECT_NEAR(SineRampValue(2, 32, size), 12.5 + 230.0 * 2 / 256 + 12.5 * 0.25, 1e-12);
    // Every value stays on the map, and the count's entry is the value's.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const double v = SineRampValue(x, y, size);
            ASSERT_GE(v, 0.0);
            ASSERT_LE(v, 255.0);
            const std::uint32_t count = SineRampCount(x, y, size);
            ASSERT_EQ(count % 256, static_cast<std::uint32_t>(std::floor(v + 0.5)));
            ASSERT_GE(count, 256u); // never "inside"
        }
}

TEST(SineRamp, ThePlainAndFastPathsGiveItRowByRow)
{
    const IterationRequest request{View{{3.0, -1.0}, 0.01}, Fractal{FractalKind::SineRamp, {}, 5}, {96, 40}};
    const EscapeImage plain = IteratePlain(request);
    std::vector<int> rows;
    FastOptions options{BestKernel(), 2, nullptr};
    options.rowDone = [&](int row) { rows.push_back(row); };
    const auto fast = IterateFast(request, options);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(fast->counts, plain.counts);
    EXPECT_EQ(rows.size(), 40u);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 96; ++x)
            ASSERT_EQ(plain.counts[plain.index(x, y)], SineRampCount(x, y, request.size));
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(IterateFast(request, {BestKernel(), 2, &cancel}).has_value());
}

} // namespace
} // namespace sfumatrix::fractal
