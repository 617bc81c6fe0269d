// Pointing at the picture: the entry under each pixel is the one it is painted with.

#include "pointing.h"

#include "fast_iteration.h"

#include <gtest/gtest.h>

namespace sfumatrix::fractal {
namespace {

TEST(Pointing, TheEntryUnderEveryPixelIsTheOneItsCountIsPaintedWith)
{
    IterationRequest request;
    request.size = {48, 36};
    request.fractal.iterations = 700;
    const std::optional<EscapeImage> image = IterateFast(request);
    ASSERT_TRUE(image);
    // A map whose every entry has a colour of its own tells which entry painted a pixel.
    MapTableType map;
    for (int entry = 1; entry <= kMapEntries; ++entry)
        map.at(entry) = {static_cast<std::int16_t>(entry - 1), 0, 0};
    bool insideSeen = false;
    for (int offset : {0, 1, 137, 255, 300, -1}) {
        std::vector<Rgb32> pixels(static_cast<std::size_t>(request.size.pixels()));
        ColorImage(*image, map, {false, offset}, pixels);
        for (int y = 0; y < request.size.height; ++y)
            for (int x = 0; x < request.size.width; ++x) {
                // Pointing is asked with smooth set, yet it must give the entry of the unblended
                // painting.
                const std::optional<PointedEntry> pointed = EntryUnderPixel(*image, {true, offset}, x, y);
                ASSERT_TRUE(pointed);
                EXPECT_EQ(pointed->count, image->counts[image->index(x, y)]);
                // Bits 16 to 23 are the red byte, which is entry - 1.
                ASSERT_EQ(pointed->entry - 1, static_cast<int>(pixels[image->index(x, y)] >> 16 & 0xFF))
                    << x << "," << y << " turned by " << offset;
                insideSeen = insideSeen || pointed->inside();
            }
    }
    // At least one inside pixel (count 0) was checked.
    EXPECT_TRUE(insideSeen);
}

TEST(Pointing, EntriesOfCounts)
{
    struct Case {
        std::uint32_t count;
        int offset;
        int entry;
    };
    // 1673 mod 256 is 137, giving entry 138, or 139 with offset 1. 255 + 1 wraps to entry 1, and 0
    // with offset 255 gives 256. 5 - 6 = -1 wraps to 256, and offset 515 acts as 3, giving 4.
    const Case cases[] = {{0, 0, 1},     {1673, 0, 138}, {1673, 1, 139}, {255, 1, 1},
                          {256, 0, 1},   {0, 255, 256},  {5, -6, 256},   {0, 512 + 3, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(EntryOfCount(c.count, c.offset), c.entry) << c.count << " " << c.offset;
}

TEST(Pointing, OutsideTheImageNothingIsPointed)
{
    const EscapeImage image({4, 3});
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, 3}, std::pair{0, -1}})
        EXPECT_FALSE(EntryUnderPixel(image, {}, x, y)) << x << "," << y;
    // The far corner (3, 2) is inside the image and reads entry 1 with count 0.
    EXPECT_EQ(EntryUnderPixel(image, {}, 3, 2), (PointedEntry{1, 0}));
}

TEST(Pointing, PixelUnderAPointOfAStretchedImage)
{
    struct Case {
        ImageSize image, surface;
        double x, y;
        std::optional<std::pair<int, int>> pixel;
    };
    // The point is scaled by image size over surface size and rounded down, so 159.9 * 40 / 160 =
    // 39.975 gives 39 and (4, 8) gives (1, 2). A point at 160 lies past the last pixel and one at
    // -0.5 before the first. An empty surface points at nothing.
    const Case cases[] = {
        {{160, 120}, {160, 120}, 10.5, 3.2, std::pair{10, 3}},
        {{40, 30}, {160, 120}, 159.9, 119.9, std::pair{39, 29}}, // a coarse pass
        {{40, 30}, {160, 120}, 4, 8, std::pair{1, 2}},
        {{160, 120}, {160, 120}, 160, 5, std::nullopt},
        {{160, 120}, {160, 120}, -0.5, 5, std::nullopt},
        {{160, 120}, {0, 0}, 0, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelUnderPoint(c.image, c.surface, c.x, c.y), c.pixel) << c.x << "," << c.y;
}

} // namespace
} // namespace sfumatrix::fractal
