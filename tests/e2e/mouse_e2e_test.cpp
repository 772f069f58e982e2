// The mouse in the real game: the terminal's SGR mouse reports sent through
// the pseudo-terminal, for a click on a board cell, on a tray piece and on
// menu and list entries, and the wheel paging solutions; reports on while
// the game runs where the terminal has them, off when it ends; a click or a
// wheel turn never answers a dialog.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <string>
#include <string_view>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"

namespace lumora::testing {
namespace {

using namespace keys;

// A press and a release of the left button, as a terminal reports them.
std::string ClickAt(At at) {
  const std::string place = std::to_string(at.col) + ";" + std::to_string(at.row);
  return "\x1b[<0;" + place + "M\x1b[<0;" + place + "m";
}

const std::string WheelUp = "\x1b[<64;40;12M";
const std::string WheelDown = "\x1b[<65;40;12M";

// Where the screen shows text first; {0, 0} when nowhere.
At FindOnScreen(const GameSession& game, const std::string& text, int length) {
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col + length - 1 <= 80; ++col) {
      if (game.TextAt(row, col, length) == text) return {row, col};
    }
  }
  return {0, 0};
}

// The 6x10 board's wall frame starts at row 5, column 44.
constexpr At Cell6x10(int r, int c) { return BoardCell(5, 44, r, c); }

TEST(MouseE2e, ReportsAreOnWhileTheGameRunsAndOffWhenItEnds) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  EXPECT_TRUE(game.Term().MouseReporting());
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
  EXPECT_FALSE(game.Term().MouseReporting());

  // A terminal that knows no mouse is never asked for reports.
  GameSession plain({"TERM=vt100"});
  ASSERT_TRUE(StartOnTheFirstBoard(plain));
  EXPECT_FALSE(plain.Term().MouseReporting());
  plain.Type(CtrlC);
  EXPECT_TRUE(plain.ExitWithYes());
}

// The shell gets the terminal without mouse reports, and a signal that
// ends the game leaves it without them too.
TEST(MouseE2e, ReportsAreOffInTheShellAndAfterASignal) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("DOS  cmd.exe"));
  ASSERT_TRUE(game.WaitFor([&] { return !game.Term().AltScreen() && game.Term().CursorCol() > 1; },
                           "the shell's prompt"));
  EXPECT_FALSE(game.Term().MouseReporting());
  ASSERT_TRUE(game.TypeUntil(
      "exit\r", [&] { return game.Term().AltScreen(); }, "the game"));
  ASSERT_TRUE(game.WaitFor([&] { return game.Term().MouseReporting(); }, "mouse reports again"));
  game.Term().Signal(SIGTERM);
  ASSERT_TRUE(game.Term().WaitExit());
  EXPECT_FALSE(game.Term().MouseReporting());
}

