// Whole games from the empty board, searched as the main loop starts them,
// by the step-by-step search and by the search engine: both must leave the
// same counters, solutions and screen. (Slow: the step-by-step search takes
// seconds on the larger boards.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_comparison.h"
#include "model/games.h"
#include "model/placement.h"
#include "reference_search.h"
#include "solver/search.h"
#include "solver/solution_store.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

struct Searches {
  void (*level)(Program&, int);
  void (*mirror)(Program&, int);
  void (*twins)(Program&, int);
};

constexpr Searches Reference{ReferenceSearchLevel, ReferenceSearchLevelMirror,
                             ReferenceSearchLevelTwins};
constexpr Searches Engine{SearchLevel, SearchLevelMirror, SearchLevelTwins};

// The symmetric start positions of the empty boards: one piece in each of
// a list of places, one search each; on the 5x12 board the last five with
// the mirror search.
struct StartList {
  int game;
  int piece;
  int orientation;
  std::vector<int> anchors;
  int mirrorFrom;
};

const std::vector<StartList>& StartLists() {
  static const std::vector<StartList> lists = {
      {2, 2, 1, {15, 16, 17, 26, 27, 28, 29}, -1},
      {3, 2, 1, {17, 18, 19, 20, 30, 31, 32, 33, 34}, 4},
      {4, 2, 1, {20, 21, 22, 23, 24}, -1},
      {5, 8, 5, {26}, -1},
      {6, 4, 1, {11, 12}, -1},
      {1, 4, 2, {13, 23, 14, 38, 24}, -1},
  };
  return lists;
}

// The searches that the main loop runs for an empty board of the game.
void SearchEmptyBoard(Program& g, const Searches& s) {
  g.NextLevel = 1;
  g.LevelCell.fill(static_cast<int16_t>(g.BoardWidth + 1));
  if (g.GameId == 11) {
    constexpr int A = 1;
    g.SolutionCount = 0;
    SnapshotSolution(g);
    g.SolutionCount = 1;
    SnapshotSolution(g);
    g.SolutionCount = 0;
    g.NextLevel = 2;
    PlacePiece(g, A, 4, 12);
    g.BoardGrid[24] = WallCell;
    g.SearchStartLevel = g.NextLevel;
    s.twins(g, g.NextLevel);
    return;
  }
  for (const StartList& list : StartLists()) {
    if (list.game != g.GameId) continue;
    SearchControls(g);
    for (size_t i = 0; i < list.anchors.size(); ++i) {
      PlacePiece(g, list.piece, list.orientation, list.anchors[i]);
      g.NextLevel = 2;
      g.LevelCell[1] = static_cast<int16_t>(g.BoardWidth + 1);
      const bool mirror = list.mirrorFrom >= 0 && static_cast<int>(i) >= list.mirrorFrom;
      (mirror ? s.mirror : s.level)(g, g.NextLevel);
      RemovePiece(g, list.piece);
    }
    if (g.GameId == 4) {
      // The X on the middle column with the I lying flat in four places.
      constexpr int X = 2;
      constexpr int I = 4;
      PlacePiece(g, X, 1, 25);
      g.NextLevel = 3;
      g.LevelCell[1] = g.LevelCell[2] = 18;
      for (int anchor : {18, 20, 69}) {
        PlacePiece(g, I, 1, anchor);
        s.level(g, 3);
        RemovePiece(g, I);
      }
      PlacePieceUnchecked(g, I, 1, 70);
      s.level(g, 3);
    }
    return;
  }
  s.level(g, g.NextLevel);
}

struct GameCase {
  const char* name;
  int game;
  int showLevel;
  int crossRow;
  int crossCol;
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
      g.CrossRow = static_cast<int16_t>(c.crossRow);
      g.CrossCol = static_cast<int16_t>(c.crossCol);
      ResetBoard(g);
    }
    g.ShowLevel = static_cast<int16_t>(c.showLevel);
    g.CommandCode = 0;
    g.SolutionCount = 0;
    g.AttemptCount = 0;
    g.PlacementsAtLevel.fill(0);
    g.SearchStartTime = ClockNow(g);
  }
  SearchEmptyBoard(ref.g(), Reference);
  SearchEmptyBoard(fast.g(), Engine);
  ExpectSameOutcome(ref, fast);
  EXPECT_GT(fast.g().SolutionCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Games, WholeGamesSlow,
    ::testing::Values(GameCase{"EightByEightCorners", 1, 0, 0, 0}, GameCase{"SixByTen", 2, 0, 0, 0},
                      GameCase{"FiveByTwelve", 3, 0, 0, 0}, GameCase{"FourByFifteen", 4, 0, 0, 0},
                      GameCase{"ThreeByTwentyDrawn", 5, 1, 0, 0},
                      GameCase{"HoleInEightByEightDrawn", 6, 1, 0, 0},
                      GameCase{"Cross3", 9, 0, 5, 5}, GameCase{"Vartel", 11, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora::testing
