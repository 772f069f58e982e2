// Play-throughs of the real game in an 80x25 terminal: what the player sees,
// cell by cell where it matters, and the files the game leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

using namespace keys;

constexpr int LColour = 15;  // white

TEST(GameE2e, StartUpShowsTheHelpThenTheEmptySixByTenBoard) {
  GameSession game;
  ASSERT_TRUE(game.StartAndWaitForHelp());
  EXPECT_TRUE(game.WaitForScreen("startup_help"));

  ASSERT_TRUE(game.TypeUntil(Esc, "Lumora pentomino puzzles"));
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));
  // The help file was written beside the game: 27 lines ending in CR LF.
  const std::string help = ReadFileBytes(game.Dir() / "lumhelp.txt");
  EXPECT_TRUE(help.starts_with("Exit help: Esc,     Scroll help: PgUP, PgDn\r\n")) << help;
  size_t lines = 0;
  for (size_t at = help.find("\r\n"); at != std::string::npos; at = help.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 27u);

  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(GameE2e, PutsTurnsAndRemovesPieces) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  // The cursor starts on the first cell of the board.
  ASSERT_TRUE(
      game.WaitFor([&] { return game.Term().CursorRow() == 6 && game.Term().CursorCol() == 46; },
                   "the cursor on the first cell"));

  // In the corner the X fits nowhere: nothing is put.
  game.Type("x");
  ASSERT_TRUE(game.TypeUntil(
      Right, [&] { return game.Term().CursorCol() == 48; }, "the cursor to move right"));
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));

  // One cell down: the X goes on with its top square under the cursor, and
  // its shape leaves the tray (the letter stays).
  ASSERT_TRUE(game.TypeUntil(
      Down, [&] { return game.Term().CursorRow() == 7; }, "the cursor to move down"));
  ASSERT_TRUE(game.TypeUntil(
      "x", [&] { return CellShows(game, SixByTen(2, 2), XColour); }, "the X"));
  EXPECT_TRUE(game.WaitForScreen("pieces_x_put"));
  for (At at : {SixByTen(3, 1), SixByTen(3, 2), SixByTen(3, 3), SixByTen(4, 2)}) {
    EXPECT_TRUE(CellShows(game, at, XColour)) << at.row << "," << at.col;
  }

  // End goes to the first empty cell; "l" puts the L there, "l" again turns it.
  ASSERT_TRUE(game.TypeUntil(
      std::string("\x1b[F"),
      [&] { return game.Term().CursorRow() == 6 && game.Term().CursorCol() == 46; },
      "the cursor on the first empty cell"));
  ASSERT_TRUE(game.TypeUntil(
      "l", [&] { return CellShows(game, SixByTen(1, 1), LColour); }, "the L"));
  EXPECT_TRUE(game.WaitForScreen("pieces_l_put"));
  game.Type("l");
  EXPECT_TRUE(game.WaitForScreen("pieces_l_turned"));

  // Delete takes the L off again; its shape comes back to the tray.
  ASSERT_TRUE(game.TypeUntil(
      Delete, [&] { return CellShows(game, SixByTen(1, 1), 0); }, "the L to go"));
  EXPECT_TRUE(game.WaitForScreen("pieces_x_put"));

  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// Placement points: the first solution of the 3x20 board is put on the
// board with Page Up; five pieces that touch none of each other (U, P, T,
// Z, N) come off and go back into their holes, which pays 3 + 1 + 5 + 9
// points the first time and 15 every time after: 66 rounds make 993
// points, one more makes 1008, more than the 1000 that open Cross4x.
//
//   U U X P P P L L L L F T T T W W Z V V V
//   U X X X P P L N N F F F T W W Y Z Z Z V
//   U U X I I I I I N N N F T W Y Y Y Y Z V
std::string PlacementRounds(int rounds) {
  auto times = [](const std::string& key, int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += key;
    return keys;
  };
  // From the first cell to N's first cell (row 2, column 8).
  std::string keys = Down + times(Right, 7);
  for (int round = 0; round < rounds; ++round) {
    // N, U, P, T and Z off ...
    keys += Delete + Up + times(Left, 7) + Delete + times(Right, 3) + Delete + times(Right, 8) +
            Delete + times(Right, 5) + Delete;
    // ... and back, each into the first empty cell, which End finds.
    for (const char* letter : {"u", "p", "t", "z", "n"}) keys += End + letter;
  }
  return keys;
}

// The last game of the game list (End goes to the board library after it,
// Up back to the game), then the list left by choosing the 3x20 board again.
std::string LastGameOnTheList(GameSession& game) {
  if (!game.ChooseFromMenu("Game select") || !game.WaitFor("Choose the game board")) return "";
  if (!game.TypeUntil(
          End, [&] { return game.Highlighted() == "Board library"; }, "the end of the list"))
    return "";
  if (!game.TypeUntil(
          Up, [&] { return game.Highlighted() != "Board library"; }, "the last game"))
    return "";
  return game.Highlighted();
}

