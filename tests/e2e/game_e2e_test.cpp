// Play-throughs of the real game in an 80x25 terminal: what the player sees,
// cell by cell where it matters, and the files the game leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/cp437.h"
#include "game_session.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

const std::string Esc = "\x1b";
const std::string Enter = "\r";
const std::string Up = "\x1b[A";
const std::string Down = "\x1b[B";
const std::string Right = "\x1b[C";
const std::string Left = "\x1b[D";
const std::string PageUp = "\x1b[5~";
const std::string PageDown = "\x1b[6~";
const std::string Delete = "\x1b[3~";

std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The 6x10 board's cell at board row r, column c (1-based) as a screen
// position: the board's wall frame starts at row 5, column 44, and a cell is
// two columns wide.
struct At {
  int row;
  int col;
};
constexpr At SixByTen(int r, int c) { return {5 + r, 44 + 2 * c}; }

constexpr int XColour = 12;  // light red
constexpr int LColour = 15;  // white

// A board cell shows a full block in the colour of what lies there (black
// when empty).
bool CellShows(GameSession& game, At at, int colour) {
  return game.Glyph(at.row, at.col) == "\u2588" && game.Glyph(at.row, at.col + 1) == "\u2588" &&
         game.Fore(at.row, at.col) == colour && game.Fore(at.row, at.col + 1) == colour;
}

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
  for (size_t at = help.find("\r\n"); at != std::string::npos; at = help.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 27u);

  game.Type("\x03");
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(GameE2e, PutsTurnsAndRemovesPieces) {
  GameSession game;
  ASSERT_TRUE(game.StartAndWaitForHelp());
  ASSERT_TRUE(game.TypeUntil(Esc, "Lumora pentomino puzzles"));
  // The cursor starts on the first cell of the board.
  ASSERT_TRUE(game.WaitFor([&] { return game.Term().CursorRow() == 6 && game.Term().CursorCol() == 46; },
                           "the cursor on the first cell"));

  // In the corner the X fits nowhere: nothing is put.
  game.Type("x");
  ASSERT_TRUE(game.TypeUntil(Right, [&] { return game.Term().CursorCol() == 48; }, "the cursor to move right"));
  EXPECT_TRUE(game.ScreenIs("board_6x10"));

  // One cell down: the X goes on with its top square under the cursor, and
  // its shape leaves the tray (the letter stays).
  ASSERT_TRUE(game.TypeUntil(Down, [&] { return game.Term().CursorRow() == 7; }, "the cursor to move down"));
  ASSERT_TRUE(game.TypeUntil("x", [&] { return CellShows(game, SixByTen(2, 2), XColour); }, "the X"));
  for (At at : {SixByTen(3, 1), SixByTen(3, 2), SixByTen(3, 3), SixByTen(4, 2)}) {
    EXPECT_TRUE(CellShows(game, at, XColour)) << at.row << "," << at.col;
  }
  EXPECT_TRUE(game.WaitForScreen("pieces_x_put"));

  // End goes to the first empty cell; "l" puts the L there, "l" again turns it.
  ASSERT_TRUE(game.TypeUntil(std::string("\x1b[F"), [&] { return game.Term().CursorRow() == 6 && game.Term().CursorCol() == 46; },
                             "the cursor on the first empty cell"));
  ASSERT_TRUE(game.TypeUntil("l", [&] { return CellShows(game, SixByTen(1, 1), LColour); }, "the L"));
  EXPECT_TRUE(game.WaitForScreen("pieces_l_put"));
  game.Type("l");
  EXPECT_TRUE(game.WaitForScreen("pieces_l_turned"));

  // Delete takes the L off again; its shape comes back to the tray.
  ASSERT_TRUE(game.TypeUntil(Delete, [&] { return CellShows(game, SixByTen(1, 1), 0); }, "the L to go"));
  EXPECT_TRUE(game.WaitForScreen("pieces_x_put"));

  game.Type("\x03");
  EXPECT_TRUE(game.ExitWithYes());
}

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

