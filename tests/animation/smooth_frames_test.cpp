// The prepared smooth colouring of a cycle's frames against ColorImage, pixel for pixel.

#include "smooth_frames.h"

#include "fast_iteration.h"

#include <gtest/gtest.h>

namespace sfumatrix::animation {
namespace {

MapTableType Map()
{
    MapTableType map;
    // Entry e gets red 11e mod 256, green 255 - e mod 256 and blue 3e mod 256, so entry 256 has
    // green 255.
    for (int entry = 1; entry <= kMapEntries; ++entry)
        map.at(entry) = {static_cast<std::int16_t>(entry * 11 % 256), static_cast<std::int16_t>(255 - entry % 256),
                         static_cast<std::int16_t>(entry * 3 % 256)};
    map.at(200) = {999, -4, 300}; // painted as 255, 0, 255
    return map;
}

TEST(SmoothFrames, ColoursEveryPixelAsColorImageDoes)
{
    fractal::IterationRequest request;
    request.size = {64, 48};
    request.fractal.iterations = 600;
    // Dereferences the result without a check: the iteration is expected to succeed.
    fractal::EscapeImage image = *fractal::IterateFast(request);
    // The weights' edges: none, full, and each side of a rounding.
    const float edges[] = {0.0f, 1.0f, 0.998f, 0.99805f, 0.5f / 256, 0.49f / 256, 255.5f / 256};
    // Overwrites the first seven pixels with count 255 and the edge fractions, so the smooth blend
    // toward the next entry is tested at these weights.
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        image.counts[i] = 255;
        image.fractions[i] = edges[i];
    }
    SmoothFrames frames;
    // Not ready until prepare has been given an image; clear returns it to not ready.
    EXPECT_FALSE(frames.ready());
    frames.prepare(image);
    EXPECT_TRUE(frames.ready());
    const MapTableType map = Map();
    // Offsets beyond a full turn (265) and negative ones (-3) must turn the same way ColorImage
    // does.
    for (int offset : {0, 1, 77, 255, 256 + 9, -3}) {
        std::vector<fractal::Rgb32> expected(image.counts.size()), shown(image.counts.size());
        fractal::ColorImage(image, map, {true, offset}, expected);
        frames.colour(map, offset, shown);
        ASSERT_EQ(shown, expected) << "turned by " << offset;
    }
    frames.clear();
    EXPECT_FALSE(frames.ready());
}

} // namespace
} // namespace sfumatrix::animation
