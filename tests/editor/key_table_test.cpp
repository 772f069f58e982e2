// The editor's key table: the actions follow the keys bound to them, an
// unbound key does nothing, and the piece letters and Ctrl+C stay out of
// reach of any binding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/editor_keys.h"

namespace lumora {
namespace {

using testing::EditorRun;
using Rows = std::vector<std::string>;

Rows BoardAfter(const EditorKeys& keys, const std::string& script) {
  EditorRun run(2);
  run.hooks.keys = keys;
  run.Edit(script + " Enter n");
  return run.Board();
}

TEST(KeyTable, ReboundKeysMoveTheCursorAndUndoAsTheGamesOwnDo) {
  EditorKeys vi = DefaultEditorKeys();
  vi.Bind(EditorAction::Left, {"H"});
  vi.Bind(EditorAction::Down, {"J"});
  vi.Bind(EditorAction::Up, {"K"});
  vi.Bind(EditorAction::Right, {";"});
  vi.Bind(EditorAction::Undo, {"\x1a"});
  const EditorKeys own = DefaultEditorKeys();

  // The letters are read in either case.
  EXPECT_EQ(BoardAfter(vi, "j ; j k h ; X"), BoardAfter(own, "Down Right X"));
  EXPECT_EQ(BoardAfter(vi, "J ; X ; ; ; L \x1a"),
            BoardAfter(own, "Down Right X Right Right Right L Bksp"));
  // The arrows now do nothing, nor does Backspace.
  EXPECT_EQ(BoardAfter(vi, "Down Right X"), BoardAfter(own, "X"));
  EXPECT_EQ(BoardAfter(vi, "X Bksp"), BoardAfter(own, "X"));
}

TEST(KeyTable, AKeyBoundToAnotherActionLeavesTheOneItHad) {
  EditorKeys keys = DefaultEditorKeys();
  keys.Bind(EditorAction::Undo, {KeyDelete});
  EXPECT_EQ(keys.ActionOf(KeyDelete), EditorAction::Undo);
  EXPECT_TRUE(keys.KeysOf(EditorAction::TakeOff).empty());
  EXPECT_EQ(keys.ActionOf(KeyBackspace), std::nullopt);
  // Delete undoes the X put instead of taking it off: the same board, got
  // another way.
  EXPECT_EQ(BoardAfter(keys, "Down Right X Right Right Right L Left Left Left Del"),
            BoardAfter(DefaultEditorKeys(), "Down Right X"));
}

TEST(KeyTable, PieceLettersAndCtrlCAreNeverBindable) {
  for (const char letter : std::string(PieceLetterKeys)) {
    EXPECT_NE(KeyKeptFromBinding(std::string(1, letter)), "") << letter;
  }
  EXPECT_NE(KeyKeptFromBinding(KeyCtrlC), "");
  for (const char* free : {"H", "J", "K", "O", "Q", ";", "0", "?"}) {
    EXPECT_EQ(KeyKeptFromBinding(free), "") << free;
  }
}

TEST(KeyTable, EveryActionHasANameThatFindsIt) {
  for (int a = 0; a < EditorActionCount; ++a) {
    const auto action = static_cast<EditorAction>(a);
    EXPECT_EQ(EditorActionNamed(EditorActionName(action)), action);
    EXPECT_FALSE(DefaultEditorKeys().KeysOf(action).empty());
  }
  EXPECT_EQ(EditorActionNamed("jump"), std::nullopt);
}

}  // namespace
}  // namespace lumora
