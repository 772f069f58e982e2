// What the menu and the main loop do to the play board is one step of the
// undo history, as a piece put is: Backspace brings the board back after
// "Remove pieces" (Esc runs it too), after a search has emptied the board
// and after a change of game, with the game it was on; the points an Expert
// game left stay.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "menu/menu_flow.h"
#include "model/games.h"

namespace lumora {
namespace {

int PieceNumber(const Program& g, const std::string& letter) {
  for (int i = 1; i <= g.board.PieceCount; ++i) {
    if (g.board.PieceLetter[i] == letter) return i;
  }
  return 0;
}

bool OnBoard(const Program& g, const std::string& letter) {
  return g.board.PieceState[PieceNumber(g, letter)][Orientation] != 0;
}

TEST_F(MenuFlow, RemovePiecesIsUndone) {
  Start(2);
  // "Remove pieces" is the fourth entry; Esc runs the highlighted one.
  EXPECT_FALSE(Pass("Down Right X Enter Down Down Down Esc"));
  ASSERT_FALSE(OnBoard(g, "X"));
  const int cursor = 2 * g.board.BoardWidth + 2;
  EXPECT_FALSE(Pass("Bksp"));
  EXPECT_TRUE(OnBoard(g, "X"));
  EXPECT_EQ(g.board.NextLevel, 2);
  EXPECT_EQ(g.cursor.CursorCell, cursor);
}

TEST_F(MenuFlow, TheBoardASearchStartedFromIsUndoneAfterIt) {
  Start(5);
  ASSERT_TRUE(Pass("Down Right L Enter Down Enter Wait:100 x x"));
  const int32_t found = g.search.SolutionCount;
  EXPECT_FALSE(Pass("Bksp"));
  EXPECT_TRUE(OnBoard(g, "L"));
  EXPECT_EQ(g.board.NextLevel, 2);
  // The solutions stay for paging.
  EXPECT_EQ(g.search.SolutionCount, found);
}

TEST_F(MenuFlow, AChangeOfGameIsUndoneWithTheGameItWasOn) {
  Start(2);
  ASSERT_TRUE(Pass("Down Right X Enter G Enter 4"));
  ASSERT_EQ(g.board.GameId, Game::FourByFifteen);
  EXPECT_FALSE(Pass("Bksp"));
  EXPECT_EQ(g.board.GameId, Game::SixByTen);
  EXPECT_EQ(g.board.BoardWidth, 12);
  EXPECT_TRUE(OnBoard(g, "X"));
  EXPECT_EQ(g.board.NextLevel, 2);
  EXPECT_EQ(g.places.PlayCol, 44);
  // The 6x10 board is drawn where it goes, the X on it; the 4x15 board's
  // left wall is gone from the screen.
  const int xRow = g.places.PlayRow + 2;
  const int xCol = g.places.PlayCol + 2 * 2;
  EXPECT_EQ(t.screen.At(xRow, xCol).fore, g.board.Palette[PieceNumber(g, "X")]);
  EXPECT_EQ(Row(g.places.PlayRow + 1, 42, 2), "  ");

  // Redo goes to the new game again, its board empty.
  EXPECT_FALSE(Pass("CtrlY"));
  EXPECT_EQ(g.board.GameId, Game::FourByFifteen);
  EXPECT_EQ(g.board.NextLevel, 1);
}

TEST_F(MenuFlow, ALibraryBoardChosenIsUndoneAndRedone) {
  Start(2);
  // The board library is the game list's last entry; Enter takes its
  // first board.
  ASSERT_TRUE(Pass("Down Right X Enter G Enter End Enter Enter"));
  ASSERT_EQ(g.board.GameId, Game::LibraryBoard);
  const BoardChoice library = ChosenBoard(g.board);
  EXPECT_FALSE(Pass("Bksp"));
  EXPECT_EQ(g.board.GameId, Game::SixByTen);
  EXPECT_TRUE(OnBoard(g, "X"));
  EXPECT_FALSE(Pass("CtrlY"));
  EXPECT_EQ(ChosenBoard(g.board), library);
}

TEST_F(MenuFlow, AnExpertGameIsUndoneButItsPointsStay) {
  Start(2);
  g.progress.Points = 100;
  // The Expert game, sixth on the list, left at once: "y" to the question,
  // then Enter to leave the Table of Honor's list and Esc the name.
  ASSERT_TRUE(Pass("Down Right X Enter G Enter Down Down Down Down Down Enter Enter y Enter Esc"));
  ASSERT_EQ(g.expert.ExpertState, Expert::NoGame);
  const float earned = g.progress.Points;
  ASSERT_NE(earned, 100);
  EXPECT_FALSE(Pass("Bksp"));
  EXPECT_EQ(g.board.GameId, Game::SixByTen);
  EXPECT_TRUE(OnBoard(g, "X"));
  EXPECT_EQ(g.progress.Points, earned);
}

}  // namespace
}  // namespace lumora
