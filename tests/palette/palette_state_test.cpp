// The palette state's start, its tables numbered 1..256, and its 16-bit fields.

#include "palette_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sfumatrix {
namespace {

// A new state has no keys, both flags false, and every table slot zero.
TEST(PaletteState, StartsZeroFilled)
{
    PaletteState state;
    EXPECT_EQ(state.NextKeyIndex, 0);
    EXPECT_EQ(state.MapGenerated, kFalse);
    EXPECT_EQ(state.AutoRefresh, kFalse);
    for (int k = 1; k <= 256; ++k) {
        EXPECT_EQ(state.KeyColors(k), KeyColor{});
        EXPECT_EQ(state.MapTable(k), MapEntry{});
    }
}

// The call operator and at() take 1-based indices: key 1 sits at data()[0]. at() throws
// std::out_of_range for anything outside 1..256.
TEST(PaletteState, TablesAreNumberedOneTo256AndRefuseAnythingElse)
{
    PaletteState state;
    state.KeyColors(1).R = 11;
    state.KeyColors(256).B = 22;
    state.MapTable(256).G = 33;
    EXPECT_EQ(state.KeyColors.data()[0].R, 11);
    EXPECT_EQ(state.KeyColors.data()[255].B, 22);
    EXPECT_EQ(state.MapTable.data()[255].G, 33);
    for (int outside : {0, -1, 257, 1000}) {
        EXPECT_THROW(state.KeyColors.at(outside), std::out_of_range) << outside;
        EXPECT_THROW(state.MapTable.at(outside), std::out_of_range) << outside;
    }
}

TEST(PaletteState, FieldsAreSixteenBitSigned)
{
    // A key colour is four 16-bit fields and a map entry is three.
    static_assert(sizeof(KeyColor) == 8);
    static_assert(sizeof(MapEntry) == 6);
    static_assert(std::is_same_v<decltype(PaletteState::NextKeyIndex), std::int16_t>);
    static_assert(std::is_same_v<decltype(PaletteState::MapGenerated), std::int16_t>);
    PaletteState state;
    // NextKeyIndex is one past the last key, so 257 means 256 keys and no room for another.
    state.NextKeyIndex = 257; // 256 key colours
    EXPECT_EQ(state.keyCount(), 256);
    EXPECT_FALSE(state.hasRoomForKey());
}

} // namespace
} // namespace sfumatrix
