// The hint's quiet search: it finds the piece that covers the first empty
// cell in the first solution, or that there is none, or stops at a key, and
// leaves the board, the counters, the store and the screen as they were.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/placement.h"
#include "model/render.h"
#include "search/hint.h"
#include "search/search.h"
#include "search/solution_store.h"
#include "search/solver_fixture.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

// A game with a finished search behind it: counters, clock readings,
// stored solutions and a screen that a hint must leave alone.
struct HintTest : ::testing::Test {
  void StartAs(int game) {
    t.StartAs(game);
    t.con.SetClock(36000);
    Program& p = g();
    p.search.SolutionCount = 3;
    p.search.AttemptCount = 1234;
    p.search.PlacementsAtLevel.fill(77);
    p.search.SearchStartTime = 35000;
    p.search.SearchEndTime = 35100;
    p.search.LastRefreshTime = 35050;
    p.search.ShowLevel = 1;
    p.board.LevelCell.fill(42);
    p.board.NextLevel = 1;
    for (int32_t n = 0; n <= 3; ++n) {
      for (int table = 0; table < 6; ++table) WritePairEntry(p.store, n, table, 100 * n + table);
    }
    DrawBoard(p.scr, p.board, p.drawn, p.places.PlayRow, p.places.PlayCol);
  }
  Program& g() { return *t.g; }

  // Everything a hint must leave as it was.
  struct Kept {
    std::array<int16_t, BoardGridCapacity> board;
    std::array<std::array<int16_t, 4>, PieceCapacity> pieces;
    std::array<int16_t, LevelCapacity> levels;
    int32_t solutions, attempts;
    std::array<int32_t, 15> placements;
    float start, end, refresh;
    int16_t showLevel;
    bool interrupted;
    int16_t nextLevel;
    std::array<std::vector<int16_t>, 6> pairs;
    std::vector<std::string> screen;
    bool operator==(const Kept&) const = default;
  };
  Kept Now() {
    const Program& p = g();
    return {p.board.BoardGrid,        p.board.PieceState,
            p.board.LevelCell,        p.search.SolutionCount,
            p.search.AttemptCount,    p.search.PlacementsAtLevel,
            p.search.SearchStartTime, p.search.SearchEndTime,
            p.search.LastRefreshTime, p.search.ShowLevel,
            p.search.Interrupted,     p.board.NextLevel,
            p.store.PairTables,       t.con.Dump()};
  }

  TestProgram t;
};

TEST_F(HintTest, OnTheEmptyBoardNamesThePieceForTheFirstCell) {
  StartAs(2);
  const Kept before = Now();
  const Hint hint = FindHint(g());
  EXPECT_TRUE(Now() == before);
  ASSERT_EQ(hint.outcome, Hint::Outcome::Completes);
  // The piece covers the first cell, and with it on the board the position
  // can still be completed.
  const std::set<int> cells = ShapeCells(g(), hint.piece, hint.orientation, hint.anchor);
  EXPECT_TRUE(cells.contains(13));
  PlacePieceUnchecked(g().board, hint.piece, hint.orientation, hint.anchor);
  ASSERT_EQ(g().board.PieceState[hint.piece][Orientation], hint.orientation);
  g().board.NextLevel = 2;
  EXPECT_EQ(FindHint(g()).outcome, Hint::Outcome::Completes);
}

struct PositionCase {
  const char* name;
  int game;
  Rows rows;
  Hint::Outcome outcome;
  char letter;  // of the piece that covers the first empty cell
};

class HintPositions : public HintTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(HintPositions, NamesThePieceOrSaysThereIsNone) {
  const PositionCase& c = GetParam();
  StartAs(c.game);
  PutPosition(g(), c.rows);
  g().board.LevelCell.fill(42);
  const Kept before = Now();
  const Hint hint = FindHint(g());
  EXPECT_TRUE(Now() == before);
  EXPECT_EQ(hint.outcome, c.outcome);
  if (c.letter != 0) {
    EXPECT_EQ(g().board.PieceLetter[hint.piece], std::string(1, c.letter));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HintPositions,
    ::testing::Values(
        PositionCase{"SixByTenTwoOff", 2, Without(kSixByTen, "UT"), Hint::Outcome::Completes, 'U'},
        // The X shuts the top-left cell in.
        PositionCase{
            "SixByTenCornerShutIn",
            2,
            {".X........", "XXX.......", ".X........", "..........", "..........", ".........."},
            Hint::Outcome::NoSolution,
            0},
        PositionCase{"ThreeByTwentyFourOff", 5, Without(kThreeByTwenty, "IYZV"),
                     Hint::Outcome::Completes, 'Z'},
        PositionCase{"VartelThreeOff", 11, Without(kVartel, "RLN"), Hint::Outcome::Completes, 'R'},
        // Every cell covered: nothing is left to hint at.
        PositionCase{"SixByTenFull", 2, kSixByTen, Hint::Outcome::AlreadyComplete, 0},
        PositionCase{"VartelFull", 11, kVartel, Hint::Outcome::AlreadyComplete, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HintTest, AKeyStopsTheSearchAndIsKept) {
  StartAs(2);
  t.con.Script("Right");
  const Kept before = Now();
  const Hint hint = FindHint(g());
  EXPECT_TRUE(Now() == before);
  EXPECT_EQ(hint.outcome, Hint::Outcome::Stopped);
  EXPECT_EQ(hint.key, KeyRight);
  EXPECT_TRUE(t.con.Beeps().empty());
}

}  // namespace
}  // namespace lumora::testing
