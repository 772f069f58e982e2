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

Rows BoardAfter(const KeyBindings& keys, const std::string& script) {
  EditorRun run(2);
  run.hooks.keys = keys.Map();
  run.Edit(script + " Enter n");
  return run.Board();
}

TEST(KeyTable, ReboundKeysMoveTheCursorAndUndoAsTheGamesOwnDo) {
  KeyBindings vi = KeyBindings::OfTheGame();
  vi.Bind(EditorAction::CursorLeft, {"H"});
  vi.Bind(EditorAction::CursorDown, {"J"});
  vi.Bind(EditorAction::CursorUp, {"K"});
  vi.Bind(EditorAction::CursorRight, {";"});
  vi.Bind(EditorAction::Undo, {"\x1a"});
  const KeyBindings own = KeyBindings::OfTheGame();

  // The letters are read in either case.
  EXPECT_EQ(BoardAfter(vi, "j ; j k h ; X"), BoardAfter(own, "Down Right X"));
  EXPECT_EQ(BoardAfter(vi, "J ; X ; ; ; L \x1a"),
            BoardAfter(own, "Down Right X Right Right Right L Bksp"));
  // The arrows now do nothing, nor does Backspace.
  EXPECT_EQ(BoardAfter(vi, "Down Right X"), BoardAfter(own, "X"));
  EXPECT_EQ(BoardAfter(vi, "X Bksp"), BoardAfter(own, "X"));
}

TEST(KeyTable, AKeyBoundToAnotherActionLeavesTheOneItHad) {
  KeyBindings keys = KeyBindings::OfTheGame();
  keys.Bind(EditorAction::Undo, {KeyDelete});
  const EditorKeyMap map = keys.Map();
  EXPECT_EQ(map.at(KeyDelete), EditorAction::Undo);
  EXPECT_TRUE(keys.KeysOf(EditorAction::TakeOffPiece).empty());
  EXPECT_EQ(map.count(KeyBackspace), 0u);
  // Delete undoes the X put instead of taking it off: the same board, got
  // another way.
  EXPECT_EQ(BoardAfter(keys, "Down Right X Right Right Right L Left Left Left Del"),
            BoardAfter(KeyBindings::OfTheGame(), "Down Right X"));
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

TEST(KeyTable, EveryBindableActionHasANameThatFindsIt) {
  for (const EditorAction action : BindableActions()) {
    EXPECT_EQ(EditorActionNamed(EditorActionName(action)), action);
    EXPECT_FALSE(KeyBindings::OfTheGame().KeysOf(action).empty());
  }
  EXPECT_EQ(BindableActions().size(), static_cast<size_t>(EditorActionCount) - 1);
  // The exit question keeps Ctrl+C.
  EXPECT_EQ(EditorActionName(EditorAction::ExitQuestion), "");
  EXPECT_EQ(KeyBindings::OfTheGame().Map(), KeyMapOf(DefaultEditorKeys()));
  EXPECT_EQ(EditorActionNamed("jump"), std::nullopt);
}

}  // namespace
}  // namespace lumora
