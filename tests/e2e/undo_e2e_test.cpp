// Undo and redo in the real game: Backspace (as terminals send it, DEL)
// walks back through the changes to the empty board, Ctrl+Y forward again.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"

namespace lumora::testing {
namespace {

using namespace keys;

const std::string Backspace = "\x7f";
const std::string CtrlY = "\x19";

// The 6x10 board's wall frame starts at row 5, column 44.
constexpr At On6x10(int r, int c) { return BoardCell(5, 44, r, c); }

TEST(UndoE2e, APiecePutTurnedAndTakenOffIsUndoneToTheEmptyBoardAndRedone) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.WaitForScreen("board_6x10"));
  // The X put, the L put and turned, the L taken off.
  ASSERT_TRUE(game.TypeUntil(
      Down + Right + "x", [&] { return CellShows(game, On6x10(2, 2), 12); }, "the X"));
  ASSERT_TRUE(game.TypeUntil(
      End + "l", [&] { return CellShows(game, On6x10(1, 1), 15); }, "the L"));
  ASSERT_TRUE(game.WaitForScreen("pieces_l_put"));
  game.Type("l");
  ASSERT_TRUE(game.WaitForScreen("pieces_l_turned"));
  game.Type(Delete);
  ASSERT_TRUE(game.WaitForScreen("pieces_x_put"));

  for (const char* screen : {"pieces_l_turned", "pieces_l_put", "pieces_x_put", "board_6x10"}) {
    SCOPED_TRACE(std::string("undo to ") + screen);
    game.Type(Backspace);
    ASSERT_TRUE(game.WaitForScreen(screen));
  }
  for (const char* screen : {"pieces_x_put", "pieces_l_put", "pieces_l_turned", "pieces_x_put"}) {
    SCOPED_TRACE(std::string("redo to ") + screen);
    game.Type(CtrlY);
    ASSERT_TRUE(game.WaitForScreen(screen));
  }
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing
