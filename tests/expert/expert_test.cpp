#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expert/expert.h"
#include "expert/honor.h"
#include "model/games.h"
#include "support/forwarding_console.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::TestProgram;

// A scripted player for the Expert game: each board is "completed" with the
// given seconds left (or left through the exit question with -1, or run out
// of time with 0), and the boards it was given are noted. With finishLate
// every board is completed with no time left before the panel noticed.
struct ScriptedPlayer {
  std::vector<int> secondsLeft;  // per board
  std::vector<int> boards;
  std::vector<int> timeAtStart;
  size_t next = 0;
  bool finishLate = false;

  // The Expert game's hooks: no clock, and each board played by this player.
  ExpertHooks Hooks() {
    return {.startClock = nullptr, .playBoard = [this](Program& g, int, int) { PlayBoard(g); }};
  }

  void PlayBoard(Program& g) {
    boards.push_back(static_cast<int>(g.board.GameId));
    timeAtStart.push_back(g.expert.TimeLeft.load());
    if (finishLate) {
      g.expert.TimeLeft.store(0);
      g.board.NextLevel = static_cast<int16_t>(g.board.PieceCount + 1);
      return;
    }
    const int seconds = next < secondsLeft.size() ? secondsLeft[next++] : -1;
    if (seconds < 0) {
      // The player leaves: Enter, and "y" to the question.
      g.expert.ExpertState = Expert::NoGame;
      g.expert.TimeLeft.store(0);
      return;
    }
    g.expert.TimeLeft.store(static_cast<int16_t>(seconds));
    if (seconds == 0) {
      g.expert.ExpertState = Expert::TimeUp;  // the panel saw the time run out
      return;
    }
    g.board.NextLevel = static_cast<int16_t>(g.board.PieceCount + 1);
  }
};

struct ExpertGame : ::testing::Test {
  ScriptedPlayer p;
  TestProgram t;
  ExpertGame() { t.StartAs(2); }
};

// Random numbers that make the boards go 1, 7, 8, 7, 8, ...: no cross-board
// bonus gets in the way of the refunds.
const std::vector<double> SevensAndEights = {0.1, 0.78};

TEST_F(ExpertGame, TheFirstBoardPaysItsSecondsAndBanksTheTimeUsed) {
  t.con.SetRandomValues(SevensAndEights);
  p.secondsLeft = {1700, 1000, -1};
  // Keys: the cheer box of the second board.
  t.con.Script("Space");
  PlayExpertGame(*t.g, p.Hooks());
  ASSERT_GE(p.boards.size(), 3u);
  EXPECT_EQ(p.boards[0], 1);
  // 1700 for the first board, 10 x 1000 for the second.
  EXPECT_FLOAT_EQ(t.g->progress.Points, 1700 + 10000);
  // The second board gave back 600 seconds (twice the 300 banked).
  EXPECT_EQ(p.timeAtStart[2], 1000 + 600);
  EXPECT_EQ(t.g->expert.ExpertState, Expert::NoGame);
}

TEST_F(ExpertGame, ABankOf1000IsPaidBackAs400400And200) {
  t.con.SetRandomValues(SevensAndEights);
  p.secondsLeft = {1000, 900, 800, 700, 600, -1};
  t.con.Script("Space Space Space");  // a cheer box for each slice above 1
  PlayExpertGame(*t.g, p.Hooks());
  EXPECT_EQ(p.boards, (std::vector<int>{1, 7, 8, 7, 8, 7}));
  ASSERT_EQ(p.timeAtStart.size(), 6u);
  std::vector<int> refunds;
  for (size_t i = 2; i < p.timeAtStart.size(); ++i) {
    refunds.push_back(p.timeAtStart[i] - p.secondsLeft[i - 1]);
  }
  EXPECT_EQ(refunds, (std::vector<int>{800, 800, 400, 0}));
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

TEST_F(ExpertGame, BoardsStartWithTheCornerlessSquareThenSevenOrTenAndNeverRepeat) {
  p.secondsLeft = std::vector<int>(40, 1990);
  t.con.Script("Space");
  for (int i = 0; i < 200; ++i) t.con.AddKey(" ");
  PlayExpertGame(*t.g, p.Hooks());
  ASSERT_GE(p.boards.size(), 30u);
  EXPECT_EQ(p.boards[0], 1);
  EXPECT_TRUE(p.boards[1] == 7 || p.boards[1] == 10);
  for (size_t i = 2; i < p.boards.size(); ++i) {
    EXPECT_NE(p.boards[i], p.boards[i - 1]);
    EXPECT_GE(p.boards[i], 7);
    EXPECT_LE(p.boards[i], 10);
  }
}

TEST_F(ExpertGame, ASliceOfOneSecondComesBackWithoutTheCheerBox) {
  t.con.SetRandomValues(SevensAndEights);
  p.secondsLeft = {1999, 1500, -1};
  PlayExpertGame(*t.g, p.Hooks());  // no key scripted: a cheer box would end the script
  ASSERT_GE(p.timeAtStart.size(), 3u);
  EXPECT_EQ(p.timeAtStart[2], 1500 + 2);
}

TEST_F(ExpertGame, ABoardFinishedAfterTheTimeRanOutIsNotPaid) {
  // Completed with 0 seconds on the clock before the panel noticed: the
  // time-up path, "Game ower", the table; nothing paid.
  p.finishLate = true;
  t.con.Script("x Space Esc Esc");
  PlayExpertGame(*t.g, p.Hooks());
  EXPECT_FLOAT_EQ(t.g->progress.Points, 0);
  EXPECT_EQ(t.g->expert.ExpertState, Expert::NoGame);
  EXPECT_TRUE(t.con.Showed("Game ower"));
}

// The scripted console with the Expert clock ticking once, at the first
// beep: after the first board is done, between the points it pays and the
// bonus mark it sets.
class TickAtFirstBeep final : public testing::ForwardingConsole {
 public:
  explicit TickAtFirstBeep(ScriptedConsole& inner)
      : ForwardingConsole(inner.screen()), inner_(inner) {}
  Program* program = nullptr;
  void Beep() override {
    if (!ticked_ && program != nullptr) {
      program->expert.TimeLeft.fetch_sub(1);
      ticked_ = true;
    }
    inner_.Beep();
  }

 protected:
  ScriptedConsole& Inner() override { return inner_; }

 private:
  ScriptedConsole& inner_;
  bool ticked_ = false;
};

TEST_F(ExpertGame, TheFirstBoardsTimeIsOneReadingThoughTheClockTicks) {
  TickAtFirstBeep ticking(t.con);
  t.g = std::make_unique<Program>(ticking);
  ticking.program = t.g.get();
  t.StartAs(2);
  // Boards 1, 10, 8. The first board leaves 1700 seconds: 1700 points, 300
  // banked, and the bonus mark at 1700 (not 1699 after the tick). The 10
  // ends at 1049 and gets 600 back: 1649 is more than 50 under the mark,
  // which pays the cross-board bonus of 500.
  t.con.SetRandomValues({0.78, 0.1});
  p.secondsLeft = {1700, 1049, -1};
  t.con.Script("Space Space");  // the cheer boxes of the refund and the bonus
  PlayExpertGame(*t.g, p.Hooks());
  EXPECT_EQ(p.boards, (std::vector<int>{1, 10, 8}));
  EXPECT_FLOAT_EQ(t.g->progress.Points, 1700 + 10490);
  ASSERT_EQ(p.timeAtStart.size(), 3u);
  EXPECT_EQ(p.timeAtStart[2], 1649 + 500);
  EXPECT_EQ(t.con.PendingKeys(), 0u);
  t.g.reset();
}

TEST(ExpertEnd, EnterAndAnyAnswerButYesGoesOn) {
  for (const char* answer : {"n", "Enter", "Esc", "Up"}) {
    TestProgram t;
    t.StartAs(1);
    t.g->expert.ExpertState = Expert::Running;
    t.con.Script(answer);
    EXPECT_TRUE(ExpertEndDialog(*t.g)) << answer;
    EXPECT_EQ(t.g->expert.ExpertState, Expert::Running);
  }
}

TEST(ExpertEnd, YesEndsTheGameIntoTheTableOfHonor) {
  for (const char* answer : {"y", "Y"}) {
    TestProgram t;
    t.StartAs(1);
    t.g->expert.ExpertState = Expert::Running;
    t.g->expert.TimeLeft.store(1234);
    t.g->progress.Points = 0;
    // y, then the table: Enter to leave the list, Esc to leave the name.
    t.con.Script(answer);
    t.con.Script("Enter Esc");
    EXPECT_FALSE(ExpertEndDialog(*t.g)) << answer;
    EXPECT_EQ(t.g->expert.ExpertState, Expert::NoGame) << answer;
    EXPECT_EQ(t.g->expert.TimeLeft.load(), 0);
    EXPECT_EQ(t.g->expert.HonorLines[0], " Table of Honor ");
  }
}

TEST(ExpertEnd, TimeUpBeepsWaitsForAKeyShowsGameOwerThenTheTable) {
  TestProgram t;
  t.StartAs(1);
  t.g->expert.ExpertState = Expert::TimeUp;
  t.g->progress.Points = 5;
  t.con.Script("x");  // the key after the beep
  // Stop inside the "Game ower" box to look at it.
  EXPECT_THROW(ExpertEndDialog(*t.g), ScriptEnded);
  EXPECT_EQ(t.con.Beeps().size(), 1u);
  EXPECT_EQ(t.screen.RowText(9).substr(39, 9), "Game ower");
}

TEST(ClockPanel, ShowsTimeAndPointsAtMostOnceASecondAndKeepsTheCursor) {
  TestProgram t;
  t.StartAs(1);
  Program& g = *t.g;
  DrawClockPanel(g.scr, g.expert, g.places);
  EXPECT_EQ(t.screen.RowText(6).substr(9, 9), "Time left");
  EXPECT_EQ(t.screen.RowText(9).substr(9, 9), "   Points");
  g.expert.TimeLeft.store(1999);
  g.progress.Points = 1700;
  g.scr.Locate(7, 50);
  ShowClock(g);
  EXPECT_EQ(t.screen.RowText(7).substr(12, 6), "  1999");
  EXPECT_EQ(t.screen.RowText(10).substr(8, 10), "      1700");
  EXPECT_EQ(t.screen.At(7, 17).fore, 11);
  EXPECT_EQ(t.screen.At(10, 17).fore, 15);
  EXPECT_EQ(g.scr.CursorRow(), 7);
  EXPECT_EQ(g.scr.CursorCol(), 50);
  g.expert.TimeLeft.store(1500);
  t.con.Advance(0.5);
  ShowClock(g);  // within the second: unchanged
  EXPECT_EQ(t.screen.RowText(7).substr(12, 6), "  1999");
  t.con.Advance(0.6);
  ShowClock(g);
  EXPECT_EQ(t.screen.RowText(7).substr(12, 6), "  1500");
}

TEST_F(ExpertGame, Cross5xPaysA500SecondBonusWhenTheClockRanLow) {
  // Boards 1, 10 (Cross5x), then whatever: 10 is a bonus board.
  t.con.SetRandomValues({0.9, 0.5, 0.5, 0.78});
  p.secondsLeft = {1990, 1500, -1};
  t.con.Script("Space Space");  // the refund's and the bonus's cheer boxes
  PlayExpertGame(*t.g, p.Hooks());
  ASSERT_EQ(p.boards.size(), 3u);
  EXPECT_EQ(p.boards[1], 10);
  EXPECT_EQ(p.timeAtStart[2], 1500 + 20 + 500);
}

TEST(ClockPanel, TimeRunningOutEndsTheGame) {
  TestProgram t;
  t.StartAs(1);
  Program& g = *t.g;
  DrawClockPanel(g.scr, g.expert, g.places);
  g.expert.ExpertState = Expert::Running;
  g.expert.TimeLeft.store(0);
  t.con.Script("x Space Enter Esc");
  ShowClock(g);
  EXPECT_EQ(g.expert.ExpertState, Expert::TimeUp);
  EXPECT_EQ(t.screen.RowText(7).substr(12, 6), "     0");
}

TEST(ExpertClockThread, CountsDownOnItsOwnStopsWhenToldAndStartsAgain) {
  TestProgram t;
  Program& g = *t.g;
  // A clock that missed its stop would run on to -1 before StopClock's
  // wait for it ended, half a minute later.
  g.expert.TimeLeft.store(30);
  // The second round shows that a stopped clock can run again, as the next
  // Expert game starts it.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const int16_t start = g.expert.TimeLeft.load();
    g.expert.ClockThread =
        std::thread(ExpertClock, std::ref(g.expert.TimeLeft), std::ref(g.expert.ClockSync));
    // The clock counts in real seconds: wait for one tick, with a deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (g.expert.TimeLeft.load() == start && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(g.expert.TimeLeft.load(), start);
    g.expert.StopClock();
    EXPECT_GT(g.expert.TimeLeft.load(), 0);
  }
}

}  // namespace
}  // namespace lumora
