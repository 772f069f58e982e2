/*
 * Exercises the placement functions on boards set up by TestProgram::StartAs, whose grid cells
 * hold a piece number, EmptyCell or WallCell. A placement changes nothing when any of its squares
 * is taken. Otherwise it writes the piece number into its squares and records orientation and
 * anchor in PieceState. PlacePiece also counts the empty cells that a new piece closes off to its
 * left, and takes the piece back off unless that count is a multiple of five. PlacePieceUnchecked
 * skips this check, and in game 11 it is not run. The vartel A cases cover its enclosed cell,
 * which only the cursor placement walls.
 */
#include "model/placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/board_map.h"
#include "model/games.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::BoardMap;
using testing::CountCells;
using testing::TestProgram;

// Pentomino numbers and orientations used below.
constexpr int U = 1, X = 2, I = 4, L = 6;
// Orientation numbers of the I: flat covers five cells of one row (anchor 37 gives 37..41),
// upright covers five cells of one column.
constexpr int Flat = 1, Upright = 2;

// Lets one case run through each of the three placement functions in turn.
enum class Op { Checked, Unchecked, AtCursor };

const char* Name(Op op) {
  switch (op) {
    case Op::Checked:
      return "PlacePiece";
    case Op::Unchecked:
      return "PlacePieceUnchecked";
    case Op::AtCursor:
      return "PlacePieceAtCursor";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

// Places with the given operation; PlacePieceAtCursor gets the anchor as the
// cursor cell unless a cursor is given.
void Place(Program& g, Op op, int p, int o, int a, int cursor = -1) {
  switch (op) {
    case Op::Checked:
      PlacePiece(g.board, p, o, a);
      break;
    case Op::Unchecked:
      PlacePieceUnchecked(g.board, p, o, a);
      break;
    case Op::AtCursor:
      // A negative cursor, the default, puts the cursor on the anchor, which is one of the piece's
      // own squares.
      g.cursor.CursorCell = static_cast<int16_t>(cursor < 0 ? a : cursor);
      PlacePieceAtCursor(g.board, g.cursor.CursorCell, p, o, a);
      break;
  }
}

// An anchor at which one square of the X in orientation 1 hits a wall or a piece, with a label for
// failure messages.
struct Blocked {
  const char* what;
  int anchor;
};

TEST(Placement, AnyOccupiedSquareMakesEveryPlacementANoOp) {
  // On the 12-wide 6x10 grid the X covers anchor, anchor + 11..13 and anchor + 24. Anchor 1 puts
  // its first square in row 0, anchor 13 puts square 24 in column 0, and anchor 14 puts square 38
  // on the I.
  const std::vector<Blocked> cases = {
      {"first square on the top wall", 1},
      {"second square on the left wall", 13},
      {"last square on the I", 14},
  };
  for (Op op : {Op::Checked, Op::Unchecked, Op::AtCursor}) {
    for (const Blocked& b : cases) {
      TestProgram t;
      t.StartAs(2);
      Program& g = *t.g;
      PlacePiece(g.board, I, Flat, 37);  // cells 37..41
      const auto board = BoardMap(g);
      // Both the grid and PieceState are snapshotted, so a partial write to either one shows.
      const auto pieces = g.board.PieceState;
      Place(g, op, X, 1, b.anchor);
      EXPECT_EQ(BoardMap(g), board) << Name(op) << ": " << b.what;
      EXPECT_EQ(g.board.PieceState, pieces) << Name(op) << ": " << b.what;
    }
  }
}

TEST(Placement, AFreePlaceTakesThePieceWithItsOrientationAndAnchor) {
  for (Op op : {Op::Checked, Op::Unchecked, Op::AtCursor}) {
    TestProgram t;
    t.StartAs(2);
    Program& g = *t.g;
    Place(g, op, X, 1, 14);
    // The X's five squares hold its piece number 2, and the # border is the wall around the play
    // area.
    EXPECT_EQ(BoardMap(g), (std::vector<std::string>{"############", "#.2........#", "#222.......#",
                                                     "#.2........#", "#..........#", "#..........#",
                                                     "#..........#", "############"}))
        << Name(op);
    EXPECT_EQ(g.board.PieceState[X][Orientation], 1) << Name(op);
    EXPECT_EQ(g.board.PieceState[X][Anchor], 14) << Name(op);
  }
}

struct Piece {
  int p, o, a;
};

// One PlacePiece case: the game to start, the pieces put down first without the check, the piece
// to try, and whether the check lets it stay.
struct DeadRegionCase {
  const char* what;
  int game;
  std::vector<Piece> before;
  Piece piece;
  bool stays;
};

// Lets gtest print the case's description in failure output.
void PrintTo(const DeadRegionCase& d, std::ostream* os) { *os << d.what; }

class DeadRegion : public ::testing::TestWithParam<DeadRegionCase> {};

TEST_P(DeadRegion, PlacePieceKeepsThePieceOnlyWhenTheCountIsAMultipleOfFive) {
  const DeadRegionCase& d = GetParam();
  TestProgram t;
  t.StartAs(d.game);
  Program& g = *t.g;
  // The unchecked placement sets up the other pieces, so the check runs only for the piece under
  // test.
  for (const Piece& b : d.before) PlacePieceUnchecked(g.board, b.p, b.o, b.a);
  const auto board = BoardMap(g);
  PlacePiece(g.board, d.piece.p, d.piece.o, d.piece.a);
  if (d.stays) {
    EXPECT_EQ(g.board.PieceState[d.piece.p][Orientation], d.piece.o);
    // CountCells counts the cells holding value p from cell 0 to LastCell, so all five squares
    // must be on the board.
    EXPECT_EQ(CountCells(g, d.piece.p, 0, g.board.LastCell), 5);
  } else {
    EXPECT_EQ(g.board.PieceState[d.piece.p][Orientation], 0);
    // A rejected piece leaves the grid exactly as before, with its orientation back at 0.
    EXPECT_EQ(BoardMap(g), board);
  }
  // The unchecked placement never takes it off again.
  RemovePiece(g.board, d.piece.p);
  // With the squares freed again, the unchecked placement keeps even a placement the check
  // rejected.
  PlacePieceUnchecked(g.board, d.piece.p, d.piece.o, d.piece.a);
  EXPECT_EQ(g.board.PieceState[d.piece.p][Orientation], d.piece.o);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeadRegion,
    ::testing::Values(
        DeadRegionCase{"4x15: I flat at 70 leaves one cell", 4, {}, {I, Flat, 70}, false},
        DeadRegionCase{"4x15: I flat at 69, nothing to its left", 4, {}, {I, Flat, 69}, true},
        DeadRegionCase{"6x10: I flat at 75 leaves two cells", 2, {}, {I, Flat, 75}, false},
        DeadRegionCase{"6x10: I flat at 78 leaves five cells", 2, {}, {I, Flat, 78}, true},
        DeadRegionCase{"6x10: the anchor's own row is not scanned (4 cells counted)",
                       2,
                       {},
                       {I, Upright, 26},
                       false},
        DeadRegionCase{"6x10: I upright against the wall", 2, {}, {I, Upright, 25}, true},
        DeadRegionCase{"6x10: the gap inside the U is counted (5 cells)", 2, {}, {U, 2, 63}, true},
        DeadRegionCase{"6x10: U one cell further left (3 cells)", 2, {}, {U, 2, 62}, false},
        DeadRegionCase{"6x10: other pieces' squares are passed over (1 cell)",
                       2,
                       {{I, Flat, 73}},
                       {L, 4, 67},
                       false},
        DeadRegionCase{"6x10: other pieces' squares are passed over (0 cells)",
                       2,
                       {{I, Flat, 73}},
                       {L, 4, 66},
                       true},
        DeadRegionCase{
            "6x10: last square above the bottom row is never tested", 2, {}, {X, 1, 14}, true},
        DeadRegionCase{"6x10: last square on the bottom row's first cell is not tested",
                       2,
                       {},
                       {I, Upright, 25},
                       true}));

// On the 8x8 board with the centre hole (cells 44, 45, 54, 55), everything
// before the upright I at cell 46 filled: the I closes off the cells to its
// left in rows 5 to 8, some of them beyond the hole.
struct Hole {
  const char* what;
  std::vector<int> emptied;  // cells left open before the I
  // Whether PlacePiece keeps the I. It does exactly when the reopened cells number a multiple of
  // five, counting those left of the hole in row 5.
  bool stays;
};

void PrintTo(const Hole& h, std::ostream* os) { *os << h.what; }

class DeadRegionAcrossAHole : public ::testing::TestWithParam<Hole> {};

TEST_P(DeadRegionAcrossAHole, CountsTheCellsBeyondTheHole) {
  TestProgram t;
  t.StartAs(6);
  Program& g = *t.g;
  // The 8x8 grid here is 10 wide (cell = row x 10 + column). Every empty cell from 11 up to 43,
  // just before the hole at 44, is filled with piece number 3.
  for (int cell = 11; cell <= 43; ++cell) {
    if (g.board.BoardGrid[cell] == EmptyCell) g.board.BoardGrid[cell] = 3;
  }
  // Rows 5 to 8, columns 1 to 5 are filled as well. Only empty cells are filled, so the hole cells
  // 54 and 55 keep their value.
  for (int row = 5; row <= 8; ++row) {
    for (int col = 1; col <= 5; ++col) {
      const int cell = row * 10 + col;
      if (g.board.BoardGrid[cell] == EmptyCell) g.board.BoardGrid[cell] = 3;
    }
  }
  for (int cell : GetParam().emptied) g.board.BoardGrid[cell] = EmptyCell;
  PlacePiece(g.board, I, Upright, 46);
  EXPECT_EQ(g.board.PieceState[I][Orientation] != 0, GetParam().stays);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeadRegionAcrossAHole,
    ::testing::Values(
        Hole{"five cells, three of them beyond the hole", {51, 52, 53, 61, 62}, true},
        Hole{"two cells beyond the hole alone", {52, 53}, false},
        Hole{"ten cells across both sides", {51, 52, 53, 61, 62, 63, 64, 65, 71, 72}, true},
        Hole{"four cells, none beyond the hole", {61, 62, 71, 72}, false}));

TEST(DeadRegion, IsNotRunForTheVartelSet) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  // Two closed-off cells would make PlacePiece take a pentomino back off, but in game 11 the piece
  // stays.
  PlacePiece(g.board, 14, 1, 102);  // three squares in the bottom row, two empty cells left
  EXPECT_EQ(g.board.PieceState[14][Orientation], 1);
  EXPECT_EQ(CountCells(g, 14, 0, g.board.LastCell), 3);
}

TEST(PlacePieceAtCursor, PlacesOnlyWhenThePieceCoversTheCursor) {
  struct Case {
    int cursor;
    bool placed;
  };
  // The X at 14 covers 14, 25, 26, 27 and 38. Cells 13, 15 and 37 are next to it but not covered,
  // so the placement fails there.
  for (Case c : {Case{14, true}, Case{26, true}, Case{38, true}, Case{13, false}, Case{15, false},
                 Case{37, false}}) {
    TestProgram t;
    t.StartAs(2);
    Program& g = *t.g;
    Place(g, Op::AtCursor, X, 1, 14, c.cursor);
    EXPECT_EQ(g.board.PieceState[X][Orientation], c.placed ? 1 : 0) << "cursor " << c.cursor;
    EXPECT_EQ(CountCells(g, X, 0, g.board.LastCell), c.placed ? 5 : 0) << "cursor " << c.cursor;
  }
}

TEST(RemovePiece, ClearsOnlyThePiecesSquaresAndKeepsItsAnchor) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  PlacePiece(g.board, X, 1, 14);
  PlacePiece(g.board, I, Flat, 39);
  RemovePiece(g.board, X);
  EXPECT_EQ(g.board.PieceState[X][Orientation], 0);
  EXPECT_EQ(g.board.PieceState[X][Anchor], 14);
  EXPECT_EQ(CountCells(g, X, 0, g.board.LastCell), 0);
  EXPECT_EQ(CountCells(g, I, 0, g.board.LastCell), 5);
  // 60 cells minus the I's five.
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 55);
}

