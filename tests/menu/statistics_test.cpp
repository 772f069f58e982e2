/*
 * Tests the statistics dialog and the command shell against the scripted console. ShownLines opens
 * the dialog without scripted keys, so it stops while waiting and leaves the dialog on screen to
 * read. Parameterized cases set the search clock readings, attempts and per-level placements, then
 * check each formatted line: totals, time, per-solution time, and rates that handle a search
 * running past midnight, zero elapsed time and numbers too wide for the column. Other tests check
 * the frame, the colours, the extra line about a library board's symmetries, and that closing the
 * dialog or running the shell leaves the game screen unchanged.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "menu/menu.h"
#include "menu/solve.h"
#include "model/board_file.h"
#include "model/games.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::TestProgram;

// The seven value lines as the dialog shows them (rows 16..22 from column
// 30), with the open dialog left on the screen.
std::vector<std::string> ShownLines(TestProgram& t) {
  // With no keys scripted, waiting for a key throws ScriptEnded, and the dialog stays drawn.
  EXPECT_THROW(StatisticsScreen(*t.g), ScriptEnded);
  std::vector<std::string> lines;
  // Rows 15 through 22 give eight lines, the heading at index 0 and the values at 1..7, each read
  // from column 30 and 46 characters wide.
  for (int row = 15; row <= 22; ++row) {
    std::string text = t.screen.RowText(row).substr(29, 46);
    // Trailing blanks are trimmed. On an all-blank row, find_last_not_of returns npos, and npos +
    // 1 wraps to 0, so the line becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    lines.push_back(text);
  }
  return lines;
}

// A search's counters and clock readings, and the lines the screen then
// shows (by their index in ShownLines).
struct StatisticsCase {
  const char* name;
  // Start and end are clock readings in seconds, and end may be smaller than start.
  float start = 0, end = 0;
  int32_t attempts = 0;
  std::vector<std::pair<int, int32_t>> placements{};  // level, pieces put there
  // Each entry pairs an index into ShownLines with the exact text expected there.
  std::vector<std::pair<size_t, std::string>> shown{};
};

class StatisticsLines : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsLines, ShowTheCountersOfTheLastSearch) {
  const StatisticsCase& c = GetParam();
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.search.SearchStartTime = c.start;
  g.search.SearchEndTime = c.end;
  g.search.AttemptCount = c.attempts;
  // Levels that are not listed stay zero, as a fresh program leaves them.
  for (const auto& [level, count] : c.placements) g.search.PlacementsAtLevel[level] = count;
  const auto lines = ShownLines(t);
  for (const auto& [index, text] : c.shown) EXPECT_EQ(lines.at(index), text) << "line " << index;
}

// Worked example for the known search: the time is 100.5 − 100 = 0.50, there are 4 solutions
// (level 12), and 0.50 / 4 = 0.125 sec per solution. Pieces put are 30000 + 4 = 30004, with level
// 13 left out. The rates are 10000 / 0.5 = 20000 and 30004 / 0.5 = 60008. Past midnight, 1 + 86400
// − 86399 = 2 sec, giving 200 / 2 = 100. Zero elapsed time divides by one, and 4000000000 pieces
// exceed int32 yet print in full. An end of 1/1024 sec gives 2000000000 × 1024 = 2048000000000,
// which widens the line.
INSTANTIATE_TEST_SUITE_P(
    Searches, StatisticsLines,
    ::testing::Values(StatisticsCase{.name = "BeforeAnySearchEverythingIsZero",
                                     .shown = {{0, "  Statistics"},
                                               {1, "  Number of solutions             0"},
                                               {2, "  Time used                    0.00 sec"},
                                               {3, "  Time/solution               0.000 sec"},
                                               {4, "  Attempts to solve               0"},
                                               {5, "  Pieces put                      0"},
                                               {6, "  Attempts/sec                    0"},
                                               {7, "  Pieces/sec                      0"}}},
                      // Level 12 holds the solutions; level 13 lies beyond the piece count
                      // and is not counted.
                      StatisticsCase{.name = "TheRatesOfAKnownSearch",
                                     .start = 100.0f,
                                     .end = 100.5f,
                                     .attempts = 10000,
                                     .placements = {{3, 30000}, {12, 4}, {13, 99}},
                                     .shown = {{0, "  Statistics"},
                                               {1, "  Number of solutions             4"},
                                               {2, "  Time used                    0.50 sec"},
                                               {3, "  Time/solution               0.125 sec"},
                                               {4, "  Attempts to solve           10000"},
                                               {5, "  Pieces put                  30004"},
                                               {6, "  Attempts/sec                20000"},
                                               {7, "  Pieces/sec                  60008"}}},
                      StatisticsCase{.name = "ASearchAcrossMidnightShowsItsRealTime",
                                     .start = 86399.0f,
                                     .end = 1.0f,
                                     .attempts = 200,
                                     .shown = {{2, "  Time used                    2.00 sec"},
                                               {6, "  Attempts/sec                  100"}}},
                      StatisticsCase{.name = "NoTimeCountsAsOneSecondForTheRates",
                                     .start = 10.0f,
                                     .end = 10.0f,
                                     .attempts = 2000000000,
                                     .placements = {{1, 2000000000}, {2, 2000000000}},
                                     .shown = {{2, "  Time used                    0.00 sec"},
                                               {5, "  Pieces put             4000000000"},
                                               {6, "  Attempts/sec           2000000000"}}},
                      StatisticsCase{.name = "ALongRateWidensItsLine",
                                     .start = 0.0f,
                                     .end = 0.0009765625f,
                                     .attempts = 2000000000,
                                     .shown = {{6, "  Attempts/sec          2048000000000"}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(StatisticsScreen, ShowsItsFrameHeadingAndLinesInTheirColours) {
  TestProgram t;
  t.StartAs(2);
  ShownLines(t);
  // The frame's top-left and bottom-right corners are at (14, 27) and (23, 76). The heading (row
  // 15) and the value lines (row 16) are drawn in different colours.
  EXPECT_EQ(t.screen.At(14, 27).ch, 218);
  EXPECT_EQ(t.screen.At(23, 76).ch, 217);
  EXPECT_EQ(t.screen.At(14, 27).fore, 13);
  EXPECT_EQ(t.screen.At(15, 32).fore, 15);
  EXPECT_EQ(t.screen.At(16, 32).fore, 7);
}

// A library board's search lists each solution once up to the board's
// symmetries; the statistics count them so and say how many there are.
TEST(StatisticsScreen, ALibraryBoardCountsItsSymmetries) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  // The board is a 3-by-5 rectangle for the N, P and U, which is 15 cells covered by three pieces.
  const auto parsed = ParseBoardFile("pieces: NPU\n.....\n.....\n.....\n");
  ASSERT_TRUE(std::holds_alternative<BoardPicture>(parsed));
  ASSERT_EQ(SetupGame(g, std::get<BoardPicture>(parsed)), std::nullopt);
  g.board.NextLevel = FirstFreeLevel(g.board);
  g.board.LevelCell.fill(static_cast<int16_t>(g.board.BoardWidth + 1));
  g.search.ShowLevel = 0;
  Solve(g);
  ASSERT_EQ(g.board.PieceCount, 3);
  ASSERT_EQ(g.search.PlacementsAtLevel[3], 4);  // the solution and its three images

  EXPECT_THROW(StatisticsScreen(g), ScriptEnded);
  // Four placements at the last level make one distinct solution. The extra symmetries line on row
  // 23 pushes the frame's bottom corner down to row 24.
  EXPECT_EQ(t.screen.RowText(16).substr(29, 35), "  Number of solutions             1");
  EXPECT_EQ(t.screen.RowText(23).substr(29, 35), "  Board symmetries                4");
  EXPECT_EQ(t.screen.At(24, 76).ch, 217);
}

TEST(StatisticsScreen, EnterClosesItAndTheScreenComesBack) {
  TestProgram t;
  t.StartAs(2);
  const auto before = t.con.Dump();
  // Moving the highlight before Enter still closes the dialog, and every cell is redrawn as it was
  // before.
  t.con.Script("Down Home Enter");
  StatisticsScreen(*t.g);
  EXPECT_EQ(t.con.Dump(), before);
}

TEST(CommandShell, RunsTheShellAndBringsTheGameScreenBack) {
  TestProgram t;
  t.StartAs(2);
  const auto before = t.con.Dump();
  const auto fore = t.con.ForeMap();
  const auto back = t.con.BackMap();
  // Besides the text, the foreground and background colour maps must come back, and the current
  // colours are left at 15 on 0.
  CommandShell(t.g->con);
  EXPECT_EQ(t.con.ShellRuns(), 1);
  EXPECT_EQ(t.con.Dump(), before);
  EXPECT_EQ(t.con.ForeMap(), fore);
  EXPECT_EQ(t.con.BackMap(), back);
  EXPECT_EQ(t.screen.Fore(), 15);
  EXPECT_EQ(t.screen.Back(), 0);
}

// When no shell can start, a box says why over the game screen and waits
// for a key; then the game screen is back as it was.
TEST(CommandShell, AShellThatCannotStartSaysWhyAndWaitsForAKey) {
  TestProgram t;
  t.StartAs(2);
  const auto before = t.con.Dump();
  const std::string why = "/bin/nosh: No such file or directory";
  // FailShell makes the shell fail to start with this reason. The scripted x closes the box that
  // reports it.
  t.con.FailShell(why);
  t.con.Script("x");
  CommandShell(t.g->con);
  EXPECT_TRUE(t.con.Showed("Cannot start the shell: " + why));
  EXPECT_EQ(t.con.PendingKeys(), 0u);
  EXPECT_EQ(t.con.ShellRuns(), 0);
  EXPECT_EQ(t.con.Dump(), before);
  // While it waits, the box shows the reason.
  EXPECT_THROW(CommandShell(t.g->con), ScriptEnded);
  EXPECT_NE(t.con.RowUtf8(15).find("Cannot start the shell: " + why), std::string::npos)
      << t.con.RowUtf8(15);
}

}  // namespace
}  // namespace lumora
