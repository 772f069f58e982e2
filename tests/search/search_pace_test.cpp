// The slow mode chosen with "-" keeps a pace a person can follow: about 20
// steps a second on the virtual clock, each step drawn on the search board
// before the pause; "+" and Esc end it at once, and the search finds the
// same solutions with the same counters as without it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "menu/solve.h"
#include "model/games.h"
#include "search/search.h"
#include "support/forwarding_console.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

// The scripted console, noting the virtual time of every pause and what
// the search board showed then.
class PaceWatcher final : public ForwardingConsole {
 public:
  explicit PaceWatcher(ScriptedConsole& inner) : ForwardingConsole(inner.screen()), inner_(inner) {}

  struct Pause {
    double at;
    std::string board;
    std::string line;  // the "Searching ..." line
  };
  std::vector<Pause> pauses;
  // Each key the search read, with the "Searching ..." line as it stood
  // when the key came.
  struct KeyRead {
    std::string key;
    std::string line;
  };
  std::vector<KeyRead> keys;
  Program* program = nullptr;
  // The clock's tick in seconds, 0 for none: a coarse clock reads up to
  // a tick late.
  double tick = 0;

  double Clock() override {
    const double now = inner_.Clock();
    return tick > 0 ? std::floor(now / tick) * tick : now;
  }

  void Hold(int ms) override {
    pauses.push_back({inner_.Clock(), SearchBoard(), SearchingLine()});
    inner_.Hold(ms);
  }

  std::string ReadKey() override {
    std::string key = inner_.ReadKey();
    if (!key.empty()) keys.push_back({key, SearchingLine()});
    return key;
  }

  // The "Searching ..." line under the search board, without the blanks
  // at its end.
  std::string SearchingLine() const {
    const Program& g = *program;
    std::string line =
        screen_.RowText(SearchingLineRow(g.board, g.places)).substr(g.places.SearchCol - 1, 30);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
  }

 protected:
  ScriptedConsole& Inner() override { return inner_; }

 private:
  // The search board's cells as glyphs and colours.
  std::string SearchBoard() const {
    std::string cells;
    const Program& g = *program;
    for (int r = 0; r < g.board.BoardHeight + 2; ++r) {
      for (int q = 0; q < g.board.BoardWidth; ++q) {
        const Screen::Cell& cell = screen_.At(g.places.SearchRow + r, g.places.SearchCol + 2 * q);
        cells += static_cast<char>(cell.ch);
        cells += static_cast<char>('a' + cell.fore);
      }
    }
    return cells;
  }

  ScriptedConsole& inner_;
};

// A game searched from its empty board as the main loop does, on a console
// that watches the pauses.
struct PacedSearch {
  explicit PacedSearch(int game) {
    t.g = std::make_unique<Program>(watcher);
    watcher.program = t.g.get();
    t.StartAs(game);
    t.con.SetClock(36000);
    g().board.NextLevel = 1;
    g().board.LevelCell[0] = static_cast<int16_t>(g().board.BoardWidth + 1);
  }
  ~PacedSearch() { t.g.reset(); }
  Program& g() { return *t.g; }

  // The pauses from `from` to `to` seconds after the start.
  std::vector<PaceWatcher::Pause> PausesBetween(double from, double to) const {
    std::vector<PaceWatcher::Pause> within;
    for (const auto& pause : watcher.pauses) {
      if (pause.at >= 36000 + from && pause.at < 36000 + to) within.push_back(pause);
    }
    return within;
  }

  TestProgram t;
  PaceWatcher watcher{t.con};
};

class SearchPaceClock : public ::testing::TestWithParam<double> {};

TEST_P(SearchPaceClock, MinusShowsAboutTwentyStepsASecondEachDrawn) {
  PacedSearch run(2);
  run.watcher.tick = GetParam();
  // "-" at the first call of the controls, Esc three seconds later.
  run.t.con.Script("- Wait:3 Esc");
  Solve(run.g());
  EXPECT_TRUE(run.g().search.Interrupted);
  for (const double second : {0.5, 1.5}) {
    const auto pauses = run.PausesBetween(second, second + 1);
    EXPECT_GE(pauses.size(), 15u) << "in second " << second;
    EXPECT_LE(pauses.size(), 21u) << "in second " << second;
  }
  // Every pause shows the step that came before it: a board unlike the
  // one shown at the pause before.
  const auto pauses = run.PausesBetween(0, 3);
  ASSERT_GE(pauses.size(), 2u);
  for (size_t i = 1; i < pauses.size(); ++i) EXPECT_NE(pauses[i].board, pauses[i - 1].board) << i;
}

