// Edits of evenly spaced and positioned key lists; random edits never break a positioned list.

#include "key_list_editing.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace sfumatrix {
namespace {

// A state with the given keys; positions, when given, make it positioned.
PaletteState WithKeys(const std::vector<std::int16_t>& reds, const std::vector<int>& positions = {})
{
    PaletteState state;
    state.NextKeyIndex = 1;
    for (std::size_t i = 0; i < reds.size(); ++i) {
        // Key n gets Rising −n (−1, −2, and so on), a marker that shows whether an edit moves
        // Rising along with the colour.
        state.KeyColors.at(static_cast<int>(i) + 1) = KeyColor{reds[i], 0, 0, static_cast<std::int16_t>(-1 - i)};
        if (!positions.empty())
            state.KeyPositions.at(static_cast<int>(i) + 1) = static_cast<std::int16_t>(positions[i]);
        // NextKeyIndex ends at the key count plus one.
        ++state.NextKeyIndex;
    }
    state.KeysPositioned = positions.empty() ? kFalse : kTrue;
    return state;
}

std::vector<std::int16_t> Reds(const PaletteState& state)
{
    // The reds serve as key identities wherever a test gives its keys distinct reds.
    std::vector<std::int16_t> reds;
    for (int i = 1; i <= state.keyCount(); ++i)
        reds.push_back(state.KeyColors.at(i).R);
    return reds;
}

std::vector<int> Positions(const PaletteState& state)
{
    std::vector<int> positions;
    for (int i = 1; i <= state.keyCount(); ++i)
        positions.push_back(state.KeyPositions.at(i));
    return positions;
}

// In an even list, inserts and deletes shift only R, G and B between slots. Rising stays with its
// slot, and a slot freed at the end keeps its old colour.
TEST(KeyListEditing, EvenListsShiftColoursAndLeaveRisingAndSpareSlots)
{
    PaletteState state = WithKeys({10, 20, 30});
    InsertKey(state, 2, Rgb{15, 0, 0});
    EXPECT_EQ(Reds(state), (std::vector<std::int16_t>{10, 15, 20, 30}));
    EXPECT_EQ(state.KeyColors.at(4).Rising, 0); // slot 4 was empty: only R, G and B moved in
    EXPECT_EQ(state.KeyColors.at(2).Rising, -2);

    DeleteKey(state, 1);
    EXPECT_EQ(Reds(state), (std::vector<std::int16_t>{15, 20, 30}));
    EXPECT_EQ(state.KeyColors.at(4).R, 30); // past the end, the slot keeps what it held

    DeleteLastKey(state);
    AppendKey(state, Rgb{99, 1, 2});
    ModifyKey(state, 1, Rgb{5, 6, 7});
    EXPECT_EQ(Reds(state), (std::vector<std::int16_t>{5, 20, 99}));
    // ModifyKey replaces R, G and B, but slot 1 keeps its Rising of −1.
    EXPECT_EQ(state.KeyColors.at(1), (KeyColor{5, 6, 7, -1}));
    EXPECT_FALSE(state.positioned());
    // An even list has no movable key.
    EXPECT_FALSE(MovableRange(state, 2));
}

// One edit applied to a positioned list whose keys have reds 1, 2, 3 and so on, with the reds and
// positions expected afterwards; captureless lambdas fill edit.
struct PositionedEdit {
    const char* name;
    std::vector<int> before;
    void (*edit)(PaletteState&);
    std::vector<std::int16_t> reds;
    std::vector<int> after;
};

// A new key takes the integer midpoint of its gap, so between 100 and 256 it lands on 178. The
// first and last keys stay on 1 and 256. Inserting before the first moves the old first to (1 +
// 100) / 2 = 50, appending moves the old last to 178, and deleting an end key moves its neighbour
// onto that end.
TEST(KeyListEditing, PositionedEditsKeepTheListValid)
{
    const std::vector<PositionedEdit> cases{
        {"insert between", {1, 100, 256}, [](PaletteState& s) { InsertKey(s, 3, Rgb{4, 0, 0}); },
         {1, 2, 4, 3}, {1, 100, 178, 256}},
        {"insert before the first", {1, 100, 256}, [](PaletteState& s) { InsertKey(s, 1, Rgb{4, 0, 0}); },
         {4, 1, 2, 3}, {1, 50, 100, 256}},
        {"append", {1, 100, 256}, [](PaletteState& s) { AppendKey(s, Rgb{4, 0, 0}); }, {1, 2, 3, 4},
         {1, 100, 178, 256}},
        {"insert at the end appends", {1, 100, 256}, [](PaletteState& s) { InsertKey(s, 4, Rgb{4, 0, 0}); },
         {1, 2, 3, 4}, {1, 100, 178, 256}},
        {"modify keeps the entry", {1, 100, 256}, [](PaletteState& s) { ModifyKey(s, 2, Rgb{4, 0, 0}); },
         {1, 4, 3}, {1, 100, 256}},
        {"delete the first", {1, 100, 200, 256}, [](PaletteState& s) { DeleteKey(s, 1); }, {2, 3, 4},
         {1, 200, 256}},
        {"delete the last", {1, 100, 200, 256}, [](PaletteState& s) { DeleteKey(s, 4); }, {1, 2, 3},
         {1, 100, 256}},
        {"delete last", {1, 100, 200, 256}, [](PaletteState& s) { DeleteLastKey(s); }, {1, 2, 3}, {1, 100, 256}},
        {"delete inside", {1, 100, 200, 256}, [](PaletteState& s) { DeleteKey(s, 2); }, {1, 3, 4},
         {1, 200, 256}},
        {"move", {1, 100, 200, 256}, [](PaletteState& s) { EXPECT_TRUE(MoveKey(s, 2, 199)); }, {1, 2, 3, 4},
         {1, 199, 200, 256}},
    };
    for (const PositionedEdit& c : cases) {
        std::vector<std::int16_t> reds;
        // Reds 1 to n make each original key recognisable by its red after the edit.
        for (std::size_t i = 1; i <= c.before.size(); ++i)
            reds.push_back(static_cast<std::int16_t>(i));
        PaletteState state = WithKeys(reds, c.before);
        c.edit(state);
        EXPECT_EQ(Reds(state), c.reds) << c.name;
        EXPECT_EQ(Positions(state), c.after) << c.name;
        EXPECT_TRUE(state.positioned()) << c.name;
    }
}

// Positions 1, 2, 255 and 256 leave room only between keys 2 and 3. CheckInsertKey returns a
// refusal, or an empty result when the insert can go ahead. Inserting before key 1 or key 2, or
// appending, needs a free entry between adjacent positions and is refused.
TEST(KeyListEditing, NoRoomBetweenAdjacentEntries)
{
    PaletteState state = WithKeys({1, 2, 3, 4}, {1, 2, 255, 256});
    const auto between = CheckInsertKey(state, 4);
    ASSERT_TRUE(between);
    EXPECT_EQ(between->reason, InsertRefusal::Reason::NoRoom);
    EXPECT_EQ(between->lowerEntry, 255);
    EXPECT_EQ(between->upperEntry, 256);
    EXPECT_TRUE(CheckInsertKey(state, 5)); // append: 255 and 256
    EXPECT_TRUE(CheckInsertKey(state, 1)); // before the first: 1 and 2
    EXPECT_TRUE(CheckInsertKey(state, 2));
    EXPECT_FALSE(CheckInsertKey(state, 3));
    const PaletteState before = state;
    // A refused InsertKey throws std::logic_error and leaves positions and colours as they were.
    EXPECT_THROW(InsertKey(state, 4, Rgb{}), std::logic_error);
    EXPECT_EQ(Positions(state), Positions(before));
    EXPECT_EQ(Reds(state), Reds(before));

    // 256 evenly spaced keys fill the table, so any insert is refused as TableFull.
    PaletteState full = WithKeys(std::vector<std::int16_t>(256, 1));
    EXPECT_EQ(CheckInsertKey(full, 3)->reason, InsertRefusal::Reason::TableFull);
}

// The first and last keys cannot move; an inner key may take any entry strictly between its
// neighbours. Key 2, between 1 and 12, gets 2 to 11; key 3, between 10 and 256, gets 11 to 255.
TEST(KeyListEditing, MovingStaysStrictlyBetweenNeighbours)
{
    PaletteState state = WithKeys({1, 2, 3, 4}, {1, 10, 12, 256});
    EXPECT_FALSE(MovableRange(state, 1));
    EXPECT_FALSE(MovableRange(state, 4));
    EXPECT_EQ(MovableRange(state, 2)->lowest, 2);
    EXPECT_EQ(MovableRange(state, 2)->highest, 11);
    EXPECT_EQ(MovableRange(state, 3)->lowest, 11);
    EXPECT_EQ(MovableRange(state, 3)->highest, 255);
    // A neighbour's entry or an entry outside the range is refused, and the list stays as it was.
    for (int refused : {1, 12, 0, 300})
        EXPECT_FALSE(MoveKey(state, 2, refused)) << refused;
    EXPECT_EQ(Positions(state), (std::vector<int>{1, 10, 12, 256}));
}

// Dropping to one key makes the list even, and it stays even when a key is added back.
TEST(KeyListEditing, BelowTwoKeysAListIsEvenlySpacedAgain)
{
    PaletteState state = WithKeys({1, 2}, {1, 256});
    DeleteKey(state, 2);
    EXPECT_FALSE(state.positioned());
    AppendKey(state, Rgb{7, 7, 7});
    EXPECT_EQ(Reds(state), (std::vector<std::int16_t>{1, 7}));
    EXPECT_FALSE(state.positioned());
}

TEST(KeyListEditing, RandomEditsNeverBreakAPositionedList)
{
    // A fixed seed makes the 5000 random steps the same on every run.
    std::mt19937 random(3);
    PaletteState state = WithKeys({0, 0}, {1, 256});
    for (int step = 0; step < 5000; ++step) {
        const int count = state.keyCount();
        // Deletions happen only above two keys, so count never falls below two and the modulo
        // never divides by zero.
        const int key = 1 + static_cast<int>(random() % static_cast<unsigned>(count));
        switch (random() % 5) {
        case 0:
            // Inserts go ahead only when CheckInsertKey finds no refusal, because InsertKey throws
            // on a refused insert.
            if (!CheckInsertKey(state, key))
                InsertKey(state, key, Rgb{});
            break;
        case 1:
            if (!CheckInsertKey(state, count + 1))
                AppendKey(state, Rgb{});
            break;
        case 2:
            // Deleting down to one key would make the list even, which the check below forbids.
            if (count > 2)
                DeleteKey(state, key);
            break;
        case 3:
            if (auto range = MovableRange(state, key))
                MoveKey(state, key, range->lowest + static_cast<int>(random() % (range->highest - range->lowest + 1)));
            break;
        default:
            if (count > 2)
                DeleteLastKey(state);
        }
        ASSERT_TRUE(state.positioned());
        // ASSERT ends the run at the first step that breaks the list and reports that step.
        ASSERT_TRUE(ArePositionsValid(PositionedKeysOf(state))) << "step " << step;
    }
}

// SetKeyPositions accepts only a set that differs from the current one, rises strictly, starts at
// 1 and has one entry per key. A refused set changes nothing, and an accepted one leaves the
// colours in place.
TEST(KeyListEditing, SettingAllPositionsTakesOnlyANewValidSet)
{
    PaletteState state = WithKeys({1, 2, 3, 4}, {1, 10, 12, 256});
    const std::vector<std::vector<int>> refused{
        {1, 10, 12, 256},      // the same entries
        {1, 12, 10, 256},      // out of order
        {2, 10, 12, 256},      // first not at 1
        {1, 10, 256},          // one short
        {1, 10, 12, 200, 256}, // one too many
    };
    for (const std::vector<int>& entries : refused) {
        EXPECT_FALSE(SetKeyPositions(state, entries)) << ::testing::PrintToString(entries);
        EXPECT_EQ(Positions(state), (std::vector<int>{1, 10, 12, 256}));
    }
    EXPECT_TRUE(SetKeyPositions(state, std::vector<int>{1, 5, 100, 256}));
    EXPECT_EQ(Positions(state), (std::vector<int>{1, 5, 100, 256}));
    EXPECT_EQ(Reds(state), (std::vector<std::int16_t>{1, 2, 3, 4}));

    // An even list refuses positions outright and stays even.
    PaletteState even = WithKeys({1, 2, 3});
    EXPECT_FALSE(SetKeyPositions(even, std::vector<int>{1, 100, 256}));
    EXPECT_FALSE(even.positioned());
}

// SetPositionedKeys replaces the whole list, here five keys with three, and PositionedKeysOf
// returns them as given. MakeEvenlySpaced then drops the positions but keeps the colours in order.
TEST(KeyListEditing, SetPositionedKeysAndBack)
{
    PaletteState state = WithKeys({9, 9, 9, 9, 9});
    const std::vector<PositionedKey> keys{{1, 2, 3, 1}, {4, 5, 6, 40}, {7, 8, 9, 256}};
    SetPositionedKeys(state, keys);
    EXPECT_EQ(PositionedKeysOf(state), keys);
    EXPECT_EQ(state.keyCount(), 3);
    MakeEvenlySpaced(state);
    EXPECT_FALSE(state.positioned());
    EXPECT_EQ(Reds(state), (std::vector<std::int16_t>{1, 4, 7}));
    const std::vector<PositionedKey> invalid{{1, 2, 3, 1}, {4, 5, 6, 255}};
    // This set, whose last key sits at 255, is rejected with std::invalid_argument.
    EXPECT_THROW(SetPositionedKeys(state, invalid), std::invalid_argument);
}

} // namespace
} // namespace sfumatrix

