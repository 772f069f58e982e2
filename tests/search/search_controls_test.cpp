#include <gtest/gtest.h>

#include <string>

#include "menu/solve.h"
#include "model/placement.h"
#include "search/search.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

// A 6x10 game at 10:00 on the virtual clock, with no time for key polls.
struct ControlsTest : ::testing::Test {
  ControlsTest() {
    t.StartAs(2);
    t.con.SetPollCost(0);
    t.con.SetClock(36000);
  }
  Program& g() { return *t.g; }
  // The elapsed-time field above the search board.
  std::string ElapsedField() {
    const int row = g().places.SearchRow - g().places.LabelGap;
    return t.Area(row, g().places.SearchCol - 1, row, g().places.SearchCol + 6)[0];
  }
  // Whether the search board shows the X that lies on board cell 15 (row 1,
  // column 3).
  bool SearchBoardShowsX() {
    const Screen::Cell& cell = t.screen.At(g().places.SearchRow + 1, g().places.SearchCol + 6);
    return cell.ch == 219 && cell.fore == g().board.Palette[2];
  }
  TestProgram t;
};

TEST_F(ControlsTest, FirstCallPrintsTheTimeAndDrawsTheSearchBoard) {
  g().search.SearchStartTime = 36000 - 12.75f;
  g().search.LastRefreshTime = 0;
  SearchControls(g());
  EXPECT_EQ(ElapsedField(), " 12     ");
  EXPECT_EQ(t.screen.At(g().places.SearchRow, g().places.SearchCol).ch, 219);
  EXPECT_EQ(g().search.LastRefreshTime, 36000.0f);
}

struct PaceStep {
  double at;  // seconds after the last redraw
  const char* elapsed;
  bool redrawn;
};

// After a redraw the time is printed again from one second on, and the
// board is redrawn after five seconds.
TEST_F(ControlsTest, PrintsTheTimeAfterOneSecondAndRedrawsAfterFive) {
  g().search.SearchStartTime = 36000 - 100;
  g().search.LastRefreshTime = 36000;
  PlacePiece(g().board, 2, 1, 15);  // the X, not yet on the search board
  const PaceStep steps[] = {
      {0.5, "        ", false},
      {1.0, " 101    ", false},
      {4.9, " 104    ", false},
      {5.2, " 105    ", true},
  };
  for (const PaceStep& step : steps) {
    const int row = g().places.SearchRow - g().places.LabelGap;
    t.screen.Locate(row, g().places.SearchCol - 1);
    t.screen.Print("        ");
    t.con.SetClock(36000 + step.at);
    SearchControls(g());
    EXPECT_EQ(ElapsedField(), step.elapsed) << step.at;
    EXPECT_EQ(SearchBoardShowsX(), step.redrawn) << step.at;
  }
  EXPECT_EQ(g().search.LastRefreshTime, 36005.2f);
}

TEST_F(ControlsTest, ReprintsTheTimeWhenItsCellsOrColourChanged) {
  g().search.SearchStartTime = 36000 - 7.5f;
  g().search.LastRefreshTime = 36000 - 2;
  t.screen.Color(3);
  SearchControls(g());
  EXPECT_EQ(ElapsedField(), " 7      ");
  const int row = g().places.SearchRow - g().places.LabelGap;
  const int col = g().places.SearchCol - 1;
  // Written over: printed again, though the second is the same.
  t.screen.Locate(row, col);
  t.screen.Print("xxxx");
  t.screen.Locate(1, 1);
  SearchControls(g());
  EXPECT_EQ(ElapsedField(), " 7      ");
  EXPECT_EQ(t.screen.CursorCol(), col + 5);
  // Another colour: printed again in it.
  t.screen.Color(14);
  SearchControls(g());
  EXPECT_EQ(t.screen.At(row, col + 1).fore, 14);
  // Unchanged: the same screen and cursor as a print would leave.
  t.screen.Locate(1, 1);
  SearchControls(g());
  EXPECT_EQ(t.screen.At(row, col + 1).fore, 14);
  EXPECT_EQ(t.screen.CursorRow(), row);
  EXPECT_EQ(t.screen.CursorCol(), col + 5);
}

TEST_F(ControlsTest, TimeRunsOnAcrossMidnight) {
  g().search.SearchStartTime = 86390;
  g().search.LastRefreshTime = 86000;
  t.con.SetClock(15);
  SearchControls(g());
  EXPECT_EQ(ElapsedField(), " 25     ");
  EXPECT_EQ(g().search.LastRefreshTime, 15.0f);  // 415 seconds after the last redraw
}

struct SecondsCase {
  float start;
  float end;
  float seconds;
};

TEST(SearchSeconds, AddsADayWhenTheSearchRanAcrossMidnight) {
  const SecondsCase cases[] = {
      {0, 0, 0}, {36000, 36015.5f, 15.5f}, {86390, 15, 25}, {86399, 0.5f, 1.5f}};
  for (const SecondsCase& c : cases) {
    TestProgram t;
    t.g->search.SearchStartTime = c.start;
    t.g->search.SearchEndTime = c.end;
    EXPECT_NEAR(SearchSeconds(t.g->search), c.seconds, 0.01) << c.start << " " << c.end;
  }
}

struct KeyCase {
  const char* name;
  const char* script;
  int showLevel;
  bool interrupted;
  size_t beeps;
};

class ControlKeys : public ControlsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ControlKeys, ActsOnTheKey) {
  const KeyCase& c = GetParam();
  g().search.ShowLevel = 1;
  g().search.SearchStartTime = 35990;
  g().search.LastRefreshTime = 36000;
  t.con.SetPollCost(0.25);  // the key read itself takes a quarter second
  t.con.Script(c.script);
  SearchControls(g());
  EXPECT_EQ(g().search.ShowLevel, c.showLevel);
  EXPECT_EQ(g().search.Interrupted, c.interrupted);
  EXPECT_EQ(t.con.Beeps().size(), c.beeps);
  // The time spent on the key is no search time.
  EXPECT_FLOAT_EQ(g().search.SearchStartTime, 35990.25f);
  if (c.interrupted) {
    EXPECT_FLOAT_EQ(g().search.SearchEndTime, 36000.25f);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, ControlKeys,
                         ::testing::Values(KeyCase{"Escape", "Esc", 1, true, 1},
                                           KeyCase{"Minus", "-", 10, false, 0},
                                           KeyCase{"PlusOnPentominoes", "+", 0, false, 0},
                                           KeyCase{"Arrow", "Up", 1, false, 0},
                                           KeyCase{"Letter", "a", 1, false, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ControlsTest, NoKeyLeavesTheSearchTime) {
  g().search.SearchStartTime = 35990;
  g().search.LastRefreshTime = 36000;
  t.con.SetPollCost(0.25);
  SearchControls(g());
  EXPECT_FLOAT_EQ(g().search.SearchStartTime, 35990);
  EXPECT_EQ(g().search.ShowLevel, 1);
}

struct FastModeCase {
  const char* name;
  int handSolved;
  int startLevel;
  bool refused;
};

class FastModeRule : public ::testing::TestWithParam<FastModeCase> {};

// "+" on vartel is refused until the board was solved by hand or the search
// started from seven pieces; the time in the refusal box is no search time.
TEST_P(FastModeRule, PlusOnVartel) {
  const FastModeCase& c = GetParam();
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  t.con.SetPollCost(0);
  t.con.SetClock(36000);
  g.progress.HandSolved = static_cast<int16_t>(c.handSolved);
  g.search.SearchStartLevel = static_cast<int16_t>(c.startLevel);
  g.search.ShowLevel = 10;
  g.search.SearchStartTime = 35900;
  g.search.LastRefreshTime = 36000;
  t.con.Script("+ Wait:30 x");
  SearchControls(g);
  if (c.refused) {
    EXPECT_EQ(g.search.ShowLevel, 10);
    EXPECT_TRUE(t.con.Showed("You are not qualified to use a fast search"));
    EXPECT_TRUE(t.con.Showed("You must first solve the game by  yourself"));
    EXPECT_TRUE(t.con.Showed("Press ESC to exit. "));
    EXPECT_EQ(t.con.PendingKeys(), 0u);  // the x closed the box
    EXPECT_FLOAT_EQ(g.search.SearchStartTime, 35930);
    // 100 seconds of search before the key, none in the box.
    g.search.SearchEndTime = ClockNow(g.con);
    EXPECT_NEAR(SearchSeconds(g.search), 100, 0.01);
  } else {
    EXPECT_EQ(g.search.ShowLevel, 0);
    EXPECT_EQ(t.con.PendingKeys(), 1u);
    EXPECT_FLOAT_EQ(g.search.SearchStartTime, 35900);
  }
}

INSTANTIATE_TEST_SUITE_P(Vartel, FastModeRule,
                         ::testing::Values(FastModeCase{"NotSolvedByHand", 0, 2, true},
                                           FastModeCase{"SixPiecesPlaced", 1, 7, true},
                                           FastModeCase{"SevenPiecesPlaced", 0, 8, false},
                                           FastModeCase{"SolvedByHand", 2, 2, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FastModeRule, RefusalBoxRestoresTheScreen) {
  TestProgram v;
  v.StartAs(11);
  Program& g = *v.g;
  g.progress.HandSolved = 0;
  g.search.SearchStartLevel = 2;
  g.search.LastRefreshTime = static_cast<float>(v.con.Clock());
  const auto before = v.con.Dump();
  v.con.Script("+ x");
  SearchControls(g);
  EXPECT_EQ(v.con.Dump(), before);
}

TEST_F(ControlsTest, CtrlCAsksAndGoesOnWhenNotConfirmed) {
  g().search.SearchStartTime = 35900;
  g().search.LastRefreshTime = 36000;
  t.con.Script("CtrlC Wait:20 n");
  SearchControls(g());
  EXPECT_TRUE(t.con.Showed(" Exit?  <Yes/No> ?"));
  EXPECT_FALSE(g().search.Interrupted);
  EXPECT_FLOAT_EQ(g().search.SearchStartTime, 35920);
}

TEST_F(ControlsTest, CtrlCEndsTheProgramWhenConfirmed) {
  g().search.LastRefreshTime = 36000;
  t.con.Script("CtrlC y");
  try {
    SearchControls(g());
    FAIL() << "the program goes on";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
}

}  // namespace
}  // namespace lumora::testing