INSTANTIATE_TEST_SUITE_P(Clocks, SearchPaceClock, ::testing::Values(0.0, 0.004));

struct EndCase {
  const char* name;
  const char* script;
};

// "-" at the first call of the controls; a second later Esc, or "+" and
// then Esc.
constexpr EndCase PaceEnds[] = {{"Esc", "- Wait:1 Esc"}, {"Plus", "- Wait:1 + Wait:0.5 Esc"}};

// Esc stops the search and "+" makes it fast at once: no pause after the
// key, and the search wound down or ran on without them.
TEST(SearchPace, PlusAndEscEndThePaceAtOnce) {
  for (const EndCase& c : PaceEnds) {
    SCOPED_TRACE(c.name);
    PacedSearch run(2);
    run.t.con.Script(c.script);
    Solve(run.g());
    EXPECT_GE(run.PausesBetween(0, 1).size(), 15u);
    EXPECT_TRUE(run.PausesBetween(1.001, 100).empty());
    EXPECT_TRUE(run.g().search.Interrupted);
  }
}

// While the pace is on, "step by step" stands beside "Searching ...": from
// "-" on, until "+" or the end of the search.
TEST(SearchPace, AMarkerSaysSoWhileThePaceIsOn) {
  for (const EndCase& c : PaceEnds) {
    SCOPED_TRACE(c.name);
    PacedSearch run(2);
    run.t.con.Script(c.script);
    Solve(run.g());
    const auto& keys = run.watcher.keys;
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front().line, "Searching ...");
    ASSERT_FALSE(run.watcher.pauses.empty());
    for (const auto& pause : run.watcher.pauses)
      EXPECT_EQ(pause.line, "Searching ... step by step");
    if (keys.size() == 3) {
      EXPECT_EQ(keys[1].line, "Searching ... step by step");  // before "+"
      EXPECT_EQ(keys[2].line, "Searching ...");               // after it
    }
    EXPECT_EQ(run.watcher.SearchingLine(), "");
  }
}

// The pace belongs to the search in which "-" was pressed: the next search
// runs unpaced, as the slow mode that the start logic chose.
TEST(SearchPace, ANewSearchStartsWithoutThePace) {
  PacedSearch run(5);
  run.t.con.Script("- Wait:1 Esc");
  Solve(run.g());
  const size_t pausesBefore = run.watcher.pauses.size();
  ASSERT_GE(pausesBefore, 15u);
  Program& g = run.g();
  ResetBoard(g.board);
  g.board.NextLevel = 1;
  g.search.Interrupted = false;
  Solve(g);
  EXPECT_EQ(g.search.SolutionCount, 2);
  EXPECT_EQ(run.watcher.pauses.size(), pausesBefore);
}

// The slow mode that the main loop chooses for the empty 3x20 board runs
// unpaced, as before.
TEST(SearchPace, TheSlowModeOfTheStartLogicIsNotPaced) {
  PacedSearch run(5);
  Solve(run.g());
  EXPECT_EQ(run.g().search.ShowLevel, 10);
  EXPECT_EQ(run.g().search.SolutionCount, 2);
  EXPECT_TRUE(run.watcher.pauses.empty());
}

// The 3x20 board searched whole in the paced slow mode: the same solutions
// in the same order and the same counters; the search time holds the pace.
TEST(SearchPace, SameSolutionsAndCountersAsUnpaced) {
  TestProgram paced;
  TestProgram plain;
  for (TestProgram* t : {&paced, &plain}) {
    t->StartAs(5);
    t->con.SetClock(36000);
    t->g->board.NextLevel = 1;
    t->g->board.LevelCell[0] = static_cast<int16_t>(t->g->board.BoardWidth + 1);
  }
  paced.con.Script("-");
  Solve(*paced.g);
  Solve(*plain.g);
  const Program& a = *paced.g;
  const Program& b = *plain.g;
  EXPECT_TRUE(a.search.WatchedPace);
  EXPECT_EQ(a.search.SolutionCount, 2);
  EXPECT_EQ(a.search.SolutionCount, b.search.SolutionCount);
  EXPECT_EQ(a.search.AttemptCount, b.search.AttemptCount);
  EXPECT_EQ(a.search.PlacementsAtLevel, b.search.PlacementsAtLevel);
  EXPECT_EQ(a.store.PairTables, b.store.PairTables);
  // Each of the 55748 placements took at least a twentieth of a second.
  int64_t placements = 0;
  for (int32_t n : a.search.PlacementsAtLevel) placements += n;
  EXPECT_GE(SearchSeconds(a.search), 0.049 * static_cast<double>(placements));
  EXPECT_LT(SearchSeconds(b.search), 60);
}

}  // namespace
}  // namespace lumora::testing
