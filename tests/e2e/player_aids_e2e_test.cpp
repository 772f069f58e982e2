// The aids for players, end to end: F1 for the help, the bell for a piece
// that fits nowhere, the letters view, the hint and the watchable pace of
// the slow search.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"

namespace lumora::testing {
namespace {

using namespace keys;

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
  ASSERT_TRUE(game.TypeUntil(
      Esc, [&] { return !game.Term().ScreenContains("Exit help"); }, "the help to close"));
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
  ASSERT_TRUE(game.TypeUntil(
      Down + Right + "x", [&] { return CellShows(game, BoardCell(5, 44, 2, 2), 12); }, "the X"));
  ASSERT_TRUE(game.TypeUntil(
      Left, [&] { return game.Term().CursorCol() == 46; }, "the cursor to move"));
  EXPECT_EQ(game.Term().Bells(), 1);
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// The two columns of a board cell show a piece's letter.
bool CellShowsLetter(GameSession& game, At at, const std::string& letter) {
  return game.Glyph(at.row, at.col) == letter && game.Glyph(at.row, at.col + 1) == letter;
}

// On a terminal without colours every piece would be the same block: the
// letters view is on from the start.
TEST(PlayerAidsE2e, LettersViewFromTheStartWithoutColours) {
  GameSession game({"TERM=vt100"});
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.WaitForScreenText("board_6x10_no_colours"));
  ASSERT_TRUE(game.TypeUntil(
      Down + Right + "x", [&] { return CellShowsLetter(game, BoardCell(5, 44, 2, 2), "X"); },
      "the X as letters"));
  ASSERT_TRUE(game.TypeUntil(
      Down + Down + Right + "l", [&] { return CellShowsLetter(game, BoardCell(5, 44, 4, 3), "L"); },
      "the L as letters"));
  EXPECT_TRUE(game.WaitForScreenText("letters_no_colours"));
  // F2 turns the letters off: the blocks all look alike.
  ASSERT_TRUE(game.TypeUntil(
      F2, [&] { return game.Glyph(7, 48) == "\u2588"; }, "blocks"));
  EXPECT_FALSE(game.Term().ScreenContains("XX"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// Every cell of the screen in the terminal's own colours.
bool NoColourOnScreen(GameSession& game) {
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const PtyTerminal::Cell cell = game.Term().CellAt(row, col);
      if (cell.fore != -1 || cell.back != -1) return false;
    }
  }
  return true;
}

// NO_COLOR on a colour terminal: the game looks as on a terminal without
// colours, letters view included, and sends not one colour code.
TEST(PlayerAidsE2e, NoColorDrawsWithoutColourAndWithLetters) {
  GameSession game({"NO_COLOR=1"});
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.WaitForScreenText("board_6x10_no_colours"));
  EXPECT_TRUE(NoColourOnScreen(game));
  ASSERT_TRUE(game.TypeUntil(
      Down + Right + "x", [&] { return CellShowsLetter(game, BoardCell(5, 44, 2, 2), "X"); },
      "the X as letters"));
  // The menu's highlight is reverse video.
  ASSERT_TRUE(game.TypeUntil(Enter, "Put pieces"));
  EXPECT_TRUE(game.Term().CellAt(9, 9).reverse);
  EXPECT_TRUE(NoColourOnScreen(game));
  ASSERT_TRUE(game.TypeUntil(
      Esc, [&] { return !game.Term().ScreenContains("Put pieces"); }, "the menu to close"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// On a colour terminal F2 turns the letters on, on the play board, in the
// solutions paged through, and off again.
TEST(PlayerAidsE2e, F2TogglesTheLettersViewOnAColourTerminal) {
  GameSession game;
  SolveThreeByTwenty(game);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 1 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_1_of_2"));
  ASSERT_TRUE(game.TypeUntil(
      F2, [&] { return CellShowsLetter(game, BoardCell(4, 20, 1, 1), "U"); },
      "the solution as letters"));
  EXPECT_TRUE(game.WaitForScreen("solution_1_of_2_letters"));
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 2 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_2_of_2_letters"));
  ASSERT_TRUE(game.TypeUntil(
      F2, [&] { return CellShows(game, BoardCell(4, 20, 1, 1), 9); }, "the solution as blocks"));
  EXPECT_TRUE(game.WaitForScreen("solution_2_of_2"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// "?" on the empty board: the cells of the piece for the first cell are
// marked and its letter named above the board; the next key takes them
// away and does its work.
TEST(PlayerAidsE2e, AHintOnTheEmptyBoardGoesWithTheNextKey) {
  GameSession game;
  ASSERT_TRUE(OnTheFirstBoard(game));
  ASSERT_TRUE(game.TypeUntil("?", "Hint: the U goes here"));
  EXPECT_TRUE(game.WaitForScreen("hint_6x10_empty"));
  EXPECT_EQ(game.Glyph(6, 46), "\u2592");
  EXPECT_EQ(game.Fore(6, 46), 9);  // the U's light blue
  ASSERT_TRUE(game.TypeUntil(
      Right, [&] { return !game.Term().ScreenContains("Hint"); }, "the hint to go"));
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));
  EXPECT_EQ(game.Term().CursorCol(), 48);  // the key moved the cursor
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(PlayerAidsE2e, AHintOnAPositionThatCannotBeCompleted) {
  GameSession game;
  ASSERT_TRUE(OnTheFirstBoard(game));
  // The X with its top square on row 1, column 2 shuts the corner in.
  ASSERT_TRUE(game.TypeUntil(
      Right + "x", [&] { return CellShows(game, BoardCell(5, 44, 1, 2), 12); }, "the X"));
  ASSERT_TRUE(game.TypeUntil("?", "No solution from here"));
  EXPECT_TRUE(game.WaitForScreen("hint_no_solution"));
  ASSERT_TRUE(game.TypeUntil(
      Down, [&] { return !game.Term().ScreenContains("No solution"); }, "the answer to go"));
  EXPECT_TRUE(CellShows(game, BoardCell(5, 44, 1, 2), 12));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// A hint after a search leaves its solutions and its statistics alone.
TEST(PlayerAidsE2e, AHintLeavesTheStatisticsAndTheSolutionsAsTheyWere) {
  GameSession game;
  SolveThreeByTwenty(game);
  if (HasFatalFailure()) return;
  // Paged through to record 0, the start position, as the statistics
  // screen of the search tests shows it.
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 1 / 2       "));
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 2 / 2       "));
  ASSERT_TRUE(game.TypeUntil(PageDown, "Solution 1 / 2       "));
  ASSERT_TRUE(game.TypeUntil(PageDown, "Solution 0 / 2       "));
  ASSERT_TRUE(game.TypeUntil("?", "Hint: the"));
  EXPECT_TRUE(game.WaitForScreen("hint_3x20_after_search"));
  ASSERT_TRUE(game.TypeUntil(Left, "Solution 0 / 2       "));
  ASSERT_TRUE(game.ChooseFromMenu("Show statistics"));
  ASSERT_TRUE(game.WaitFor("Number of solutions"));
  EXPECT_TRUE(game.WaitForScreen("statistics_3x20"));
  ASSERT_TRUE(game.TypeUntil(
      Enter, [&] { return !game.Term().ScreenContains("Statistics"); }, "the statistics to close"));
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 1 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_1_of_2"));
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 2 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_2_of_2"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// "-" slows the search to a pace a person can follow. The boards shown are
// counted over a few seconds (however long the machine takes for them):
// the search moves, and it shows no more than about 20 steps a second,
// where the unpaced slow mode fills every frame the terminal shows (30 a
// second). A slow machine only shows fewer.
TEST(PlayerAidsE2e, MinusKeepsAPaceThatCanBeFollowed) {
  using Clock = std::chrono::steady_clock;
  GameSession game;
  ASSERT_TRUE(OnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("Searching ..."));
  game.Type("-");
  std::string shown = SearchBoardOf(game);
  ASSERT_TRUE(
      game.WaitFor([&] { return SearchBoardOf(game) != shown; }, "the search board to change"));
  // A board counts once it has stood for 10 ms: a frame reaches us in
  // several writes, and half a frame is no board shown.
  shown = SearchBoardOf(game);
  std::string seen = shown;
  auto seenSince = Clock::now();
  int boards = 0;
  const auto start = Clock::now();
  while (Clock::now() - start < std::chrono::seconds(3)) {
    game.Term().Pump(std::chrono::milliseconds(2));
    const std::string now = SearchBoardOf(game);
    if (now != seen) {
      seen = now;
      seenSince = Clock::now();
    } else if (seen != shown && Clock::now() - seenSince >= std::chrono::milliseconds(10)) {
      ++boards;
      shown = seen;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::cout << "[ pace ] " << boards << " boards in " << seconds << " s\n";
  EXPECT_GE(boards, 3);
  EXPECT_LE(boards, 25 * seconds + 3);
  // "+" and Esc are answered at once, as before.
  game.Type("+");
  ASSERT_TRUE(game.WaitFor("Solution"));
  EXPECT_TRUE(StopTheSearchAndQuit(game));
}

}  // namespace
}  // namespace lumora::testing
