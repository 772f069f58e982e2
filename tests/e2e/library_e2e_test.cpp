// The board library in the real game: the game list's last entry opens the
// list of the checkout's boards (found beside the build folder), which
// scrolls, and Esc goes back to the board as it was.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"

namespace lumora::testing {
namespace {

using namespace keys;

TEST(LibraryE2e, TheGameListOpensTheBoardLibraryAndEscGoesBack) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.WaitForScreen("board_6x10"));
  ASSERT_TRUE(ChooseFromGameList(game, "Board library", "Pieces Best"));
  EXPECT_TRUE(game.Term().ScreenContains("Board              Size  Pieces Best Name"));
  EXPECT_EQ(game.Highlighted(), "2x10               2x10       4      Rectangle 2x10, four pieces");
  // The list scrolls to its last entry, a puzzle, and back up.
  ASSERT_TRUE(game.TypeUntil(
      End, [&] { return game.Highlighted().starts_with("puzzle-24 "); },
      "the last puzzle highlighted"));
  ASSERT_TRUE(game.TypeUntil(
      Up, [&] { return game.Highlighted().starts_with("puzzle-23 "); },
      "the puzzle before it highlighted"));
  ASSERT_TRUE(game.TypeUntil(
      Home, [&] { return game.Highlighted().starts_with("2x10 "); },
      "the first board highlighted"));
  // Esc: the board as it was, and the game goes on.
  game.Type(Esc);
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(LibraryE2e, ABoardChosenInTheLibraryIsPlayed) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(ChooseFromGameList(game, "Board library", "Pieces Best"));
  // In natural order 3x5 comes before 3x10.
  ASSERT_TRUE(game.TypeUntil(
      Down, [&] { return game.Highlighted().starts_with("3x5 "); }, "the 3x5 board highlighted"));
  ASSERT_TRUE(game.TypeUntil(
      Enter, [&] { return !game.Term().ScreenContains("Pieces Best"); }, "the list closed"));
  EXPECT_FALSE(game.Term().ScreenContains("Error"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing
