// The seeded generator against SplitMix64's and xoshiro256**'s reference outputs, and its ranges.

#include "random_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace sfumatrix::design {
namespace {

// Computed independently (a few lines of Python with 64-bit masks) from the
// published descriptions; SplitMix64 from 0 matches its published outputs.
// These numbers are every user's palettes: they must never change.
TEST(RandomGenerator, SplitMix64FromZero)
{
    std::uint64_t state = 0;
    EXPECT_EQ(SplitMix64(state), 0xe220a8397b1dcdafu);
    EXPECT_EQ(SplitMix64(state), 0x6e789e6aa1b965f4u);
    EXPECT_EQ(SplitMix64(state), 0x06c45d188009454fu);
    EXPECT_EQ(state, 3 * 0x9e3779b97f4a7c15u);
}

struct XoshiroCase {
    std::uint64_t seed;
    std::array<std::uint64_t, 3> first;
};

const XoshiroCase kXoshiroCases[] = {
    {0, {0x99ec5f36cb75f2b4u, 0xbf6e1f784956452au, 0x1a5f849d4933e6e0u}},
    {1, {0xb3f2af6d0fc710c5u, 0x853b559647364ceau, 0x92f89756082a4514u}},
    {0xffffffffffffffffu, {0x8f5520d52a7ead08u, 0xc476a018caa1802du, 0x81de31c0d260469eu}},
    {20261215, {0xe2a29414acd4b463u, 0xf88cbddc5a91fc81u, 0xcf07f5286844d987u}},
};

TEST(RandomGenerator, XoshiroFirstOutputs)
{
    for (const XoshiroCase& c : kXoshiroCases) {
        RandomGenerator random(c.seed);
        for (std::uint64_t expected : c.first)
            EXPECT_EQ(random.next(), expected) << c.seed;
    }
}

TEST(RandomGenerator, UniformIsTheTop53Bits)
{
    RandomGenerator random(0);
    EXPECT_EQ(random.uniform(), static_cast<double>(0x99ec5f36cb75f2b4u >> 11) / 9007199254740992.0);
    EXPECT_EQ(random.uniform(10, 20), 10 + 10 * (static_cast<double>(0xbf6e1f784956452au >> 11) / 9007199254740992.0));
}

TEST(RandomGenerator, BelowStaysInRangeAndReachesEveryValue)
{
    RandomGenerator random(3);
    for (int n : {1, 2, 3, 7, 256, 1000}) {
        std::vector<int> seen(static_cast<std::size_t>(n));
        for (int i = 0; i < 50 * n; ++i) {
            const int v = random.below(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++seen[static_cast<std::size_t>(v)];
        }
        for (int count : seen)
            EXPECT_GT(count, 0) << n;
    }
    EXPECT_EQ(random.below(0), 0);
    // The high word of next() × n when no rejection happens.
    RandomGenerator again(0);
    EXPECT_EQ(again.below(10), static_cast<int>((static_cast<unsigned __int128>(0x99ec5f36cb75f2b4u) * 10) >> 64));
}

} // namespace
} // namespace sfumatrix::design