TEST(MouseE2e, ClicksOnABoardCellATrayPieceAndMenuEntries) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.WaitForScreen("board_6x10"));
  // The cursor goes to the cell clicked; a click beside the board does
  // nothing.
  ASSERT_TRUE(game.TypeUntil(
      ClickAt(Cell6x10(2, 2)),
      [&] { return game.Term().CursorRow() == 7 && game.Term().CursorCol() == 48; },
      "the cursor on the cell clicked"));
  game.Type(ClickAt({2, 2}));
  // The X's letter in the tray puts the X there.
  ASSERT_TRUE(game.TypeUntil(
      ClickAt({18, 11}), [&] { return CellShows(game, Cell6x10(2, 2), 12); }, "the X"));
  EXPECT_TRUE(game.WaitForScreen("pieces_x_put"));

  // A click on "Game select" in the menu, then on "3x20 squares" in the
  // game list.
  ASSERT_TRUE(game.TypeUntil(
      Enter, [&] { return game.Highlighted() == "CHOOSE"; }, "the menu"));
  const At gameSelect = FindOnScreen(game, "Game select", 11);
  ASSERT_GT(gameSelect.row, 0);
  ASSERT_TRUE(game.TypeUntil(ClickAt(gameSelect), "Choose the game board"));
  ASSERT_TRUE(game.WaitFor([&] { return game.Highlighted() == "6x10 squares"; }, "the game list"));
  const At threeByTwenty = FindOnScreen(game, "3x20 squares", 12);
  ASSERT_GT(threeByTwenty.row, 0);
  game.Type(ClickAt(threeByTwenty));
  EXPECT_TRUE(game.WaitForScreen("board_3x20"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(MouseE2e, TheWheelPagesThroughTheSolutions) {
  GameSession game;
  SolveThreeByTwenty(game);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.TypeUntil(WheelUp, "Solution 1 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_1_of_2"));
  ASSERT_TRUE(game.TypeUntil(WheelUp, "Solution 2 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_2_of_2"));
  ASSERT_TRUE(game.TypeUntil(WheelDown, "Solution 1 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_1_of_2"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// A click on a dialog and a wheel turn each way: a dialog that waits for
// a key lets them pass unanswered.
const std::string Brushed = ClickAt({14, 40}) + WheelUp + WheelDown;

// Brushes the mouse over a dialog that shows `question`: it must still show
// it once the game has had its moment to read them.
::testing::AssertionResult BrushOver(GameSession& game, std::string_view question) {
  game.Type(Brushed);
  return game.WaitFor(question);
}

TEST(MouseE2e, ClicksAndTheWheelNeverAnswerOwerwriteOrTheExitQuestion) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  {
    std::ofstream old(game.Dir() / "old");
    old << "keep";
  }
  ASSERT_TRUE(game.ChooseFromMenu("Save solutions"));
  ASSERT_TRUE(game.WaitFor("Save solutions to a file"));
  game.Type("old");
  ASSERT_TRUE(game.TypeUntil(Enter, "Owerwrite?"));
  ASSERT_TRUE(BrushOver(game, "Owerwrite?"));
  // The "y" still answers the question (else it puts the Y on the board).
  ASSERT_TRUE(game.TypeUntil("y", "was opened for the saving"));
  ASSERT_TRUE(game.TypeUntil(
      "1" + Enter, [&] { return !game.Term().ScreenContains("was opened"); },
      "the dialog to close"));
  ASSERT_TRUE(game.WaitFor([&] { return ReadFileBytes(game.Dir() / "old") != "keep"; },
                           "the file written over"));
  game.Type(CtrlC);
  ASSERT_TRUE(game.WaitFor("Exit?"));
  ASSERT_TRUE(BrushOver(game, "Exit?"));
  EXPECT_TRUE(game.ExitWithYes());
}

// The play board of 3x20 shows no piece.
bool ThreeByTwentyIsEmpty(const GameSession& game) {
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 20; ++c) {
      const At at = BoardCell(4, 20, r, c);
      if (game.Fore(at.row, at.col) != 0) return false;
    }
  }
  return true;
}

TEST(MouseE2e, ClicksAndTheWheelNeverAnswerTheSearchOutcome) {
  GameSession game;
  ChooseThreeByTwenty(game);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("No more solutions"));
  ASSERT_TRUE(BrushOver(game, "No more solutions"));
  // Two keys close the outcome; had the mouse taken their place, the L
  // would be on the board and the wheel would have paged in a solution.
  game.Type("ll");
  ASSERT_TRUE(game.TypeUntil(CtrlC, "Exit?"));
  EXPECT_TRUE(ThreeByTwentyIsEmpty(game));
  EXPECT_FALSE(game.Term().ScreenContains("Solution 1 /"));
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(MouseE2e, ClicksAndTheWheelNeverAnswerExitExpertModeNorTakeTheNamesPlaceholder) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(ChooseFromGameList(game, "Expert game", "Time left"));
  ASSERT_TRUE(game.TypeUntil(Enter, "Exit expert mode?"));
  ASSERT_TRUE(BrushOver(game, "Exit expert mode?"));
  // The "y" still leaves the game, for the Table of Honor.
  ASSERT_TRUE(game.TypeUntil("y", "Tuva"));
  // Enter leaves the table's list for the name, on the table's last row
  // with no points: the placeholder stays under the mouse until a key.
  const At name{15, 27};
  const std::string placeholder(15, '.');
  ASSERT_TRUE(game.TypeUntil(
      Enter,
      [&] { return game.Term().CursorRow() == name.row && game.Term().CursorCol() == name.col; },
      "the cursor on the name"));
  game.Type(Brushed);
  EXPECT_TRUE(game.WaitFor([&] { return game.TextAt(name.row, name.col, 15) == placeholder; },
                           "the placeholder"));
  ASSERT_TRUE(game.TypeUntil(
      Esc, [&] { return !game.Term().ScreenContains("Tuva"); }, "the table to close"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing
