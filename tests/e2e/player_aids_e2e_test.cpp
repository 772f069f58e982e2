// The aids for players, end to end: F1 for the help, the bell for a piece
// that fits nowhere, the letters view, the hint and the watchable pace of
// the slow search.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game_session.h"
#include "play_helpers.h"

namespace lumora::testing {
namespace {

using namespace keys;

const std::string F1 = "\x1bOP";

::testing::AssertionResult OnTheFirstBoard(GameSession& game) {
  auto started = StartOnTheFirstBoard(game);
  if (!started) return started;
  return game.WaitForScreen("board_6x10");
}

TEST(PlayerAidsE2e, F1OpensTheHelpFromTheEditor) {
  GameSession game;
  ASSERT_TRUE(OnTheFirstBoard(game));
  ASSERT_TRUE(game.TypeUntil(F1, "Exit help: Esc,"));
  // The same help as the menu's, over the board.
  EXPECT_TRUE(game.WaitForScreen("help_over_the_board"));
  ASSERT_TRUE(game.TypeUntil(Esc, [&] { return !game.Term().ScreenContains("Exit help"); },
                             "the help to close"));
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(PlayerAidsE2e, TheBellSoundsForAPieceThatFitsNowhere) {
  GameSession game;
  ASSERT_TRUE(OnTheFirstBoard(game));
  EXPECT_EQ(game.Term().Bells(), 0);
  // The cursor starts in the top-left corner, where the X fits nowhere.
  game.Type("x");
  ASSERT_TRUE(game.WaitFor([&] { return game.Term().Bells() == 1; }, "the bell"));
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));
  // One cell down and right the X fits, silently.
  ASSERT_TRUE(game.TypeUntil(Down + Right + "x", [&] { return CellShows(game, BoardCell(5, 44, 2, 2), 12); },
                             "the X"));
  ASSERT_TRUE(game.TypeUntil(Left, [&] { return game.Term().CursorCol() == 46; }, "the cursor to move"));
  EXPECT_EQ(game.Term().Bells(), 1);
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing
