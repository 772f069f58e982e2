/*
 * Tests that a board position stored as a numbered solution loads back exactly, with its pieces,
 * grid, NextLevel and LevelCell restored. StoreSolution packs the board into six pair tables under
 * the solution number, and ReadPairEntry and WritePairEntry reach single entries. LoadSolution
 * rebuilds the board from one number, whatever was on the board before. SnapshotSolution is the
 * storing call used on game 11, and LoadSolution reads its results back the same way. The tests
 * cover empty, partial and complete positions, several numbers per position, more than nine
 * thousand numbers, and table indexes outside 0 to 5.
 */
#include <gtest/gtest.h>

#include "model/games.h"
#include "model/placement.h"
#include "search/solution_store.h"
#include "search/solver_fixture.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

// Orientation and anchor of one piece; the defaulted == lets whole vectors of records be compared
// with EXPECT_EQ.
struct PieceRecord {
  int orientation;
  int anchor;
  bool operator==(const PieceRecord&) const = default;
};

// Records pieces 1 to PieceCount in order, with the anchor only for a placed piece (orientation
// not 0), so whatever Anchor holds for an unplaced piece takes no part in the comparison.
std::vector<PieceRecord> Pieces(const Program& g) {
  std::vector<PieceRecord> pieces;
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    const int o = g.board.PieceState[p][Orientation];
    pieces.push_back({o, o != 0 ? g.board.PieceState[p][Anchor] : 0});
  }
  return pieces;
}

// One lone piece in a position that is not complete gives a single table-0 entry compared with an
// exact value, which the test name calls a packing with a marker; the five other tables must stay
// zero.
TEST(SolutionStore, XAloneOnSixByTenPacksWithAMarker) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  PlacePiece(g.board, 2, 1, 16);
  g.search.SolutionCount = 0;
  StoreSolution(g.store, g.board, g.search.SolutionCount);
  EXPECT_EQ(ReadPairEntry(g.store, 0, 0), 5354);
  for (int table = 1; table < 6; ++table) EXPECT_EQ(ReadPairEntry(g.store, 0, table), 0) << table;

  // Clearing the board first means every value checked below can only have come from the store.
  ResetBoard(g.board);
  LoadSolution(g.board, g.store, 0);
  EXPECT_EQ(g.board.PieceState[2][Orientation], 1);
  EXPECT_EQ(g.board.PieceState[2][Anchor], 16);
  // One placed piece means the next level is 2, and level 0 records the anchor 16 as its scan
  // cell.
  EXPECT_EQ(g.board.NextLevel, 2);
  EXPECT_EQ(g.board.LevelCell[0], 16);
  EXPECT_EQ(g.board.BoardGrid[16], 2);
  // Cell 16 is the anchor and cell 27 is another cell of the same piece, so the grid is filled out
  // and not just the anchor.
  EXPECT_EQ(g.board.BoardGrid[27], 2);
}

// One round-trip case: a name used for the generated test name, the game passed to StartAs, and
// the rows in the fixture notation.
struct RoundTrip {
  const char* name;
  int game;
  Rows rows;
};

class StoreRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Stores one position under three numbers, then loads each number onto a board that holds an
// unrelated piece, and expects the same rows, pieces and NextLevel every time.
TEST_P(StoreRoundTrip, LoadsTheStoredPosition) {
  const RoundTrip& c = GetParam();
  TestProgram t;
  t.StartAs(c.game);
  Program& g = *t.g;
  PutPosition(g, c.rows);
  const Rows rows = BoardRows(g);
  const auto pieces = Pieces(g);
  const int nextLevel = g.board.NextLevel;
  // Using 0, 1 and the non-adjacent 17 checks that storing one number does not overwrite the
  // entries of another.
  for (int number : {0, 1, 17}) {
    g.search.SolutionCount = number;
    StoreSolution(g.store, g.board, g.search.SolutionCount);
  }
  ResetBoard(g.board);  // and something else on the board before loading
  // Piece 4 goes on the first playable cell, BoardWidth + 1, so a load that failed to clear the
  // board would leave it behind and change the rows.
  PlacePieceUnchecked(g.board, 4, 1, g.board.BoardWidth + 1);
  for (int number : {0, 1, 17}) {
    LoadSolution(g.board, g.store, number);
    EXPECT_EQ(BoardRows(g), rows) << number;
    EXPECT_EQ(Pieces(g), pieces) << number;
    EXPECT_EQ(g.board.NextLevel, nextLevel) << number;
  }
}

// The cases include empty and complete boards, empty cells ahead of the first piece, rows emptied
// of six letters, and the centre-hole board of game 6 with its first cells empty or covered.
INSTANTIATE_TEST_SUITE_P(
    Positions, StoreRoundTrip,
    ::testing::Values(RoundTrip{"EmptySixByTen", 2, {}},
                      RoundTrip{"CompleteSixByTen", 2, kSixByTen},
                      RoundTrip{"CompleteThreeByTwenty", 5, kThreeByTwenty},
                      RoundTrip{"GapsBeforePieces",
                                2,
                                {"..X.......", ".XXX......", "..X.T.....", "....T.....",
                                 "...TTTLLLL", "......L..."}},
                      RoundTrip{"PartlyFilledRows", 2, Without(kSixByTen, "XFWVZN")},
                      RoundTrip{"FirstCellsEmptyOnTheHoleBoard",
                                6,
                                {"..IIIII.", "........", "........", "...##...", "...##...",
                                 "........", "........", "........"}},
                      RoundTrip{"PieceOnTheFirstCellOfTheHoleBoard",
                                6,
                                {"U.U.....", "UUU.....", "........", "...##.T.", "...##.T.",
                                 ".....TTT", "........", "........"}}),
    [](const auto& test) { return std::string(test.param.name); });

// On a complete board every table entry must stay below 5000, which rules out the marker values.
// Table 0 packs the first two pieces in anchor order as 70 times the second piece's shape index
// plus the first piece's shape index. For example, indexes 5 and 12 would give 845.
TEST(SolutionStore, CompleteSolutionPacksInAnchorOrderWithoutMarkers) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  PutPosition(g, kSixByTen);
  g.search.SolutionCount = 3;
  StoreSolution(g.store, g.board, g.search.SolutionCount);
  for (int table = 0; table < 6; ++table)
    EXPECT_LT(ReadPairEntry(g.store, 3, table), 5000) << table;
  // Lowest anchor: the U on the first cell; next: the X.
  const int u = g.board.PieceState[1][ShapeBase] + g.board.PieceState[1][Orientation];
  const int x = g.board.PieceState[2][ShapeBase] + g.board.PieceState[2][Orientation];
  EXPECT_EQ(ReadPairEntry(g.store, 3, 0), 70 * x + u);
}

// Pre-filling all six entries with 1234 proves that StoreSolution writes zeros itself and does not
// merely leave the entries untouched.
TEST(SolutionStore, EmptyPositionPacksToZeros) {
  TestProgram t;
  t.StartAs(3);
  Program& g = *t.g;
  g.search.SolutionCount = 0;
  for (int table = 0; table < 6; ++table) WritePairEntry(g.store, 0, table, 1234);
  StoreSolution(g.store, g.board, g.search.SolutionCount);
  for (int table = 0; table < 6; ++table) EXPECT_EQ(ReadPairEntry(g.store, 0, table), 0) << table;
  const Rows empty = BoardRows(g);
  PlacePieceUnchecked(g.board, 4, 1, g.board.BoardWidth + 1);
  LoadSolution(g.board, g.store, 0);
  // An all-zero entry loads as no pieces, so NextLevel is 1 and the piece put down before the load
  // is gone.
  EXPECT_EQ(g.board.NextLevel, 1);
  EXPECT_EQ(BoardRows(g), empty);
}

// For table 6 or -1, a write still returns its value but a later read gives 0. Table 5 round-trips
// normally, and number 6, which was never written, reads 0.
TEST(SolutionStore, PairEntriesOutsideTheSixTables) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  EXPECT_EQ(WritePairEntry(g.store, 5, 6, 77), 77);
  EXPECT_EQ(WritePairEntry(g.store, 5, -1, 78), 78);
  EXPECT_EQ(ReadPairEntry(g.store, 5, 6), 0);
  EXPECT_EQ(ReadPairEntry(g.store, 5, -1), 0);
  EXPECT_EQ(WritePairEntry(g.store, 5, 5, 79), 79);
  EXPECT_EQ(ReadPairEntry(g.store, 5, 5), 79);
  EXPECT_EQ(ReadPairEntry(g.store, 6, 5), 0);  // never written
}

