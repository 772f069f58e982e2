/*
 * Loading a piece set, either by starting a program as a game number or through SetupGame, fills
 * the board's piece tables: each piece's letter, its first row in ShapeTable and its number of
 * orientations, and ShapeTable rows of steps between squares. ShapeCells walks one row of steps
 * into grid cells, Normalised moves them into the top-left corner, and AllPositions gives every
 * turn and mirror of them, so the tests can check that each piece lists all its positions once and
 * no others. Games 2 and 5 load the same twelve pentominoes at widths 12 and 22; game 11 loads the
 * fourteen vartel pieces.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "model/games.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::TestProgram;

// One loaded set: per piece, in order 1 to PieceCount at index p - 1, its expected ShapeBase, its
// number of squares and its letter. lastOrientation is the last piece's base plus its orientation
// count, the last ShapeTable row the set uses: for game 2 that is 59 + 4 = 63.
struct SetFacts {
  int game;
  std::vector<int> shapeBase;
  std::vector<int> squares;
  std::string letters;
  int lastOrientation;
};

// Names the case by its game number in test output in place of a dump of its fields.
void PrintTo(const SetFacts& f, std::ostream* os) { *os << "game " << f.game; }

class LoadedSet : public ::testing::TestWithParam<SetFacts> {};

TEST_P(LoadedSet, HasItsPiecesLettersAndOrientationIndexes) {
  const SetFacts& f = GetParam();
  TestProgram t;
  t.StartAs(f.game);
  Program& g = *t.g;
  // Asserted so that the loop below never reads past the end of the expected letters.
  ASSERT_EQ(g.board.PieceCount, static_cast<int>(f.letters.size()));
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    EXPECT_EQ(g.board.PieceLetter[p], std::string(1, f.letters[p - 1])) << p;
    EXPECT_EQ(g.board.PieceState[p][ShapeBase], f.shapeBase[p - 1]) << g.board.PieceLetter[p];
  }
  EXPECT_EQ(g.board.PieceState[g.board.PieceCount][ShapeBase] +
                g.board.PieceState[g.board.PieceCount][OrientationCount],
            f.lastOrientation);
}

// A square of a shape: row, column, and whether it is the vartel A's
// enclosed cell rather than a square.
using Square = std::tuple<int, int, bool>;
using Shape = std::vector<Square>;

// The squares of orientation k, anchored well inside a grid of the current
// width, with the A's enclosed cell when asked for.
Shape ShapeCells(const Program& g, int k, bool withHole) {
  // The walk starts at row 5, column 5, so that squares and the enclosed cell stay at positive
  // positions; each step adds to a running cell number c, and row and column come back as c / w
  // and c % w. The enclosed cell is its own offset from the last square, so orientation 4 at width
  // 11 puts it 23 cells back: two rows up, one column right.
  const int w = g.board.BoardWidth;
  int c = 5 * w + 5;
  // A set drops a square that two steps reach, so a shape that revisits a cell comes out smaller
  // and fails the size check below.
  std::set<Square> cells;
  for (int j = 0; j <= g.board.ShapeSteps; ++j) {
    c += g.board.ShapeTable[k][j];
    cells.insert({c / w, c % w, false});
  }
  if (withHole) {
    const int h = c + g.board.ShapeTable[k][g.board.ShapeSteps + 1];
    cells.insert({h / w, h % w, true});
  }
  return {cells.begin(), cells.end()};
}

// Moved to the top-left corner and sorted, so that equal shapes compare equal.
Shape Normalised(Shape cells) {
  // 1000 starts above any row or column this grid can give, so the first square sets both
  // minimums.
  int minRow = 1000;
  int minCol = 1000;
  for (auto [r, c, hole] : cells) {
    minRow = std::min(minRow, r);
    minCol = std::min(minCol, c);
  }
  for (auto& [r, c, hole] : cells) {
    r -= minRow;
    c -= minCol;
  }
  // Sorting after the shift makes the order of the walk irrelevant; the hole flag is part of each
  // tuple, so an enclosed cell never matches a square at the same place.
  std::sort(cells.begin(), cells.end());
  return cells;
}

// The eight rotations and reflections of a shape, without repeats.
std::set<Shape> AllPositions(const Shape& cells) {
  std::set<Shape> out;
  // Bit 0 swaps row and column, bit 1 turns rows over and bit 2 turns columns over; the eight
  // combinations give all four turns and four mirrors, and Normalised brings the negated cells
  // back to the corner. Shapes that some of these maps leave unchanged come out fewer than eight,
  // as the X gives one.
  for (int m = 0; m < 8; ++m) {
    Shape moved;
    for (auto [r, c, hole] : cells) {
      if (m & 1) std::swap(r, c);
      if (m & 2) r = -r;
      if (m & 4) c = -c;
      moved.push_back({r, c, hole});
    }
    out.insert(Normalised(moved));
  }
  return out;
}

TEST_P(LoadedSet, EveryPieceListsEachOfItsPositionsOnce) {
  const SetFacts& f = GetParam();
  TestProgram t;
  t.StartAs(f.game);
  Program& g = *t.g;
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    // Only the first vartel piece has an enclosed cell: the vartel set is the one with more than
    // five steps a row, nine where the pentominoes have four.
    const bool withHole = p == 1 && g.board.ShapeSteps > 5;
    const int base = g.board.PieceState[p][ShapeBase];
    const int n = g.board.PieceState[p][OrientationCount];
    std::set<Shape> listed;
    for (int o = 1; o <= n; ++o) {
      // Steps after the first are never negative, so each square lies at or after the one before
      // it in reading order.
      for (int j = 1; j <= g.board.ShapeSteps; ++j) EXPECT_GE(g.board.ShapeTable[base + o][j], 0);
      auto cells = ShapeCells(g, base + o, withHole);
      EXPECT_EQ(static_cast<int>(cells.size()), f.squares[p - 1] + (withHole ? 1 : 0))
          << g.board.PieceLetter[p] << " orientation " << o;
      listed.insert(Normalised(cells));
    }
    // Fewer distinct shapes than orientations means some orientation repeats another.
    EXPECT_EQ(static_cast<int>(listed.size()), n)
        << g.board.PieceLetter[p] << " repeats a position";
    // Equal to the full set of the first orientation's turns and mirrors, so no position is
    // missing and none belongs to another shape.
    EXPECT_EQ(listed, AllPositions(Normalised(ShapeCells(g, base + 1, withHole))))
        << g.board.PieceLetter[p];
  }
}

// Games 2 and 5 must give the same facts, as they differ only in board width. For game 11, 70 plus
// the last piece's 2 orientations gives 72.
INSTANTIATE_TEST_SUITE_P(Sets, LoadedSet,
                         ::testing::Values(SetFacts{2,
                                                    {0, 4, 5, 13, 15, 19, 27, 35, 43, 47, 55, 59},
                                                    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                                                    "UXFIWLNPTYVZ",
                                                    63},
                                           SetFacts{5,
                                                    {0, 4, 5, 13, 15, 19, 27, 35, 43, 47, 55, 59},
                                                    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                                                    "UXFIWLNPTYVZ",
                                                    63},
                                           SetFacts{11,
                                                    {0, 4, 12, 20, 28, 36, 44, 48, 52, 56, 60, 64,
                                                     68, 70},
                                                    {10, 5, 6, 6, 7, 7, 7, 7, 4, 5, 5, 5, 3, 3},
                                                    "ALBRTFNUSEMWYI",
                                                    72}));

// Pieces 5 and 6, 7 and 8, 10 to 12, and 13 and 14 have the same counts of squares; here their
// position sets are compared whole, without the enclosed cell.
TEST(LoadedSet, PiecesOfTheSameShapeDifferOnlyInLetter) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  auto positions = [&g](int p) {
    std::set<Shape> out;
    for (int o = 1; o <= g.board.PieceState[p][OrientationCount]; ++o) {
      out.insert(Normalised(ShapeCells(g, g.board.PieceState[p][ShapeBase] + o, false)));
    }
    return out;
  };
  EXPECT_EQ(positions(5), positions(6));
  EXPECT_EQ(positions(7), positions(8));
  EXPECT_EQ(positions(10), positions(11));
  EXPECT_EQ(positions(10), positions(12));
  EXPECT_EQ(positions(13), positions(14));
}

// The pentomino steps are written for a 12-wide board; loading them for a wider board turns each
// step that reaches the next row into the same move at the new width.
TEST(LoadedSet, StepsToTheNextRowFollowTheBoardWidth) {
  TestProgram narrow;
  narrow.StartAs(2);  // 12 cells a row: the steps as written
  TestProgram wide;
  wide.StartAs(5);  // 22 cells a row
  const Program& a = *narrow.g;
  const Program& b = *wide.g;
  ASSERT_EQ(b.board.BoardWidth, 22);
  // Steps of 9 to 12 reach the next row and gain the 10 cells of extra width, so 11 becomes 21;
  // steps of 1 and 2 stay within a row. A written step outside this list fails the assertion.
  const std::vector<std::pair<int, int>> conversions = {{12, 22}, {11, 21}, {10, 20},
                                                        {9, 19},  {2, 2},   {1, 1}};
  for (int k = 1; k <= 63; ++k) {
    // Step 0 is the anchor itself, zero at any width.
    EXPECT_EQ(b.board.ShapeTable[k][0], 0);
    for (int j = 1; j <= 4; ++j) {
      const int written = a.board.ShapeTable[k][j];
      auto it = std::find_if(conversions.begin(), conversions.end(),
                             [written](auto c) { return c.first == written; });
      ASSERT_NE(it, conversions.end()) << "orientation " << k << " step " << j;
      EXPECT_EQ(b.board.ShapeTable[k][j], it->second) << "orientation " << k << " step " << j;
    }
  }
  // The X as written: one down-left, two right, one down-left.
  EXPECT_EQ(a.board.ShapeTable[5][1], 11);
  EXPECT_EQ(a.board.ShapeTable[5][2], 1);
  // Step 3 is not checked: it is the 1 of the two steps right.
  EXPECT_EQ(a.board.ShapeTable[5][4], 11);
}

TEST(LoadedSet, TheVartelAHasItsStepsAndItsEnclosedCellAtTheVartelWidth) {
  TestProgram t;
  t.StartAs(11);
  const Program& g = *t.g;
  ASSERT_EQ(g.board.BoardWidth, 11);
  // Step 10 is the enclosed cell's offset from the last square. In orientation 1 the running sums
  // give squares at 0, 2, 11, 12, 13, 22, 24, 33, 34 and 35, and 35 - 12 = 23 is row 2, column 1
  // at width 11, with squares at 12 above, 34 below, 22 left and 24 right.
  const int expected[4][11] = {
      {0, 2, 9, 1, 1, 9, 2, 9, 1, 1, -12},
      {0, 1, 1, 1, 9, 2, 8, 1, 1, 1, -12},
      {0, 1, 1, 1, 8, 2, 9, 1, 1, 1, -13},
      {0, 1, 1, 9, 2, 9, 1, 1, 9, 2, -23},
  };
  for (int o = 1; o <= 4; ++o) {
    for (int j = 0; j <= 10; ++j) {
      EXPECT_EQ(g.board.ShapeTable[o][j], expected[o - 1][j])
          << "orientation " << o << " step " << j;
    }
  }
}

TEST(LoadedSet, TheVartelAEnclosesItsEnclosedCellInEveryOrientation) {
  TestProgram t;
  t.StartAs(11);
  const Program& g = *t.g;
  for (int o = 1; o <= g.board.PieceState[1][OrientationCount]; ++o) {
    const Shape cells = ShapeCells(g, g.board.PieceState[1][ShapeBase] + o, true);
    std::set<std::pair<int, int>> squares;
    std::pair<int, int> hole;
    for (auto [r, c, isHole] : cells) {
      if (isHole) {
        hole = {r, c};
      } else {
        squares.insert({r, c});
      }
    }
    // Ten squares, and the enclosed cell is none of them but has a square on each of its four
    // sides.
    ASSERT_EQ(squares.size(), 10u) << "orientation " << o;
    EXPECT_EQ(squares.count(hole), 0u) << "orientation " << o;
    for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      EXPECT_EQ(squares.count({hole.first + dr, hole.second + dc}), 1u)
          << "orientation " << o << " neighbour " << dr << "," << dc;
    }
  }
}

// Each load must overwrite the last: after the vartel set, loading game 5's set at width 14 turns
// the X's written 11 into 13, and loading the vartel set again brings back its letter A and its
// enclosed-cell step.
TEST(LoadedSet, SwitchingSetsReloadsEverything) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  SetupGame(g, Game::FiveByTwelve);
  EXPECT_EQ(g.board.PieceCount, 12);
  EXPECT_EQ(g.board.PieceLetter[1], "U");
  EXPECT_EQ(g.board.PieceState[12][ShapeBase], 59);
  EXPECT_EQ(g.board.ShapeTable[5][1], 13);  // the X's down-left step on a 14-wide board
  SetupGame(g, Game::Vartel);
  EXPECT_EQ(g.board.PieceLetter[1], "A");
  EXPECT_EQ(g.board.ShapeTable[4][10], -23);
}

TEST(LoadedSet, ThePentominoesAreTheTwelveShapesOfFiveSquares) {
  TestProgram t;
  t.StartAs(2);
  const Program& g = *t.g;
  std::set<std::set<Shape>> shapes;
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    const Shape first = ShapeCells(g, g.board.PieceState[p][ShapeBase] + 1, false);
    EXPECT_EQ(first.size(), 5u) << g.board.PieceLetter[p];
    // Each piece is stood for by the set of all its positions, so two pieces alike up to turning
    // or mirroring would collapse into one entry and leave fewer than twelve.
    shapes.insert(AllPositions(Normalised(first)));
  }
  EXPECT_EQ(shapes.size(), 12u);
}

TEST(LoadedSet, EntriesTheSetDoesNotUseKeepWhatTheyHeld) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  const auto vartel = g.board.ShapeTable;
  SetupGame(g, Game::SixByTen);
  // The pentominoes write only steps 0 to 4 of rows 1 to 63, so from step 5 on, and all of rows 64
  // to 72, must still hold the vartel values: loading never clears the table.
  for (int k = 1; k <= 72; ++k) {
    const int firstKept = k <= 63 ? 5 : 0;
    for (int j = firstKept; j < StepCapacity; ++j) {
      EXPECT_EQ(g.board.ShapeTable[k][j], vartel[k][j]) << "orientation " << k << " step " << j;
    }
  }
}

}  // namespace
}  // namespace lumora
