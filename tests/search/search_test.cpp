#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/canonical.h"
#include "menu/solve.h"
#include "model/games.h"
#include "search/search.h"
#include "search/solution_store.h"
#include "search/solver_fixture.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

enum class Flavour { Level, Twins, SymmetricStart };

// Resets the counters as the editor and the main loop do before a search,
// then runs it (in the fast mode unless told otherwise).
void RunSearch(Program& g, Flavour variant, int showLevel = 0) {
  g.search.ShowLevel = static_cast<int16_t>(showLevel);
  g.search.Interrupted = false;
  g.search.SolutionCount = 0;
  g.search.AttemptCount = 0;
  g.search.PlacementsAtLevel.fill(0);
  g.search.SearchStartTime = ClockNow(g.con);
  switch (variant) {
    case Flavour::Level:
      SearchLevel(g, g.board.NextLevel);
      break;
    case Flavour::Twins:
      SearchLevelTwins(g, g.board.NextLevel);
      break;
    case Flavour::SymmetricStart:
      RunChosenSearch(g, SearchPace::Fast);
      break;
  }
}

bool Complete(const Rows& rows) {
  return std::none_of(rows.begin(), rows.end(),
                      [](const std::string& row) { return row.find('.') != std::string::npos; });
}

struct CounterCase {
  const char* name;
  int game;
  Rows rows;
  Flavour variant;
  int32_t solutions;
  int32_t attempts;
  long long pieces;
  std::map<int, int32_t> placements;  // levels checked one by one
};

class SearchCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(SearchCounters, CountAndRestoreTheStartPosition) {
  const CounterCase& c = GetParam();
  TestProgram t;
  t.StartAs(c.game);
  Program& g = *t.g;
  PutPosition(g, c.rows);
  const Rows start = BoardRows(g);
  const int startLevel = g.board.NextLevel;

  RunSearch(g, c.variant);