// Stores 9500 numbers that alternate between the complete board (odd) and the board without L
// (even). It then loads numbers on both sides of 9000 and checks that each still holds its own
// position.
TEST(SolutionStore, KeepsEverySolutionBeyondNineThousand) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  PutPosition(g, kSixByTen);
  const Rows complete = BoardRows(g);
  const int l = 6;  // L, taken off for the even numbers
  // The L's orientation and anchor are saved before it is removed so that it can be put back
  // exactly on every odd number.
  const int lOrientation = g.board.PieceState[l][Orientation];
  const int lAnchor = g.board.PieceState[l][Anchor];
  RemovePiece(g.board, l);
  const Rows withoutL = BoardRows(g);
  for (int32_t n = 1; n <= 9500; ++n) {
    if (n % 2 == 1) PlacePieceUnchecked(g.board, l, lOrientation, lAnchor);
    g.search.SolutionCount = n;
    StoreSolution(g.store, g.board, g.search.SolutionCount);
    if (n % 2 == 1) RemovePiece(g.board, l);
  }
  for (int32_t n : {1, 2, 8999, 9000, 9001, 9002, 9499, 9500}) {
    LoadSolution(g.board, g.store, n);
    EXPECT_EQ(BoardRows(g), n % 2 == 1 ? complete : withoutL) << n;
  }
  // A number never stored reads as the empty position.
  LoadSolution(g.board, g.store, 20000);
  EXPECT_EQ(g.board.NextLevel, 1);
}

// Game 11 stores through SnapshotSolution; each of 151 numbers holds a lone Y whose anchor depends
// on the number.
TEST(SolutionStore, VartelSnapshotsKeepEverySolution) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  const int y = PieceOfLetter(g, 'Y');
  // Anchors cycle through 12 to 18, for example n = 20 gives 12 + 6 = 18 and n = 21 gives 12 + 0 =
  // 12, so neighbouring numbers hold different positions.
  const auto anchorOf = [](int n) { return 12 + n % 7; };
  for (int32_t n = 0; n <= 150; ++n) {
    ResetBoard(g.board);
    PlacePiece(g.board, y, 1, anchorOf(n));
    g.search.SolutionCount = n;
    SnapshotSolution(g.store, g.board, g.search.SolutionCount);
  }
  for (int32_t n : {0, 1, 20, 21, 100, 101, 150}) {
    ResetBoard(g.board);
    LoadSolution(g.board, g.store, n);
    EXPECT_EQ(g.board.PieceState[y][Orientation], 1) << n;
    EXPECT_EQ(g.board.PieceState[y][Anchor], anchorOf(n)) << n;
    EXPECT_EQ(g.board.BoardGrid[anchorOf(n)], y) << n;
    // The anchor cell and the cell two to the right must both hold Y, which checks that the grid
    // is rebuilt beyond the anchor.
    EXPECT_EQ(g.board.BoardGrid[anchorOf(n) + 2], y) << n;
    EXPECT_EQ(g.board.NextLevel, 2) << n;
  }
}

// The vartel position includes a '#' cell enclosed by pieces, and the snapshot must bring it back
// with the rows. It has 14 piece letters, so NextLevel is 14 + 1 = 15.
TEST(SolutionStore, VartelSnapshotKeepsTheEnclosedWall) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  PutPosition(g, kVartel);
  const Rows rows = BoardRows(g);
  g.search.SolutionCount = 4;
  SnapshotSolution(g.store, g.board, g.search.SolutionCount);
  ResetBoard(g.board);
  LoadSolution(g.board, g.store, 4);
  EXPECT_EQ(BoardRows(g), rows);
  EXPECT_EQ(g.board.NextLevel, 15);
}

}  // namespace
}  // namespace lumora::testing