// From the first board to the 3x20 board through the game list.
void ChooseThreeByTwenty(GameSession& game) {
  ASSERT_TRUE(game.StartAndWaitForHelp());
  ASSERT_TRUE(game.TypeUntil(Esc, "Lumora pentomino puzzles"));
  ASSERT_TRUE(game.ChooseFromMenu("Game select"));
  ASSERT_TRUE(game.WaitFor("Choose the game board"));
  ASSERT_TRUE(game.TypeUntil("3", [&] { return game.Highlighted() == "" && !game.Term().ScreenContains("Choose"); },
                             "the game list to close"));
  ASSERT_TRUE(game.WaitForScreen("board_3x20"));
}

TEST(GameE2e, SolvesTheThreeByTwentyBoardAndPagesThroughItsTwoSolutions) {
  GameSession game;
  ChooseThreeByTwenty(game);
  if (HasFatalFailure()) return;

  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("No more solutions"));
  EXPECT_TRUE(game.ScreenIs("solve_3x20_done"));

  // One key closes the outcome, the next one starts the editor again on an
  // empty board.
  ASSERT_TRUE(game.TypeUntil("x", [&] { return !game.Term().ScreenContains("No more solutions"); },
                             "the outcome to close"));
  ASSERT_TRUE(game.TypeUntil("x", [&] { return game.Term().RowText(4).find("\u2588\u2588\u2588\u2588") != std::string::npos &&
                                               game.Fore(5, 22) == 0; },
                             "the empty play board"));

  // Page Up: 1, 2; Page Down: 1, then the start position as record 0.
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 1 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_1_of_2"));
  ASSERT_TRUE(game.TypeUntil(PageUp, "Solution 2 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_2_of_2"));
  ASSERT_TRUE(game.TypeUntil(PageDown, "Solution 1 / 2       "));
  EXPECT_TRUE(game.WaitForScreen("solution_1_of_2"));
  ASSERT_TRUE(game.TypeUntil(PageDown, "Solution 0 / 2       "));
  for (int col = 22; col <= 61; col += 2) EXPECT_EQ(game.Fore(5, col), 0) << col;

  // The statistics of the search.
  ASSERT_TRUE(game.ChooseFromMenu("Show statistics"));
  ASSERT_TRUE(game.WaitFor("Number of solutions"));
  EXPECT_TRUE(game.ScreenIs("statistics_3x20"));
  ASSERT_TRUE(game.TypeUntil(Enter, [&] { return !game.Term().ScreenContains("Statistics"); },
                             "the statistics to close"));

  // Both solutions saved side by side, drawn with box characters.
  ASSERT_TRUE(game.ChooseFromMenu("Save solutions"));
  ASSERT_TRUE(game.WaitFor("Save solutions to a file ..."));
  ASSERT_TRUE(game.TypeUntil("sol.txt" + Enter, "was opened for the saving."));
  ASSERT_TRUE(game.TypeUntil("2" + Enter, [&] { return !game.Term().ScreenContains("was opened"); },
                             "the dialog to close"));
  ASSERT_TRUE(game.WaitFor([&] { return fs::exists(game.Dir() / "sol.txt"); }, "the file"));
  const std::string saved = ReadFileBytes(game.Dir() / "sol.txt");
  const std::string expected = ReadFileBytes(E2eData() / "solutions_3x20_two_per_row.txt");
  EXPECT_EQ(AsUtf8Lines(saved), expected);
  // Byte for byte: code page 437 with CR LF line ends.
  std::string expectedBytes;
  for (size_t at = 0; at < expected.size();) {
    size_t end = expected.find('\n', at);
    for (const std::string& cell : [&] {
           std::vector<std::string> cells;
           const std::string line = expected.substr(at, end - at);
           for (size_t i = 0; i < line.size();) {
             const auto lead = static_cast<unsigned char>(line[i]);
             const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
             cells.push_back(line.substr(i, n));
             i += n;
           }
           return cells;
         }()) {
      for (int b = 0; b < 256; ++b) {
        std::string glyph;
        AppendUtf8(glyph, Cp437ToUnicode[b]);
        if (b >= 32 && glyph == cell) {
          expectedBytes += static_cast<char>(b);
          break;
        }
      }
    }
    expectedBytes += "\r\n";
    at = end + 1;
  }
  EXPECT_EQ(saved, expectedBytes);
  EXPECT_EQ(fs::file_size(game.Dir() / "sol.txt"), expectedBytes.size());

  game.Type("\x03");
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing
