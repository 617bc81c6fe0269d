// Which two keys an entry of the map lies between, and the nearer of them.

#include "key_segments.h"

#include <gtest/gtest.h>

#include <vector>

namespace sfumatrix {
namespace {

TEST(KeySegments, TheSegmentHoldingAnEntry)
{
    // Segments run between neighbouring keys, and an entry equal to an inner key belongs to the
    // segment that starts there: 40 falls in the segment from key 2 to key 3, not in the one
    // ending at 40.
    const std::vector<int> keys{1, 40, 41, 200, 256};
    struct Case {
        int entry;
        std::optional<KeySegment> segment;
    };
    // Each expected segment gives the 1-based indices of its two keys, then their values. The last
    // key, 256, still lies in the final segment, and entries below the first key or above the last
    // give none.
    const Case cases[] = {
        {1, KeySegment{1, 2, 1, 40}},      {39, KeySegment{1, 2, 1, 40}},   {40, KeySegment{2, 3, 40, 41}},
        {41, KeySegment{3, 4, 41, 200}},   {137, KeySegment{3, 4, 41, 200}}, {255, KeySegment{4, 5, 200, 256}},
        {256, KeySegment{4, 5, 200, 256}}, {0, std::nullopt},                {257, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentContaining(keys, c.entry), c.segment) << c.entry;
}

TEST(KeySegments, EntriesThatMakeNoSegment)
{
    // No segment is found when there are fewer than two keys, or when the keys do not strictly
    // increase. Both the repeated 1 and the drop from 90 to 80 make this so, even though 85 lies
    // between the ends.
    const std::vector<std::vector<int>> lists{{}, {1}, {1, 1, 256}, {1, 90, 80, 256}};
    for (const std::vector<int>& keys : lists)
        EXPECT_FALSE(SegmentContaining(keys, 85)) << keys.size();
}

TEST(KeySegments, TheNearerKey)
{
    const KeySegment segment{3, 4, 41, 200};
    // The midpoint of 41 and 200 is 120.5, so 120 is nearer key 3 and 121 is nearer key 4.
    const std::pair<int, int> cases[] = {{41, 3}, {120, 3}, {121, 4}, {200, 4}};
    for (auto [entry, key] : cases)
        EXPECT_EQ(NearerKey(segment, entry), key) << entry;
    EXPECT_EQ(NearerKey({1, 2, 10, 12}, 11), 1); // halfway: the first
}

} // namespace
} // namespace sfumatrix