TEST(GameE2e, PlacementPointsOpenTheCross4xBoard) {
  GameSession game;
  SolveThreeByTwenty(game);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 1 / 2"));
  game.Type(PlacementRounds(66));
  // 993 points: the list still ends with the Expert game.
  EXPECT_EQ(LastGameOnTheList(game), "Expert game");
  ASSERT_TRUE(game.TypeUntil(
      "3", [&] { return !game.Term().ScreenContains("Choose"); }, "the 3x20 board"));
  // The solutions are still there: one more round.
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 1 / 2"));
  game.Type(PlacementRounds(1));
  EXPECT_EQ(LastGameOnTheList(game), "Cross4x");
  EXPECT_FALSE(game.Term().ScreenContains("Cross3x"));
  game.Type(Enter);
  // The cross: 9 rows by 10 columns inside its frame at row 4, column 46;
  // 60 empty cells in a horizontal bar 4 rows high and a vertical bar 4
  // columns wide.
  const auto emptyInRow = [&](int r) {
    int empty = 0;
    for (int c = 1; c <= 10; ++c) empty += CellShows(game, BoardCell(4, 46, r, c), 0) ? 1 : 0;
    return empty;
  };
  ASSERT_TRUE(game.WaitFor(
      [&] {
        if (game.Term().ScreenContains("Choose")) return false;
        int total = 0, full = 0, bar = 0;
        for (int r = 1; r <= 9; ++r) {
          const int empty = emptyInRow(r);
          total += empty;
          full += empty == 10 ? 1 : 0;
          bar += empty == 4 ? 1 : 0;
        }
        return total == 60 && full == 4 && bar == 5;
      },
      "the Cross4x board"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(GameE2e, AnExpertGameLeftEarlyEndsInTheTableOfHonor) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("Game select"));
  ASSERT_TRUE(game.WaitFor("Choose the game board"));
  ASSERT_TRUE(game.TypeUntil(
      "e", [&] { return game.Highlighted() == "Expert game"; }, "Expert game highlighted"));
  game.Type(Enter);
  // The 8x8 board without its corners, centred, and the clock panel.
  ASSERT_TRUE(game.WaitFor("Time left"));
  // The clock counts down from 2000 seconds.
  ASSERT_TRUE(game.WaitFor(
      [&] {
        const int left = std::atoi(game.TextAt(7, 13, 6).c_str());
        return left > 1900 && left <= 2000;
      },
      "the clock"));
  EXPECT_TRUE(game.WaitForScreen("expert_first_board"));

  // Enter asks whether to leave; "y" opens the Table of Honor with the new
  // entry (0 points) on line 10, highlighted.
  ASSERT_TRUE(game.TypeUntil(Enter, "Exit expert mode? <Yes/No> ?"));
  ASSERT_TRUE(game.TypeUntil("y", "Enter Your name"));
  EXPECT_TRUE(game.WaitForScreen("honor_new_entry"));
  EXPECT_EQ(game.Highlighted(), "Enter Your name          0");
  // Enter leaves the table for the name, typed over the new line from its
  // first character.
  ASSERT_TRUE(game.TypeUntil(
      Enter,
      [&] {
        return game.TextAt(15, 26, 17) == " ................" && game.Term().CursorRow() == 15 &&
               game.Term().CursorCol() == 27;
      },
      "the name entry"));
  EXPECT_EQ(game.Fore(15, 27), 14);
  ASSERT_TRUE(game.TypeSlowly("Ann"));
  EXPECT_EQ(game.TextAt(15, 26, 18), " Ann..............");
  // Enter takes the name; the table shows it in place until Enter.
  ASSERT_TRUE(game.TypeUntil(
      Enter, [&] { return game.TextAt(15, 26, 28) == " Ann..............        0 "; },
      "the name in the table"));
  game.Type(Enter);
  ASSERT_TRUE(game.WaitGone("Table of Honor"));
  ASSERT_TRUE(game.WaitFor([&] { return fs::exists(game.Dir() / "thonor"); }, "the thonor file"));
  // Nine lines of 26 characters behind a key byte below 16.
  const std::string table = ReadFileBytes(game.Dir() / "thonor");
  ASSERT_EQ(table.size(), 235u);
  EXPECT_LT(static_cast<unsigned char>(table[0]), 16);

  // The menu's Table of Honor shows the nine best and, below them, the
  // entry that did not make it.
  ASSERT_TRUE(game.ChooseFromMenu("Table of Honor"));
  ASSERT_TRUE(game.WaitFor("Nelo"));
  EXPECT_TRUE(game.WaitForScreen("honor_view"));
  EXPECT_EQ(game.TextAt(15, 27, 3), "Ann");
  game.Type(Enter);
  ASSERT_TRUE(game.WaitGone("Nelo"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(GameE2e, TheCommandShellRunsAndTheGameComesBack) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.WaitForScreen("board_6x10"));
  ASSERT_TRUE(game.ChooseFromMenu("DOS  cmd.exe"));
  // The shell has the terminal: normal screen, its own modes, a prompt.
  ASSERT_TRUE(game.WaitFor(
      [&] {
        const termios modes = game.Term().Modes();
        return !game.Term().AltScreen() && (modes.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO) &&
               game.Term().CursorCol() > 1;
      },
      "the shell's prompt"));
  ASSERT_TRUE(game.TypeUntil("echo shell-$((6*7))\r", "shell-42"));
  game.Type("exit\r");
  // The game screen comes back exactly as it was.
  ASSERT_TRUE(game.WaitFor([&] { return game.Term().AltScreen(); }, "the game's screen"));
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));
  EXPECT_FALSE(game.Term().ScreenContains("shell-42"));
  // And the game goes on.
  ASSERT_TRUE(game.TypeUntil(
      "x", [&] { return true; }, "nothing"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(GameE2e, TheExitQuestionGoesOnForNoAndEndsWithStatusZeroForYes) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("Exit"));
  ASSERT_TRUE(game.WaitFor(" Exit?  <Yes/No> ?"));
  EXPECT_TRUE(game.WaitForScreen("exit_question"));
  game.Type("n");
  ASSERT_TRUE(game.WaitGone("Exit?"));
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));
  ASSERT_TRUE(game.WaitFor(
      [&] {
        return game.Term().CursorVisible() && game.Term().CursorRow() == 6 &&
               game.Term().CursorCol() == 46;
      },
      "the cursor back on the board"));
  EXPECT_FALSE(game.Term().Exited());
  ASSERT_TRUE(game.ChooseFromMenu("Exit"));
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing
