// Boards of one's own played in the real game: `lumora --board` on a board
// file that the test writes and on a board of the library, with a piece put,
// the search run to its end, a solution paged and the statistics shown.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"

namespace lumora::testing {
namespace {

using namespace keys;

// The colours the three pieces of the board file show in: each keeps its
// colour of the full set.
constexpr int NColour = 7;
constexpr int PColour = 11;
constexpr int UColour = 9;

// The play board of a board three rows by five columns (narrower than the
// search's window, so two wall columns wider): its frame's top left corner.
constexpr int PlayTop = 5;
constexpr int PlayLeft = 44;

At Cell(int r, int c) { return BoardCell(PlayTop, PlayLeft, r, c); }

::testing::AssertionResult StartOnBoard(GameSession& game, const std::string& board,
                                        const std::string& name) {
  game.Start({"--board", board});
  auto help = game.WaitFor("Exit help: Esc,");
  if (!help) return help;
  return game.TypeUntil(
      Esc,
      [&] {
        return game.Term().RowText(1).find(name) != std::string::npos &&
               game.Term().ScreenContains("Lumora pentomino puzzles");
      },
      "the board named " + name);
}

TEST(BoardPlayE2e, ABoardFileIsPlayedSolvedAndPaged) {
  GameSession game;
  std::ofstream(game.Dir() / "mine.txt")
      << "name: My own board\npieces: NPU\n.....\n.....\n.....\n";
  ASSERT_TRUE(StartOnBoard(game, "mine.txt", "My own board"));
  // The tray holds the board's three pieces, no others.
  EXPECT_NE(game.Term().RowText(18).find("U     N     P"), std::string::npos)
      << game.Term().RowText(18);
  EXPECT_EQ(game.Term().RowText(18).find('X'), std::string::npos);

  // The N put on the top left cell, and turned once to lie as in the
  // board's one solution: NNNUU / PPNNU / PPPUU.
  ASSERT_TRUE(game.TypeUntil(
      "n",
      [&] {
        return CellShows(game, Cell(1, 1), NColour) && CellShows(game, Cell(2, 4), NColour) &&
               CellShows(game, Cell(1, 3), 0);
      },
      "the N put"));
  ASSERT_TRUE(game.TypeUntil(
      "n",
      [&] {
        return CellShows(game, Cell(1, 1), NColour) && CellShows(game, Cell(1, 3), NColour) &&
               CellShows(game, Cell(2, 4), NColour) && CellShows(game, Cell(2, 2), 0);
      },
      "the N along the top"));

  // The search keeps the N and completes the board once.
  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("No more solutions"));
  EXPECT_TRUE(game.Term().ScreenContains("Solution 1 "));
  ASSERT_TRUE(game.TypeUntil(
      "x", [&] { return !game.Term().ScreenContains("No more solutions"); },
      "the outcome to close"));
  game.Type("x");

  ASSERT_TRUE(game.TypeUntil(
      PageUp,
      [&] {
        return game.Term().ScreenContains("Solution 1 / 1") &&
               CellShows(game, Cell(1, 1), NColour) && CellShows(game, Cell(1, 5), UColour) &&
               CellShows(game, Cell(3, 1), PColour) && CellShows(game, Cell(2, 3), NColour);
      },
      "the solution"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(BoardPlayE2e, ALibraryBoardListsItsSolutionsOnceUpToItsSymmetries) {
  GameSession game;
  ASSERT_TRUE(StartOnBoard(game, "5x6", "Rectangle 5x6, six pieces"));
  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("No more solutions"));
  // The file says 4 distinct, 16 in all.
  EXPECT_TRUE(game.Term().ScreenContains("Solution 4 ")) << game.Term().ScreenText();
  ASSERT_TRUE(game.TypeUntil(
      "x", [&] { return !game.Term().ScreenContains("No more solutions"); },
      "the outcome to close"));
  game.Type("x");

  ASSERT_TRUE(game.ChooseFromMenu("Show statistics"));
  ASSERT_TRUE(game.WaitFor("Board symmetries                4"));
  EXPECT_TRUE(game.Term().ScreenContains("Number of solutions             4"));
  ASSERT_TRUE(game.TypeUntil(
      Enter, [&] { return !game.Term().ScreenContains("Statistics"); }, "the statistics to close"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing
