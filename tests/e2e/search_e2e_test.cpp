// Searches end to end: the 3x20 board solved, paged, counted and saved; a
// 6x10 search sped up, slowed down and interrupted; the vartel search that
// refuses the fast mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "e2e/game_session.h"
#include "e2e/play_helpers.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;
using namespace keys;

// A saved-solutions file as the player sees it in a text editor that shows
// code page 437: each line in UTF-8, without its CR LF.
std::string AsUtf8Lines(const std::string& bytes) {
  std::string text;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    text += Cp437ToUtf8(bytes.substr(at, end - at)) + "\n";
    at = end + 2;
  }
  return text;
}

TEST(SearchE2e, SolvesTheThreeByTwentyBoardAndPagesThroughItsTwoSolutions) {
  GameSession game;
  ChooseThreeByTwenty(game);
  if (HasFatalFailure()) return;

  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("No more solutions"));
  EXPECT_TRUE(game.WaitForScreen("solve_3x20_done"));

  // One key closes the outcome, the next one starts the editor again on an
  // empty board.
  ASSERT_TRUE(game.TypeUntil(
      "x", [&] { return !game.Term().ScreenContains("No more solutions"); },
      "the outcome to close"));
  ASSERT_TRUE(game.TypeUntil(
      "x",
      [&] {
        return game.Term().RowText(4).find("\u2588\u2588\u2588\u2588") != std::string::npos &&
               game.Fore(5, 22) == 0;
      },
      "the empty play board"));

  // Page Up: 1, 2; Page Down: 1, then the start position as record 0.
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 1 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_1_of_2"));
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 2 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_2_of_2"));
  ASSERT_TRUE(game.TypeUntil(PageDown, "Solution 1 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_1_of_2"));
  // Record 0 is the start position of the search: the empty board.
  ASSERT_TRUE(game.TypeUntil(
      PageDown,
      [&] {
        if (!game.Term().ScreenContains("Solution 0 / 2       ")) return false;
        for (int r = 1; r <= 3; ++r) {
          for (int c = 1; c <= 20; ++c) {
            if (!CellShows(game, BoardCell(4, 20, r, c), 0)) return false;
          }
        }
        return true;
      },
      "record 0, the empty board"));

  // The statistics of the search.
  ASSERT_TRUE(game.ChooseFromMenu("Show statistics"));
  ASSERT_TRUE(game.WaitFor("Number of solutions"));
  EXPECT_TRUE(game.WaitForScreen("statistics_3x20"));
  ASSERT_TRUE(game.TypeUntil(
      Enter, [&] { return !game.Term().ScreenContains("Statistics"); }, "the statistics to close"));

  // Both solutions saved side by side, drawn with box characters.
  ASSERT_TRUE(game.ChooseFromMenu("Save solutions"));
  ASSERT_TRUE(game.WaitFor("Save solutions to a file ..."));
  ASSERT_TRUE(game.TypeUntil("sol.txt" + Enter, "was opened for the saving."));
  ASSERT_TRUE(game.TypeUntil(
      "2" + Enter, [&] { return !game.Term().ScreenContains("was opened"); },
      "the dialog to close"));
  ASSERT_TRUE(game.WaitFor([&] { return fs::exists(game.Dir() / "sol.txt"); }, "the file"));
  const std::string saved = ReadFileBytes(game.Dir() / "sol.txt");
  const std::string expected = ReadFileBytes(E2eData() / "solutions_3x20_two_per_row.txt");
  EXPECT_EQ(AsUtf8Lines(saved), expected);
  // Byte for byte: code page 437 with CR LF line ends.
  const std::string expectedBytes = AsCp437File(expected);
  EXPECT_EQ(saved, expectedBytes);
  EXPECT_EQ(fs::file_size(game.Dir() / "sol.txt"), expectedBytes.size());

  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(SearchE2e, PlusMinusAndEscDuringASixByTenSearch) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("Searching ..."));

  // "-": the slow mode, every placement shows on the search board.
  game.Type("-");
  for (int change = 0; change < 3; ++change) {
    const std::string before = SearchBoardOf(game);
    ASSERT_TRUE(
        game.WaitFor([&] { return SearchBoardOf(game) != before; }, "the search board to change"));
  }
  // "+": the fast mode; solutions are still counted and shown above the
  // play board.
  game.Type("+");
  ASSERT_TRUE(game.WaitFor("Solution"));
  // Back to the slow mode, then Esc ends the search.
  game.Type("-");
  game.Type(Esc);
  ASSERT_TRUE(game.WaitFor("Search was interrupted"));
  // The message box lies under the search board: rows 13 to 15 from
  // column 11, the text in brown.
  EXPECT_TRUE(game.WaitFor([&] { return game.TextAt(14, 14, 22) == "Search was interrupted"; },
                           "the message on row 14"));
  EXPECT_EQ(game.Fore(14, 14), 6);
  EXPECT_FALSE(game.Term().ScreenContains("Searching ..."));

  // Two keys later the editor runs again on an empty board.
  ASSERT_TRUE(game.TypeUntil(
      "x", [&] { return !game.Term().ScreenContains("interrupted"); }, "the message to close"));
  game.Type("x");
  ASSERT_TRUE(game.WaitFor(
      [&] {
        for (int r = 1; r <= 6; ++r) {
          for (int c = 1; c <= 10; ++c) {
            if (!CellShows(game, BoardCell(5, 44, r, c), 0)) return false;
          }
        }
        return true;
      },
      "the empty play board"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(SearchE2e, TheVartelSearchRefusesTheFastModeUntilTheBoardWasSolvedByHand) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("Vartel"));
  // Fourteen letter pieces in the tray, the last one at column 79.
  ASSERT_TRUE(game.WaitFor(
      [&] { return game.Glyph(18, 79) == "I" && !game.Term().ScreenContains("CHOOSE"); },
      "the vartel pieces"));
  ASSERT_TRUE(game.WaitForScreen("board_vartel"));

  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("Searching ..."));
  game.Type("+");
  ASSERT_TRUE(game.WaitFor("You are not qualified to use a fast search"));
  // The refusal box: frame rows 16 to 21, columns 27 to 74, in cyan, its
  // heading and lines in light cyan.
  ASSERT_TRUE(game.WaitFor(
      [&] {
        return game.TextAt(18, 30, 42) == "You must first solve the game by  yourself" &&
               game.TextAt(20, 30, 19) == "Press ESC to exit. ";
      },
      "the whole refusal"));
  EXPECT_EQ(game.TextAt(17, 30, 42), "You are not qualified to use a fast search");
  EXPECT_EQ(game.Glyph(16, 27), "\u250c");
  EXPECT_EQ(game.Glyph(21, 74), "\u2518");
  EXPECT_EQ(game.Fore(16, 27), 3);
  EXPECT_EQ(game.Fore(17, 30), 11);
  EXPECT_EQ(game.Fore(18, 30), 11);

  // Any key closes it; the search goes on in the slow mode until Esc.
  ASSERT_TRUE(game.TypeUntil(
      "x", [&] { return !game.Term().ScreenContains("not qualified"); }, "the refusal to close"));
  EXPECT_TRUE(game.Term().ScreenContains("Searching ..."));
  EXPECT_TRUE(StopTheSearchAndQuit(game));
}

}  // namespace
}  // namespace lumora::testing
