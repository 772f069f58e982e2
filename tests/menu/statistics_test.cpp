#include <string>

#include <gtest/gtest.h>

#include "menu/menu.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::TestProgram;

// The seven value lines as the dialog shows them (rows 16..22 from column
// 30), with the open dialog left on the screen.
std::vector<std::string> ShownLines(TestProgram& t) {
  EXPECT_THROW(StatisticsScreen(*t.g), ScriptEnded);
  std::vector<std::string> lines;
  for (int row = 15; row <= 22; ++row) {
    std::string text = t.screen.RowText(row).substr(29, 46);
    text.erase(text.find_last_not_of(' ') + 1);
    lines.push_back(text);
  }
  return lines;
}

TEST(StatisticsScreen, BeforeAnySearchEverythingIsZero) {
  TestProgram t;
  t.StartAs(2);
  EXPECT_EQ(ShownLines(t), (std::vector<std::string>{
                               "  Statistics",
                               "  Number of solutions             0",
                               "  Time used                    0.00 sec",
                               "  Time/solution               0.000 sec",
                               "  Attempts to solve               0",
                               "  Pieces put                      0",
                               "  Attempts/sec                    0",
                               "  Pieces/sec                      0",
                           }));
  EXPECT_EQ(t.screen.At(14, 27).ch, 218);
  EXPECT_EQ(t.screen.At(23, 76).ch, 217);
  EXPECT_EQ(t.screen.At(14, 27).fore, 13);
  EXPECT_EQ(t.screen.At(15, 32).fore, 15);
  EXPECT_EQ(t.screen.At(16, 32).fore, 7);
}

TEST(StatisticsScreen, ShowsTheRatesOfAKnownSearch) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.search.SearchStartTime = 100.0f;
  g.search.SearchEndTime = 100.5f;
  g.search.AttemptCount = 10000;
  g.search.PlacementsAtLevel[3] = 30000;
  g.search.PlacementsAtLevel[12] = 4;  // the solutions
  g.search.PlacementsAtLevel[13] = 99;  // beyond the piece count: not counted
  EXPECT_EQ(ShownLines(t), (std::vector<std::string>{
                               "  Statistics",
                               "  Number of solutions             4",
                               "  Time used                    0.50 sec",
                               "  Time/solution               0.125 sec",
                               "  Attempts to solve           10000",
                               "  Pieces put                  30004",
                               "  Attempts/sec                20000",
                               "  Pieces/sec                  60008",
                           }));
}

TEST(StatisticsScreen, ASearchAcrossMidnightShowsItsRealTime) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.search.SearchStartTime = 86399.0f;
  g.search.SearchEndTime = 1.0f;
  g.search.AttemptCount = 200;
  const auto lines = ShownLines(t);
  EXPECT_EQ(lines[2], "  Time used                    2.00 sec");
  EXPECT_EQ(lines[6], "  Attempts/sec                  100");
}

TEST(StatisticsScreen, NoTimeCountsAsOneSecondForTheRates) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.search.SearchStartTime = 10.0f;
  g.search.SearchEndTime = 10.0f;
  g.search.AttemptCount = 2000000000;
  g.search.PlacementsAtLevel[1] = 2000000000;
  g.search.PlacementsAtLevel[2] = 2000000000;
  const auto lines = ShownLines(t);
  EXPECT_EQ(lines[2], "  Time used                    0.00 sec");
  EXPECT_EQ(lines[5], "  Pieces put             4000000000");
  EXPECT_EQ(lines[6], "  Attempts/sec           2000000000");
}

TEST(StatisticsScreen, ALongRateWidensItsLine) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.search.SearchStartTime = 0.0f;
  g.search.SearchEndTime = 0.0009765625f;
  g.search.AttemptCount = 2000000000;
  const auto lines = ShownLines(t);
  EXPECT_EQ(lines[6], "  Attempts/sec          2048000000000");
}

TEST(StatisticsScreen, EnterClosesItAndTheScreenComesBack) {
  TestProgram t;
  t.StartAs(2);
  const auto before = t.con.Dump();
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
  CommandShell(*t.g);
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
  t.con.FailShell(why);
  t.con.Script("x");
  CommandShell(*t.g);
  EXPECT_TRUE(t.con.Showed("Cannot start the shell: " + why));
  EXPECT_EQ(t.con.PendingKeys(), 0u);
  EXPECT_EQ(t.con.ShellRuns(), 0);
  EXPECT_EQ(t.con.Dump(), before);
  // While it waits, the box shows the reason.
  EXPECT_THROW(CommandShell(*t.g), ScriptEnded);
  EXPECT_NE(t.con.RowUtf8(15).find("Cannot start the shell: " + why), std::string::npos)
      << t.con.RowUtf8(15);
}

}  // namespace
}  // namespace lumora