namespace sfumatrix {
namespace {

// Reversing swaps colours end for end and mirrors positions as 257 − p, so 20 and 21 become 237
// and 236, and {1, 20, 21, 256} turns into {1, 236, 237, 256}. Reversing twice restores
// everything.
TEST(KeyListEditing, ReversingTwiceIsTheIdentity)
{
    // Both an even list, with no positions, and a positioned one are tried.
    for (const std::vector<int>& positions : {std::vector<int>{}, std::vector<int>{1, 20, 21, 256}}) {
        PaletteState state = WithKeys({1, 2, 3, 4}, positions);
        const PaletteState before = state;
        ReverseKeys(state);
        EXPECT_EQ(Reds(state), (std::vector<std::int16_t>{4, 3, 2, 1}));
        if (!positions.empty()) {
            EXPECT_EQ(Positions(state), (std::vector<int>{1, 236, 237, 256}));
            EXPECT_TRUE(ArePositionsValid(PositionedKeysOf(state)));
        }
        ReverseKeys(state);
        EXPECT_EQ(Reds(state), Reds(before));
        EXPECT_EQ(state.KeyColors, before.KeyColors); // Rising words stayed in their slots
        EXPECT_EQ(Positions(state), Positions(before));
    }
}

} // namespace
} // namespace sfumatrix
