// Undo and redo over whole palette states: walking, clearing, merging, empty steps, the limit.

#include "edit_history.h"
#include "key_list_editing.h"

#include <gtest/gtest.h>

namespace sfumatrix {
namespace {

// Each step stores the state before and after it. undo takes the current state and returns the
// earlier one, redo returns the later one, so four undos and four redos must retrace seen exactly.
TEST(EditHistory, UndoAndRedoWalkBackAndForthThroughWholeStates)
{
    EditHistory<PaletteState> history;
    PaletteState state;
    state.NextKeyIndex = 1;
    EXPECT_FALSE(history.canUndo());
    // With no step recorded, undo returns an empty result.
    EXPECT_FALSE(history.undo(state));

    // seen[i] holds the state after i steps; seen[0] is the starting state.
    std::vector<PaletteState> seen{state};
    for (std::int16_t red : {10, 20, 30}) {
        const PaletteState before = state;
        AppendKey(state, Rgb{red, 0, 0});
        history.record("aggiunta del colore", before, state);
        seen.push_back(state);
    }
    const PaletteState before = state;
    DeleteKey(state, 2);
    history.record("eliminazione della cella 2", before, state);
    seen.push_back(state);
    EXPECT_EQ(history.undoName(), "eliminazione della cella 2");

    for (int i = 3; i >= 0; --i) {
        // Each undo is fed the current state and yields seen[i], walking from 3 down to 0.
        state = *history.undo(state);
        EXPECT_EQ(state.KeyColors, seen[static_cast<std::size_t>(i)].KeyColors) << i;
        EXPECT_EQ(state.NextKeyIndex, seen[static_cast<std::size_t>(i)].NextKeyIndex) << i;
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.redoName(), "aggiunta del colore");
    for (int i = 1; i <= 4; ++i) {
        state = *history.redo(state);
        EXPECT_EQ(state.NextKeyIndex, seen[static_cast<std::size_t>(i)].NextKeyIndex) << i;
        EXPECT_EQ(state.KeyColors, seen[static_cast<std::size_t>(i)].KeyColors) << i;
    }
    EXPECT_FALSE(history.canRedo());
}

// Recording after an undo drops the undone step b from redo, leaving a and c in the history.
TEST(EditHistory, ANewStepClearsRedo)
{
    EditHistory<int> history;
    history.record("a", 1, 2);
    history.record("b", 2, 3);
    EXPECT_EQ(*history.undo(3), 2);
    EXPECT_TRUE(history.canRedo());
    history.record("c", 2, 4);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoName(), "c");
    EXPECT_EQ(history.undoCount(), 2u);
}

// With the continuation flag, a step with the same name as the last one folds into it and keeps
// the first before-state, so one undo from 4 returns to 1.
TEST(EditHistory, AContinuedStepMergesIntoTheLastOneOfTheSameName)
{
    EditHistory<int> history;
    history.record("spostamento del colore 2", 1, 2);
    history.record("spostamento del colore 2", 2, 3, true);
    history.record("spostamento del colore 2", 3, 4, true);
    EXPECT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(*history.undo(4), 1); // back to before the first move
    history.record("a", 1, 2);
    history.record("b", 2, 3, true); // another name: a step of its own
    EXPECT_EQ(history.undoCount(), 2u);
}

// replaceLast renames the last step and gives it a new after-state while keeping its before-state,
// so the merged drag from 1 becomes a single deletion from 1 to 5.
TEST(EditHistory, AReplacingStepTakesTheLastOnesPlaceFromWhereItBegan)
{
    EditHistory<int> history;
    history.record("a", 0, 1);
    history.record("spostamento del colore 2", 1, 2);
    history.record("spostamento del colore 2", 2, 3, true);
    EXPECT_TRUE(history.replaceLast("eliminazione del colore 2", 3, 5));
    EXPECT_EQ(history.undoCount(), 2u);
    EXPECT_EQ(history.undoName(), "eliminazione del colore 2");
    EXPECT_EQ(*history.undo(5), 1); // to before the drag, in one undo
    EXPECT_EQ(history.undoName(), "a");
    // Ending where the replaced step began leaves no step at all.
    history.record("b", 1, 2);
    // replaceLast still returns true when the replaced step vanishes.
    EXPECT_TRUE(history.replaceLast("c", 2, 1));
    EXPECT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(history.undoName(), "a");
    EXPECT_FALSE(history.canRedo());
}

// A step whose before and after states match returns false and leaves both undo and redo
// untouched.
TEST(EditHistory, ACommandThatChangedNothingIsNoStep)
{
    EditHistory<int> history;
    history.record("a", 1, 2);
    history.record("b", 2, 3);
    EXPECT_EQ(*history.undo(3), 2);
    EXPECT_FALSE(history.record("c", 2, 2));
    EXPECT_FALSE(history.record("a", 2, 2, true)); // not even as a continuation
    EXPECT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(history.undoName(), "a");
    ASSERT_TRUE(history.canRedo()); // what was undone can still be redone
    EXPECT_EQ(*history.redo(2), 3);
}

// After 1005 steps only the newest 1000 remain, so undoing everything stops at state 5 and moves
// all 1000 steps to redo.
TEST(EditHistory, KeepsTheNewestStepsUpToItsLimit)
{
    EditHistory<int> history;
    for (int i = 0; i < 1005; ++i)
        history.record("passo " + std::to_string(i), i, i + 1);
    EXPECT_EQ(history.undoCount(), 1000u);
    int current = 1005;
    int undone = 0;
    // undo returns an empty result once no step is left, which ends the loop.
    while (auto previous = history.undo(current)) {
        current = *previous;
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(current, 5); // steps 0..4 went beyond the limit
    EXPECT_EQ(history.redoCount(), 1000u);
}

} // namespace
} // namespace sfumatrix
