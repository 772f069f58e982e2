/*
 * Checks the pentomino geometry helpers against each other. PentominoOrientations must give each
 * of the twelve letters its distinct orientations, already in corner position, and
 * PentominoOfShape must map each of them back to its letter. NormalForm must be one value per
 * piece, whatever the orientation, position or order of squares. MoveToCorner shifts cells to row
 * and column zero and sorts them.
 */
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace lumora {
namespace {

TEST(PentominoOrientations, TheTwelvePiecesHaveSixtyThreeOrientationsEachNamedOnce) {
  struct Case {
    char letter;
    int orientations;
  };
  // 5 x 8 + 5 x 4 + 2 + 1 = 63, the total checked below.
  const Case cases[] = {{'F', 8}, {'I', 2}, {'L', 8}, {'N', 8}, {'P', 8}, {'T', 4},
                        {'U', 4}, {'V', 4}, {'W', 4}, {'X', 1}, {'Y', 8}, {'Z', 4}};
  std::set<PieceCells> all;
  int total = 0;
  for (const Case& c : cases) {
    const std::vector<PieceCells> orientations = PentominoOrientations(c.letter);
    EXPECT_EQ(static_cast<int>(orientations.size()), c.orientations) << c.letter;
    for (const PieceCells& cells : orientations) {
      PieceCells moved = cells;
      MoveToCorner(moved);
      // A copy that MoveToCorner leaves unchanged shows that each orientation already comes in
      // corner position.
      EXPECT_EQ(moved, cells) << c.letter << " lies in its normal position";
      EXPECT_EQ(PentominoOfShape(cells), c.letter);
      all.insert(cells);
    }
    total += static_cast<int>(orientations.size());
  }
  EXPECT_EQ(total, 63);
  // The set drops duplicates, so 63 entries means no orientation repeats, within a letter or
  // across letters.
  EXPECT_EQ(static_cast<int>(all.size()), 63) << "no two orientations alike";
}

TEST(PentominoOrientations, NoneForALetterThatIsNotAPentominos) {
  EXPECT_TRUE(PentominoOrientations('A').empty());
  // Lower case gets no orientations either.
  EXPECT_TRUE(PentominoOrientations('f').empty());
}

TEST(NormalForm, EachPentominoHasItsOwnAndEveryOrientationSharesIt) {
  std::set<std::vector<GridCell>> forms;
  for (const char letter : PentominoLetters) {
    const std::vector<PieceCells> orientations = PentominoOrientations(letter);
    const std::vector<GridCell> form = NormalForm(orientations.front());
    for (const PieceCells& cells : orientations) EXPECT_EQ(NormalForm(cells), form) << letter;
    forms.insert(form);
  }
  // One form per letter means no two pieces share a normal form.
  EXPECT_EQ(forms.size(), PentominoLetters.size());
}

TEST(NormalForm, DoesNotDependOnWhereOrInWhichOrderTheSquaresLie) {
  // An L far from the corner, its squares out of order.
  const std::vector<GridCell> far = {{9, 7}, {6, 6}, {7, 6}, {8, 6}, {9, 6}};
  const std::vector<GridCell> near = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}};
  EXPECT_EQ(NormalForm(far), NormalForm(near));
  EXPECT_EQ(PentominoOfShape(far), 'L');
}

TEST(PentominoOfShape, NoLetterForSquaresThatAreNoPentomino) {
  const std::vector<GridCell> square = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  const std::vector<GridCell> bar = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};
  EXPECT_EQ(PentominoOfShape(square), 0);
  EXPECT_EQ(PentominoOfShape(bar), 0);
}

TEST(MoveToCorner, MovesTheLowestRowAndColumnToZeroInReadingOrder) {
  std::vector<GridCell> cells = {{5, 3}, {4, 4}, {4, 3}};
  MoveToCorner(cells);
  // The lowest row 4 and column 3 become zero, so {5,3}, {4,4}, {4,3} go to {1,0}, {0,1}, {0,0}.
  // They are then sorted by row, then column.
  EXPECT_EQ(cells, (std::vector<GridCell>{{0, 0}, {0, 1}, {1, 0}}));
}

}  // namespace
}  // namespace lumora
