// Puzzles played to the end in the real game: a generated puzzle of a fixed
// seed and the puzzle of a day, their pieces laid by keys; the solved box
// with its time and (for the day's puzzle) the line to share; and the
// progress kept in the data folder, found again after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/command_run.h"
#include "e2e/game_session.h"
#include "e2e/play_helpers.h"
#include "support/scratch_folder.h"

namespace lumora::testing {
namespace {

// The 6x10 board's cells on the screen: its wall frame from row 5,
// column 44.
constexpr int BoardTop = 5;
constexpr int BoardLeft = 44;
constexpr int Rows = 6;
constexpr int Cols = 10;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line of a command's output.
std::string FirstLine(const std::vector<std::string>& args) {
  BoardCommand run(args);
  run.Finish();
  EXPECT_EQ(run.ExitCode(), 0) << run.err;
  return Lines(run.out).empty() ? "" : Lines(run.out).front();
}

// The one solution of a code as rows of letters, from --solve --print.
std::vector<std::string> SolutionOf(const std::string& code) {
  BoardCommand run({"--solve", code, "--print"});
  run.Finish();
  EXPECT_EQ(run.ExitCode(), 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "Solution 1" && i + Rows < lines.size()) {
      return {lines.begin() + static_cast<long>(i) + 1,
              lines.begin() + static_cast<long>(i) + 1 + Rows};
    }
  }
  ADD_FAILURE() << "no solution printed for " << code << ":\n" << run.out;
  return {};
}

using Cells = std::set<std::pair<int, int>>;

// The cells (board row, column, 1-based) that show `letter` in the letters view.
Cells CellsShowing(GameSession& game, char letter) {
  Cells cells;
  for (int r = 1; r <= Rows; ++r) {
    for (int c = 1; c <= Cols; ++c) {
      const At at = BoardCell(BoardTop, BoardLeft, r, c);
      if (game.Glyph(at.row, at.col) == std::string(1, letter)) cells.insert({r, c});
    }
  }
  return cells;
}

// Lays every piece of the solution that the board does not show yet, in the
// order of their first cells: End puts the cursor on the first empty cell,
// which is the next piece's first cell, and its letter is pressed until it
// lies on its cells. The last one fills the board.
void LayTheMissingPieces(GameSession& game, const std::vector<std::string>& solution) {
  ASSERT_EQ(solution.size(), static_cast<size_t>(Rows));
  const auto anyLetterShown = [&] {
    for (const char letter : std::string_view("FILNPTUVWXYZ")) {
      if (!CellsShowing(game, letter).empty()) return true;
    }
    return false;
  };
  ASSERT_TRUE(game.TypeUntil(keys::F2, anyLetterShown, "the letters view"));
  std::vector<std::pair<char, Cells>> missing;
  for (int r = 1; r <= Rows; ++r) {
    for (int c = 1; c <= Cols; ++c) {
      const char letter = solution[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
      bool listed = false;
      for (auto& [l, cells] : missing) {
        if (l == letter) {
          cells.insert({r, c});
          listed = true;
        }
      }
      if (!listed) missing.push_back({letter, {{r, c}}});
    }
  }
  std::erase_if(missing,
                [&](const auto& piece) { return CellsShowing(game, piece.first) == piece.second; });
  ASSERT_FALSE(missing.empty());
  for (const auto& piece : missing) {
    // Named apart, not bound: a lambda below captures the letter.
    const char letter = piece.first;
    const Cells& cells = piece.second;
    SCOPED_TRACE(std::string("the ") + letter);
    const At first = BoardCell(BoardTop, BoardLeft, cells.begin()->first, cells.begin()->second);
    ASSERT_TRUE(game.TypeUntil(
        keys::End,
        [&] {
          return game.Term().CursorRow() == first.row && game.Term().CursorCol() == first.col;
        },
        "the cursor on the first empty cell, row " + std::to_string(first.row) + " column " +
            std::to_string(first.col)))
        << "the cursor is on row " << game.Term().CursorRow() << " column "
        << game.Term().CursorCol();
    const std::string key(1, static_cast<char>(letter - 'A' + 'a'));
    for (int press = 0; CellsShowing(game, letter) != cells; ++press) {
      ASSERT_LT(press, 16) << "the piece never lay on its cells";
      const Cells before = CellsShowing(game, letter);
      ASSERT_TRUE(game.TypeUntil(
          key,
          [&] {
            return CellsShowing(game, letter) != before || game.Term().ScreenContains("Solved!");
          },
          "the piece to move"));
      if (game.Term().ScreenContains("Solved!")) break;
    }
  }
}

// Starts the game on args, with its progress in dataHome, past the help.
::testing::AssertionResult StartOn(GameSession& game, const std::vector<std::string>& args) {
  game.Start(args);
  auto help = game.WaitFor("Exit help: Esc,");
  if (!help) return help;
  return game.TypeUntil(keys::Esc, "Lumora pentomino puzzles");
}

std::vector<std::string> WithData(const ScratchFolder& data) {
  return {"XDG_DATA_HOME=" + data.path().string()};
}

TEST(PuzzlePlayE2eTest, AGeneratedPuzzleIsSolvedByHandAndKeptAcrossARestart) {
  const std::string code = FirstLine({"--generate", "6x10", "--level", "easy", "--seed", "1"});
  const std::vector<std::string> solution = SolutionOf(code);
  ScratchFolder data{"lumora-data"};
  {
    GameSession game(WithData(data));
    ASSERT_TRUE(StartOn(game, {"--puzzle", code}));
    ASSERT_TRUE(game.WaitFor("Time 0:0"));
    LayTheMissingPieces(game, solution);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.WaitFor("Solved! Puzzle " + code));
    EXPECT_TRUE(game.Term().ScreenContains("Solved for the first time"))
        << game.Term().ScreenText();
    EXPECT_TRUE(game.Term().ScreenContains("N: a new easy puzzle")) << game.Term().ScreenText();
    ASSERT_TRUE(game.TypeUntil(
        keys::Esc, [&] { return !game.Term().ScreenContains("Solved!"); }, "the box to close"));
    game.Type(keys::CtrlC);
    EXPECT_TRUE(game.ExitWithYes());
  }
  const std::string kept = ReadFileBytes(data.path() / "lumora" / "progress");
  EXPECT_NE(kept.find("code " + code + " "), std::string::npos) << kept;

  // After a restart the same puzzle solved again is compared with the kept
  // solve.
  GameSession again(WithData(data));
  ASSERT_TRUE(StartOn(again, {"--puzzle", code}));
  LayTheMissingPieces(again, solution);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(again.WaitFor("Solved! Puzzle " + code));
  EXPECT_FALSE(again.Term().ScreenContains("first time")) << again.Term().ScreenText();
  EXPECT_TRUE(again.Term().ScreenContains("Best 0:") || again.Term().ScreenContains("A new best!"))
      << again.Term().ScreenText();
  again.Type(keys::Esc);
  again.Type(keys::CtrlC);
  EXPECT_TRUE(again.ExitWithYes());
}

TEST(PuzzlePlayE2eTest, ThePuzzleOfTheDaySolvedShowsTheLineToShareAndIsKept) {
  const std::string code = FirstLine({"--daily", "--print", "--date", "2026-12-17"});
  const std::vector<std::string> solution = SolutionOf(code);
  ScratchFolder data{"lumora-data"};
  GameSession game(WithData(data));
  ASSERT_TRUE(StartOn(game, {"--daily", "--date", "2026-12-17"}));
  ASSERT_TRUE(game.WaitFor("Code " + code));
  LayTheMissingPieces(game, solution);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.WaitFor("Solved! The puzzle of the day 2026-12-17"));
  // The line to share says the day, the level, the time and the hints, and
  // nothing of where the pieces go. It is read once it is whole: a frame
  // may reach the terminal in parts.
  const auto shareLine = [&] {
    for (int row = 1; row <= 25; ++row) {
      const std::string text = game.Term().RowText(row);
      const size_t at = text.find("Lumora puzzle of the day 2026-12-17 ");
      if (at == std::string::npos) continue;
      // The line ends at the box's frame.
      std::string line = text.substr(at, text.find("\u2502", at) - at);
      while (line.ends_with(' ')) line.pop_back();
      return line;
    }
    return std::string();
  };
  ASSERT_TRUE(game.WaitFor(
      [&] { return shareLine().ends_with(" hints") || shareLine().ends_with(" hint"); },
      "the whole line to share"));
  const std::string share = shareLine();
  const std::string screen = game.Term().ScreenText();
  EXPECT_NE(share.find(" solved in 0:"), std::string::npos) << screen;
  EXPECT_NE(share.find(", 0 hints"), std::string::npos) << screen;
  EXPECT_EQ(share.find(code), std::string::npos) << screen;
  game.Type(keys::Esc);
  game.Type(keys::CtrlC);
  EXPECT_TRUE(game.ExitWithYes());

  const std::string kept = ReadFileBytes(data.path() / "lumora" / "progress");
  EXPECT_NE(kept.find("day 2026-12-17"), std::string::npos) << kept;
  EXPECT_NE(kept.find("code " + code + " "), std::string::npos) << kept;
}

// From the board the menu's "New puzzles" makes a puzzle of a level or the
// puzzle of the day, four keys each: Enter, N, Enter and a digit.
TEST(PuzzlePlayE2eTest, NewPuzzlesAreFourKeysFromTheBoard) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("New puzzles"));
  ASSERT_TRUE(game.WaitFor("2 New medium puzzle"));
  ASSERT_TRUE(game.TypeUntil("2", "Time 0:0"));
  EXPECT_NE(game.Term().RowText(1).find("1:6x10:"), std::string::npos) << game.Term().RowText(1);
  ASSERT_TRUE(game.ChooseFromMenu("New puzzles"));
  ASSERT_TRUE(game.WaitFor("0 Puzzle of the day"));
  ASSERT_TRUE(game.TypeUntil("0", "Puzzle of the day 20"));
  EXPECT_TRUE(game.WaitFor("Code 1:"));
  game.Type(keys::CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing
