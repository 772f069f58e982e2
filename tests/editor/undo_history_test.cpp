// The undo history on its own: back through the changes, forward through
// what was undone, a new change ending the way forward.
#include "model/undo_history.h"

#include <gtest/gtest.h>

#include <optional>

namespace lumora {
namespace {

TEST(UndoHistory, UndoesBackToTheStartAndRedoesForwardAgain) {
  UndoHistory<int> history;
  EXPECT_EQ(history.Undo(0), std::nullopt) << "nothing to undo at the start";
  // States 0 -> 1 -> 2 -> 3.
  for (int before = 0; before < 3; ++before) history.Record(before);
  EXPECT_EQ(history.Redo(3), std::nullopt) << "nothing undone yet";
  // Each Undo takes the state now shown and returns the one recorded before it, so the caller
  // passes the current state each time: 3 gives 2, then 2 gives 1.
  EXPECT_EQ(history.Undo(3), 2);
  EXPECT_EQ(history.Undo(2), 1);
  EXPECT_EQ(history.Undo(1), 0);
  EXPECT_EQ(history.Undo(0), std::nullopt);
  // Redo hands back the states that undo was given, in order: 0 gives 1, and past 3 nothing is
  // left.
  EXPECT_EQ(history.Redo(0), 1);
  EXPECT_EQ(history.Redo(1), 2);
  EXPECT_EQ(history.Redo(2), 3);
  EXPECT_EQ(history.Redo(3), std::nullopt);
  EXPECT_EQ(history.Undo(3), 2);
}

TEST(UndoHistory, ANewChangeEndsTheRedo) {
  UndoHistory<int> history;
  history.Record(0);  // 0 -> 1
  history.Record(1);  // 1 -> 2
  EXPECT_EQ(history.Undo(2), 1);
  // Recording before a change from 1 to 7 drops the undone 2, yet the way back still runs 7, 1, 0.
  history.Record(1);  // 1 -> 7
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Redo(7), std::nullopt);
  EXPECT_EQ(history.Undo(7), 1);
  EXPECT_EQ(history.Undo(1), 0);
}

TEST(UndoHistory, ClearStartsAfresh) {
  UndoHistory<int> history;
  history.Record(0);
  history.Record(1);
  EXPECT_EQ(history.Undo(2), 1);
  // Clear drops both the way back and the states undone.
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

TEST(UndoHistory, KeepsTheLatestChangesUpToItsDepth) {
  UndoHistory<size_t> history;
  const size_t changes = UndoHistory<size_t>::Depth + 5;
  for (size_t before = 0; before < changes; ++before) history.Record(before);
  size_t now = changes;
  size_t undone = 0;
  // With Depth + 5 records, the walk back stops after Depth steps at state 5, not 0.
  while (const auto back = history.Undo(now)) {
    EXPECT_EQ(*back, now - 1);
    now = *back;
    ++undone;
  }
  EXPECT_EQ(undone, UndoHistory<size_t>::Depth);
  EXPECT_EQ(now, 5u) << "the five oldest changes are forgotten";
}

}  // namespace
}  // namespace lumora
