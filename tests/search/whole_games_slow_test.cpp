// Whole games from the empty board, searched as the main loop starts them
// (the game's own RunChosenSearch), by the step-by-step search and by the
// search engine: both must leave the same counters, solutions and screen.
// (Slow: the step-by-step search takes seconds on the larger boards.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/solve.h"
#include "model/games.h"
#include "search/engine_comparison.h"
#include "search/reference_search.h"
#include "search/search.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

// The game's own choice of searches for an empty board (the symmetric
// start positions, the vartel start), run once on the step-by-step search
// and once on the search engine.
constexpr LevelSearches Reference{
    [](Program& g, int level) { ReferenceSearchLevel(g, level); },
    [](Program& g, int level) { ReferenceSearchLevelMirror(g, level); },
    [](Program& g, int level) { ReferenceSearchLevelTwins(g, level); }};

struct GameCase {
  const char* name;
  int game;
  int showLevel;
  int crossRow;
  int crossCol;
  // The 3x20 board is drawn at the pace the player sees it.
  SearchPace pace = SearchPace::Fast;
};

class WholeGamesSlow : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGamesSlow, SameCountersSolutionsAndScreen) {
  const GameCase& c = GetParam();
  Side ref;
  Side fast;
  for (Side* side : {&ref, &fast}) {
    side->t.StartAs(c.game);
    Program& g = side->g();
    if (c.crossRow != 0) {
      g.board.CrossRow = static_cast<int16_t>(c.crossRow);
      g.board.CrossCol = static_cast<int16_t>(c.crossCol);
      ResetBoard(g.board);
    }
    g.search.ShowLevel = static_cast<int16_t>(c.showLevel);
    g.board.NextLevel = 1;
    g.board.LevelCell.fill(static_cast<int16_t>(g.board.BoardWidth + 1));
    g.search.Interrupted = false;
    g.search.SolutionCount = 0;
    g.search.AttemptCount = 0;
    g.search.PlacementsAtLevel.fill(0);
    g.search.SearchStartTime = ClockNow(g.con);
  }
  RunChosenSearchWith(ref.g(), c.pace, Reference);
  RunChosenSearch(fast.g(), c.pace);
  ExpectSameOutcome(ref, fast);
  EXPECT_GT(fast.g().search.SolutionCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Games, WholeGamesSlow,
    ::testing::Values(GameCase{"EightByEightCorners", 1, 0, 0, 0}, GameCase{"SixByTen", 2, 0, 0, 0},
                      GameCase{"FiveByTwelve", 3, 0, 0, 0}, GameCase{"FourByFifteen", 4, 0, 0, 0},
                      GameCase{"ThreeByTwentyDrawn", 5, 0, 0, 0, SearchPace::AsPlayed},
                      GameCase{"HoleInEightByEightDrawn", 6, 1, 0, 0},
                      GameCase{"Cross3", 9, 0, 5, 5}, GameCase{"Vartel", 11, 0, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lumora::testing