  EXPECT_EQ(g.search.SolutionCount, c.solutions);
  EXPECT_EQ(g.search.AttemptCount, c.attempts);
  EXPECT_EQ(PiecesPut(g), c.pieces);
  for (const auto& [level, count] : c.placements) {
    EXPECT_EQ(g.search.PlacementsAtLevel[level], count) << "level " << level;
  }
  // Every placement that completes the board is a solution.
  if (startLevel <= g.board.PieceCount) {
    EXPECT_EQ(g.search.PlacementsAtLevel[g.board.PieceCount], g.search.SolutionCount);
  }
  EXPECT_EQ(BoardRows(g), start);
  EXPECT_FALSE(g.search.Interrupted);
  for (int32_t n = 1; n <= g.search.SolutionCount; ++n) {
    LoadSolution(g.board, g.store, n);
    EXPECT_TRUE(Complete(BoardRows(g))) << "solution " << n;
    EXPECT_EQ(g.board.NextLevel, g.board.PieceCount + 1) << "solution " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SearchCounters,
    ::testing::Values(
        CounterCase{"FullBoard", 5, kThreeByTwenty, Flavour::Level, 1, 0, 0, {{12, 0}}},
        CounterCase{"LastPieceMissing",
                    5,
                    Without(kThreeByTwenty, "I"),
                    Flavour::Level,
                    1,
                    1,
                    1,
                    {{12, 1}}},
        CounterCase{"TwoPiecesMissing",
                    5,
                    Without(kThreeByTwenty, "IY"),
                    Flavour::Level,
                    1,
                    1,
                    2,
                    {{11, 1}, {12, 1}}},
        CounterCase{
            "IsolatedCorner",
            2,
            {".X........", "XXX.......", ".X........", "..........", "..........", ".........."},
            Flavour::Level,
            0,
            0,
            0,
            {}},
        CounterCase{"CannotBeCompleted",
                    5,
                    {"...X................", "..XXX...............", "...X................"},
                    Flavour::Level,
                    0,
                    76195,
                    111551,
                    {{2, 6}}},
        CounterCase{"ThreeByTwenty", 5, {}, Flavour::SymmetricStart, 2, 35115, 55748, {}},
        CounterCase{"HoleInEightByEight", 6, {}, Flavour::SymmetricStart, 65, 367067, 539191, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Search, FullBoardIsOneStoredSolution) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  PutPosition(g, kSixByTen);
  RunSearch(g, Flavour::Level);
  EXPECT_EQ(g.search.SolutionCount, 1);
  EXPECT_EQ(g.search.AttemptCount, 0);
  EXPECT_EQ(PiecesPut(g), 0);
  ResetBoard(g.board);
  LoadSolution(g.board, g.store, 1);
  EXPECT_EQ(BoardRows(g), kSixByTen);
}

// The letters of the given pieces in the order of their anchors.
std::string LettersByAnchor(const Program& g, const std::string& letters) {
  std::vector<std::pair<int, char>> anchors;
  for (char letter : letters) {
    const int p = PieceOfLetter(g, letter);
    anchors.push_back({g.board.PieceState[p][Anchor], letter});
  }
  std::sort(anchors.begin(), anchors.end());
  std::string order;
  for (const auto& [anchor, letter] : anchors) order += letter;
  return order;
}

struct TwinCase {
  const char* name;
  std::string removed;  // letters of pieces of one shape
  int32_t solutions;    // tilings of the holes by that shape
  std::string order;    // the letters in anchor order in every solution
};

class TwinRule : public ::testing::TestWithParam<TwinCase> {};

// Pieces of identical shape are tried only through the highest-numbered one
// that is off the board, so a board is never found again with identical
// pieces exchanged.
TEST_P(TwinRule, TriesTheHighestNumberedTwinFirst) {
  const TwinCase& c = GetParam();
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  PutPosition(g, Without(kVartel, c.removed));
  const Rows start = BoardRows(g);
  RunSearch(g, Flavour::Twins);
  EXPECT_EQ(g.search.SolutionCount, c.solutions);
  EXPECT_EQ(BoardRows(g), start);
  std::set<std::string> shapes;
  for (int32_t n = 1; n <= g.search.SolutionCount; ++n) {
    LoadSolution(g.board, g.store, n);
    EXPECT_TRUE(Complete(BoardRows(g))) << n;
    EXPECT_EQ(LettersByAnchor(g, c.removed), c.order) << n;
    shapes.insert(canonical::CanonicalBoard(g, {0}));
  }
  EXPECT_EQ(static_cast<int32_t>(shapes.size()), g.search.SolutionCount);
}

INSTANTIATE_TEST_SUITE_P(Groups, TwinRule,
                         ::testing::Values(TwinCase{"TF", "TF", 1, "FT"},
                                           TwinCase{"NU", "NU", 2, "UN"},
                                           TwinCase{"EMW", "EMW", 1, "WME"},
                                           TwinCase{"YI", "YI", 1, "IY"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Search, VartelSearchThatPlacesTheAWallsInItsEnclosedCell) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  Rows rows = Without(kVartel, "A");
  std::replace(rows[1].begin(), rows[1].end(), '#', '.');
  PutPosition(g, rows);
  RunSearch(g, Flavour::Twins);
  EXPECT_EQ(g.search.SolutionCount, 1);
  EXPECT_EQ(BoardRows(g), rows);  // the enclosed cell is empty again
  LoadSolution(g.board, g.store, 1);
  EXPECT_EQ(BoardRows(g), kVartel);
}

// A board or piece set beyond what the search's tables hold is reported,
// not searched as if it had no solution.
TEST(Search, BoardTheTablesCannotHoldIsReported) {
  const std::vector<std::pair<std::string, void (*)(Program&)>> faults = {
      {"TooWide", [](Program& g) { g.board.BoardWidth = 30; }},
      {"ShapeBeyondTheTable",
       [](Program& g) { g.board.PieceState[12][ShapeBase] = ShapeCapacity - 1; }},
  };
  for (const auto& [name, spoil] : faults) {
    TestProgram t;
    t.StartAs(2);
    Program& g = *t.g;
    spoil(g);
    g.search.SolutionCount = 0;
    g.search.AttemptCount = 0;
    g.board.NextLevel = 1;
    try {
      SearchLevel(g, g.board.NextLevel);
      ADD_FAILURE() << name << ": no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("cannot run"), std::string::npos) << name;
    }
    EXPECT_EQ(g.search.SolutionCount, 0) << name;
    EXPECT_EQ(g.search.AttemptCount, 0) << name;
  }
}

TEST(Search, EscapeStopsTheSearchOnTheStartPosition) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  PutPosition(g, Without(kSixByTen, "UXFIWVTZNY"));
  const Rows start = BoardRows(g);
  t.con.Script("Wait:0.5 Esc");
  g.search.ShowLevel = 1;
  g.search.SearchStartTime = ClockNow(g.con);
  SearchLevel(g, g.board.NextLevel);
  EXPECT_TRUE(g.search.Interrupted);
  EXPECT_EQ(t.con.Beeps().size(), 1u);
  EXPECT_EQ(t.con.PendingKeys(), 0u);
  EXPECT_EQ(BoardRows(g), start);
  EXPECT_GT(PiecesPut(g), 0);
  EXPECT_EQ(g.search.SearchEndTime, static_cast<float>(t.con.Beeps()[0]));
}

// On the terminal the controls look at the clock and the keyboard only
// every few attempts where the search calls them every few placements
// (after each placement in the default mode, on entry to the level with
// controls of its own in the vartel search): the tree, the counters and the
// solutions are the same, and a key still stops the search.
struct StrideCase {
  const char* name;
  int game;
  Rows rows;
  Flavour variant;
  int showLevel;
  double pollCost;  // the clock's move per key read: Esc comes at 0.05 s
};

class ControlsStride : public ::testing::TestWithParam<StrideCase> {};

TEST_P(ControlsStride, SameTreeAndAKeyStillStopsTheSearch) {
  const StrideCase& c = GetParam();
  struct Outcome {
    int32_t solutions;
    int32_t attempts;
    long long pieces;
    std::vector<Rows> stored;
    bool operator==(const Outcome&) const = default;
  };
  auto search = [&c](int stride) {
    TestProgram t;
    t.StartAs(c.game);
    Program& g = *t.g;
    PutPosition(g, c.rows);
    t.con.SetControlsStride(stride);
    RunSearch(g, c.variant, c.showLevel);
    Outcome outcome{g.search.SolutionCount, g.search.AttemptCount, PiecesPut(g), {}};
    for (int32_t n = 1; n <= g.search.SolutionCount; ++n) {
      LoadSolution(g.board, g.store, n);
      outcome.stored.push_back(BoardRows(g));
    }
    return outcome;
  };
  const Outcome everyTime = search(1);
  EXPECT_GT(everyTime.pieces, 1000);
  for (const int stride : {2, 7, 32}) EXPECT_EQ(search(stride), everyTime) << "stride " << stride;

  // Esc while the search runs: only the strided controls can see it.
  TestProgram t;
  t.StartAs(c.game);
  Program& g = *t.g;
  PutPosition(g, c.rows);
  const Rows start = BoardRows(g);
  t.con.SetControlsStride(32);
  t.con.SetPollCost(c.pollCost);
  t.con.Script("Wait:0.05 Esc");
  RunSearch(g, c.variant, c.showLevel);
  EXPECT_TRUE(g.search.Interrupted);
  EXPECT_EQ(t.con.PendingKeys(), 0u);
  EXPECT_EQ(BoardRows(g), start);
  EXPECT_LT(PiecesPut(g), everyTime.pieces);  // all of them without the key
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ControlsStride,
    ::testing::Values(
        StrideCase{"DefaultMode", 2, Without(kSixByTen, "UXFIWVTZN"), Flavour::Level, 1, 0.001},
        // No solution, and the controls level reached too
        // seldom to see the key before the search ends: only
        // the controls after the placements see it.
        StrideCase{"DefaultModeHopeless",
                   5,
                   {"...X................", "..XXX...............", "...X................"},
                   Flavour::Level,
                   1,
                   0.0001},
        StrideCase{"FastVartel", 11, Without(kVartel, "RULNFTWBSM"), Flavour::Twins, 0, 0.01}),
    [](const auto& test) { return std::string(test.param.name); });

// Solutions are shown on the play board at most every 0.6 seconds; every
// one is counted and stored.
struct PacingCase {
  const char* name;
  double pollCost;
  const char* label;
};

class SolutionPacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(SolutionPacing, ShowsSolutionsAtMostEveryPointSixSeconds) {
  const PacingCase& c = GetParam();
  TestProgram t;
  t.StartAs(5);
  Program& g = *t.g;
  t.con.SetPollCost(c.pollCost);
  g.board.NextLevel = 1;
  g.board.LevelCell[0] = g.board.LevelCell[1] = static_cast<int16_t>(g.board.BoardWidth + 1);
  Solve(g);
  EXPECT_EQ(g.search.SolutionCount, 2);
  EXPECT_EQ(t.Area(g.places.PlayRow - g.places.LabelGap, g.places.PlayCol,
                   g.places.PlayRow - g.places.LabelGap, g.places.PlayCol + 16)[0],
            c.label);
  LoadSolution(g.board, g.store, 1);
  const Rows first = BoardRows(g);
  LoadSolution(g.board, g.store, 2);
  EXPECT_TRUE(Complete(first));
  EXPECT_TRUE(Complete(BoardRows(g)));
  EXPECT_NE(first, BoardRows(g));
}

INSTANTIATE_TEST_SUITE_P(Clock, SolutionPacing,
                         ::testing::Values(PacingCase{"WithinPointSix", 0.0, "Solution 1       "},
                                           PacingCase{"FarApart", 0.001, "Solution 2       "}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lumora::testing