TEST(RemovePiece, LeavesAPieceThatIsNotOnTheBoardAlone) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  PlacePiece(g.board, X, 1, 14);
  // An anchor alone does not make a piece count as placed: both removals below leave the X's
  // squares, which the I's anchor points at, untouched.
  g.board.PieceState[I][Anchor] = 14;  // off the board, but its anchor points at the X
  const auto board = BoardMap(g);
  RemovePiece(g.board, I);
  RemovePieceWithHole(g.board, I);
  EXPECT_EQ(BoardMap(g), board);
}

// The vartel A at cell 12 in each orientation, with its enclosed cell.
struct ACase {
  int o;
  // The board cell that the A's ten squares surround when it is anchored at 12 in orientation o.
  int enclosed;
};

void PrintTo(const ACase& c, std::ostream* os) { *os << "orientation " << c.o; }

class VartelA : public ::testing::TestWithParam<ACase> {
 protected:
  // Each case starts on a fresh board of game 11, whose 81 cells are all empty.
  void SetUp() override { t.StartAs(11); }
  int Enclosed() const { return t.g->board.BoardGrid[GetParam().enclosed]; }
  TestProgram t;
};

TEST_P(VartelA, PlacePieceLeavesTheEnclosedCellAsItWas) {
  Program& g = *t.g;
  PlacePiece(g.board, 1, GetParam().o, 12);
  EXPECT_EQ(g.board.PieceState[1][Orientation], GetParam().o);
  EXPECT_EQ(CountCells(g, 1, 0, g.board.LastCell), 10);
  // PlacePiece leaves the enclosed cell empty; only the cursor placement walls it.
  EXPECT_EQ(Enclosed(), EmptyCell);
}

