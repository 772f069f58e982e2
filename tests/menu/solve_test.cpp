/*
 * Tests Solve, which runs a search from the position on the board, and ReportOutcome, which
 * reports how the search ended, using a TestProgram started as a numbered game. AskForSearch sets
 * up the state the editor leaves before a search, Solve runs the search, and the tests check
 * counters, the board afterwards, snapshots in the solution store and text on the screen. Keys
 * scripted on the test console make a search stop early or close a dialog. Parameterized suites
 * cover how game 11 starts for each HandSolved value and the message shown for each kind of
 * outcome. A slow test checks that the empty 5x12 board yields each solution exactly once.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bench/canonical.h"
#include "menu/solve.h"
#include "model/games.h"
#include "search/search.h"
#include "search/solution_store.h"
#include "search/solver_fixture.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

// The state the editor leaves when the player asks for a search of the
// position on the board.
void AskForSearch(Program& g, const Rows& rows) {
  PutPosition(g, rows);
  // Clearing the interrupt flag and the per-level placement counters means the assertions see only
  // the counts of the coming search.
  g.search.Interrupted = false;
  g.search.PlacementsAtLevel.fill(0);
  // SolutionCount is zero only during StoreSolution, so the asked-for position goes to snapshot 0,
  // which LoadSolution(…, 0) reads back below. The previous count is then restored.
  const int32_t count = g.search.SolutionCount;
  g.search.SolutionCount = 0;
  StoreSolution(g.store, g.board, g.search.SolutionCount);
  g.search.SolutionCount = count;
}

std::string SearchingLine(TestProgram& t) {
  const Program& g = *t.g;
  // The searching line is one row below the board's label gap, and the test reads its 18 columns
  // from SearchCol to SearchCol + 17.
  const int row = g.places.SearchRow + g.board.BoardHeight + g.places.LabelGap + 1;
  return t.Area(row, g.places.SearchCol, row, g.places.SearchCol + 17)[0];
}

TEST(Solve, EmptyThreeByTwentyStartsFromThePAndSlowsDown) {
  TestProgram t;
  t.StartAs(5);
  Program& g = *t.g;
  AskForSearch(g, {});
  Solve(g);
  // Two solutions, a ShowLevel left at 10, an empty board afterwards and a blanked searching line
  // are together the finished state for game 5.
  EXPECT_EQ(g.search.SolutionCount, 2);
  EXPECT_EQ(g.search.ShowLevel, 10);
  EXPECT_EQ(g.search.PlacementsAtLevel[1], 0);  // the P was put there, not searched
  EXPECT_EQ(BoardRows(g), Rows(3, std::string(20, '.')));
  EXPECT_EQ(SearchingLine(t), std::string(18, ' '));
  EXPECT_GE(SearchSeconds(g.search), 0);
}

TEST(Solve, PiecesOnTheBoardRunOneSearchFromThem) {
  const Rows position = Without(kSixByTen, "UXFIWT");
  // The direct run calls SearchLevel from NextLevel on the same position. Solve must match its
  // solution, attempt and placement counts exactly, which shows it runs exactly one search from
  // the pieces in place.
  TestProgram direct;
  direct.StartAs(2);
  PutPosition(*direct.g, position);
  // Both runs get the same ShowLevel, so their counters compare like for like.
  direct.g->search.ShowLevel = 0;
  SearchLevel(*direct.g, direct.g->board.NextLevel);

  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  AskForSearch(g, position);
  g.search.ShowLevel = 0;
  Solve(g);
  EXPECT_GE(g.search.SolutionCount, 1);
  EXPECT_EQ(g.search.SolutionCount, direct.g->search.SolutionCount);
  EXPECT_EQ(g.search.AttemptCount, direct.g->search.AttemptCount);
  EXPECT_EQ(g.search.PlacementsAtLevel, direct.g->search.PlacementsAtLevel);
  EXPECT_EQ(BoardRows(g), position);
}

TEST(Solve, EscapeLeavesTheStartPositionAndIsReported) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  const Rows position = Without(kSixByTen, "UXFIWVTZNY");
  AskForSearch(g, position);
  // The script waits half a second into the search and then presses Esc. The search must stop,
  // beep once and put the start position back.
  t.con.Script("Wait:0.5 Esc");
  Solve(g);
  EXPECT_TRUE(g.search.Interrupted);
  EXPECT_EQ(t.con.Beeps().size(), 1u);
  EXPECT_EQ(BoardRows(g), position);
  // ReportOutcome must use up both scripted keys and show the interrupted message.
  t.con.Script("x y");
  ReportOutcome(g);
  EXPECT_TRUE(t.con.Showed("Search was interrupted"));
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

TEST(Solve, FourByFifteenLeavesTheXAndTheLastIOnTheBoard) {
  TestProgram t;
  t.StartAs(4);
  Program& g = *t.g;
  AskForSearch(g, {});
  // Queued before Solve, the Esc stops the search at once, so the board shows how the search had
  // started.
  t.con.Script("Esc");
  Solve(g);
  EXPECT_TRUE(g.search.Interrupted);
  // The I lies flat at cell 70 although cell 69 stays empty beside it.
  EXPECT_EQ(BoardRows(g),
            (Rows{".......X.......", "......XXX......", ".......X.......", ".IIIII........."}));
  // Pieces 2 and 4 have anchors 25 and 70, and piece 4 has orientation 1.
  EXPECT_EQ(g.board.PieceState[2][Anchor], 25);
  EXPECT_EQ(g.board.PieceState[4][Anchor], 70);
  EXPECT_EQ(g.board.PieceState[4][Orientation], 1);
}

// Each case gives a HandSolved value and the expected results: piece 1's orientation and anchor, a
// cell that must be a wall, and the ShowLevel and HandSolved left afterwards.
struct VartelCase {
  const char* name;
  int handSolved;
  int orientation;
  int anchor;
  int wall;
  int showLevel;
  int handSolvedAfter;
};

class VartelStart : public ::testing::TestWithParam<VartelCase> {};

TEST_P(VartelStart, PutsTheAOnTheEmptyBoard) {
  const VartelCase& c = GetParam();
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  g.progress.HandSolved = static_cast<int16_t>(c.handSolved);
  AskForSearch(g, {});
  t.con.Script("Esc");
  Solve(g);
  EXPECT_TRUE(g.search.Interrupted);
  EXPECT_EQ(g.board.PieceState[1][Orientation], c.orientation);
  EXPECT_EQ(g.board.PieceState[1][Anchor], c.anchor);
  EXPECT_EQ(g.board.BoardGrid[c.wall], WallCell);
  EXPECT_EQ(g.search.ShowLevel, c.showLevel);
  // HandSolved 0 and 1 both end as 0, while 2 stays 2.
  EXPECT_EQ(g.progress.HandSolved, c.handSolvedAfter);
  // Piece 1 is put by Solve at level 1, so the search itself starts at level 2.
  EXPECT_EQ(g.search.SearchStartLevel, 2);
  EXPECT_EQ(g.board.NextLevel, 2);
  // Snapshots 0 and 1 hold the position the player asked about.
  for (int n : {0, 1}) {
    LoadSolution(g.board, g.store, n);
    // The snapshots show NextLevel 1 and an empty 9x9 board, which is the state before piece 1 was
    // put.
    EXPECT_EQ(g.board.NextLevel, 1) << n;
    EXPECT_EQ(BoardRows(g), Rows(9, std::string(9, '.'))) << n;
  }
}

// The name printer gives each case its name, such as
// HandSolved/VartelStart.PutsTheAOnTheEmptyBoard/Solved.
INSTANTIATE_TEST_SUITE_P(HandSolved, VartelStart,
                         ::testing::Values(VartelCase{"Never", 0, 4, 12, 24, 10, 0},
                                           VartelCase{"Once", 1, 4, 12, 24, 10, 0},
                                           VartelCase{"Solved", 2, 1, 67, 90, 1, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Solve, VartelWithPiecesSearchesFromThemWithoutAnotherA) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  const Rows position = Without(kVartel, "TFNUEMWYI");
  AskForSearch(g, position);
  g.search.ShowLevel = 0;
  g.progress.HandSolved = 2;
  Solve(g);
  // With pieces already in place, the start level follows from them rather than from a piece Solve
  // puts itself. Both the board and snapshot 0 still hold the asked-for position.
  EXPECT_EQ(g.search.SearchStartLevel, 6);
  EXPECT_GE(g.search.SolutionCount, 1);
  EXPECT_EQ(BoardRows(g), position);
  LoadSolution(g.board, g.store, 0);
  EXPECT_EQ(BoardRows(g), position);
}

struct OutcomeCase {
  const char* name;
  bool interrupted;
  int32_t solutions;
  const char* message;
  const char* label;  // on the line above the play board
};

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcome, ShowsTheMessageAndWaitsForTwoKeys) {
  const OutcomeCase& c = GetParam();
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.search.Interrupted = c.interrupted;
  g.search.SolutionCount = c.solutions;
  t.con.Script("x y");
  ReportOutcome(g);
  EXPECT_TRUE(t.con.Showed(c.message)) << c.message;
  EXPECT_EQ(t.con.PendingKeys(), 0u);  // the x closed the box, the y the wait
  // The label row is LabelGap rows above PlayRow, and the test reads 21 columns of it.
  const int row = g.places.PlayRow - g.places.LabelGap;
  EXPECT_EQ(t.Area(row, g.places.PlayCol, row, g.places.PlayCol + 20)[0], c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Outcome,
    ::testing::Values(
        OutcomeCase{"Interrupted", true, 5, "Search was interrupted", "                     "},
        OutcomeCase{"Solutions", false, 2339, "No more solutions", "Solution 2339        "},
        OutcomeCase{"ManySolutions", false, 40000, "No more solutions", "Solution 40000       "},
        OutcomeCase{"None", false, 0, "No solution ", "                     "}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Outcome, DialogLeavesTheScreenAsItWas) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  g.search.SolutionCount = 0;
  // The dialog shows its line while it waits; the key ends it and the
  // screen under it comes back.
  t.con.Script("x y");
  // The whole screen is captured before the dialog opens, so any leftover drawing makes the
  // comparison fail.
  const auto before = t.con.Dump();
  ReportOutcome(g);
  EXPECT_EQ(t.con.Dump(), before);
}

// The empty 5x12 board: the X in nine places, the five on the middle row
// searched with the P in only one of each pair of mirror images. Every board
// is found once up to rotation and reflection.
TEST(SolveSlow, FiveByTwelveFindsEveryBoardOnce) {
  TestProgram t;
  t.StartAs(3);
  Program& g = *t.g;
  AskForSearch(g, {});
  g.search.ShowLevel = 0;
  Solve(g);
  // The count is asserted rather than expected, because the loop below reads snapshots 1 through
  // this count.
  ASSERT_EQ(g.search.SolutionCount, 1010);
  // The board is reset before the symmetries are computed from it, and the 5x12 board has four.
  ResetBoard(g.board);
  const std::vector<int> symmetries = canonical::BoardSymmetries(g);
  EXPECT_EQ(symmetries.size(), 4u);
  std::set<std::string> boards;
  const int p = PieceOfLetter(g, 'P');
  const int x = PieceOfLetter(g, 'X');
  for (int32_t n = 1; n <= g.search.SolutionCount; ++n) {
    LoadSolution(g.board, g.store, n);
    // The canonical form merges the symmetric images of a board. A set of 1010 entries from 1010
    // solutions therefore shows that no solution is an image of another.
    boards.insert(canonical::CanonicalBoard(g, symmetries));
    // Any solution with the X's anchor at 30 or above must have the P in orientation 2, 3, 6 or 7.
    if (g.board.PieceState[x][Anchor] >= 30) {
      const int o = g.board.PieceState[p][Orientation];
      EXPECT_TRUE(o == 2 || o == 3 || o == 6 || o == 7) << "solution " << n;
    }
  }
  EXPECT_EQ(boards.size(), 1010u);
  // After the search, the label above the play board shows the last solution's number.
  const int row = g.places.PlayRow - g.places.LabelGap;
  EXPECT_EQ(t.Area(row, g.places.PlayCol, row, g.places.PlayCol + 23)[0],
            "Solution 1010           ");
}

}  // namespace
}  // namespace lumora::testing