TEST_P(VartelA, PlacePieceAtCursorWallsTheEnclosedCellAndRemovePieceWithHoleClearsIt) {
  Program& g = *t.g;
  Place(g, Op::AtCursor, 1, GetParam().o, 12);
  EXPECT_EQ(g.board.PieceState[1][Orientation], GetParam().o);
  EXPECT_EQ(CountCells(g, 1, 0, g.board.LastCell), 10);
  EXPECT_EQ(Enclosed(), WallCell);
  RemovePieceWithHole(g.board, 1);
  EXPECT_EQ(g.board.PieceState[1][Orientation], 0);
  // 81 means every cell is empty again, the enclosed cell included.
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 81);
}

TEST_P(VartelA, RemovePieceLeavesTheEnclosedWall) {
  Program& g = *t.g;
  Place(g, Op::AtCursor, 1, GetParam().o, 12);
  RemovePiece(g.board, 1);
  // One fewer than 81, because RemovePiece leaves the enclosed cell a wall.
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 80);
  EXPECT_EQ(Enclosed(), WallCell);
}

TEST_P(VartelA, TheCursorOnTheEnclosedCellCountsAsCovered) {
  Program& g = *t.g;
  Place(g, Op::AtCursor, 1, GetParam().o, 12, GetParam().enclosed);
  EXPECT_EQ(g.board.PieceState[1][Orientation], GetParam().o);
  // The cursor on the enclosed cell counts as covered, so the piece is placed and the cell walled.
  EXPECT_EQ(Enclosed(), WallCell);
}

TEST_P(VartelA, AnOccupiedEnclosedCellBlocksThePlacementAtTheCursor) {
  Program& g = *t.g;
  // The enclosed cell holds piece number 14, so the cursor placement treats it as taken.
  g.board.BoardGrid[GetParam().enclosed] = 14;
  Place(g, Op::AtCursor, 1, GetParam().o, 12);
  EXPECT_EQ(g.board.PieceState[1][Orientation], 0);
  EXPECT_EQ(CountCells(g, 1, 0, g.board.LastCell), 0);
}

// Orientations 3 and 4 enclose the same cell, 24.
INSTANTIATE_TEST_SUITE_P(Orientations, VartelA,
                         ::testing::Values(ACase{1, 35}, ACase{2, 25}, ACase{3, 24}, ACase{4, 24}));

TEST(VartelA, RemovePieceWithHoleTreatsOtherPiecesLikeRemovePiece) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  PlacePiece(g.board, 13, 1, 12);  // the Y: three squares, then zero steps
  // A wall set by hand at 26 stays: for the Y, RemovePieceWithHole clears only its squares, which
  // leaves 80 empty cells.
  g.board.BoardGrid[26] = WallCell;
  RemovePieceWithHole(g.board, 13);
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 80);
  EXPECT_EQ(g.board.BoardGrid[26], WallCell);
}

TEST(VartelA, APentominoPieceOneHasNoEnclosedCell) {
  TestProgram t;
  t.StartAs(11);  // leaves the A's longer step lists behind in the table
  Program& g = *t.g;
  SetupGame(g, Game::SixByTen);
  // Piece 1 is now the U. The cursor placement walls nothing, leaving 60 cells minus its five
  // empty.
  Place(g, Op::AtCursor, U, 1, 14);
  EXPECT_EQ(CountCells(g, U, 0, g.board.LastCell), 5);
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 55);
  RemovePieceWithHole(g.board, U);
  // Removing it with RemovePieceWithHole empties all 60 cells.
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 60);
}

}  // namespace
}  // namespace lumora
