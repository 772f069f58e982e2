#include "model/placement.h"

#include "model/games.h"

namespace lumora {

namespace {

// Orientation o of piece p as its row of ShapeTable.
inline const std::array<int16_t, StepCapacity>& StepsOf(const PuzzleBoard& m, int p, int o) {
  return m.ShapeTable[m.PieceState[p][ShapeBase] + o];
}

// True when the vartel set is loaded and p is its A, which owns an enclosed
// cell one extra (negative) step after its last square.
inline bool IsVartelA(const PuzzleBoard& m, int p) { return p == 1 && IsVartelSet(m); }

// Occupancy check and writing of the squares; returns the last square's cell,
// or -1 when the piece does not fit and nothing was changed.
inline int PutSquares(PuzzleBoard& m, int p, int o, int a) {
  const auto& steps = StepsOf(m, p, o);
  int c = a;
  for (int j = 0; j <= m.ShapeSteps; ++j) {
    c += steps[j];
    if (m.BoardGrid[c] != EmptyCell) return -1;
  }
  if (a == 0) return -1;
  c = a;
  for (int j = 0; j <= m.ShapeSteps; ++j) {
    c += steps[j];
    m.BoardGrid[c] = static_cast<int16_t>(p);
  }
  m.PieceState[p][Orientation] = static_cast<int16_t>(o);
  m.PieceState[p][Anchor] = static_cast<int16_t>(a);
  return c;
}

// Clears the piece's squares, and with extraStep also its enclosed cell.
inline void ClearSquares(PuzzleBoard& m, int p, bool extraStep) {
  auto& piece = m.PieceState[p];
  if (piece[Orientation] == 0) return;
  const auto& steps = StepsOf(m, p, piece[Orientation]);
  const int last = m.ShapeSteps + (extraStep ? 1 : 0);
  int c = piece[Anchor];
  for (int j = 0; j <= last; ++j) {
    c += steps[j];
    m.BoardGrid[c] = EmptyCell;
  }
  piece[Orientation] = 0;
}

}  // namespace

void PlacePiece(PuzzleBoard& m, int p, int o, int a) {
  int c = PutSquares(m, p, o, a);
  if (c < 0) return;
  if (IsVartelSet(m) || c <= m.BottomRowCell) return;

  // Dead-region test for a pentomino reaching into the bottom row: walking
  // back over the piece's squares, count the empty cells between each run of
  // its squares in a row and the board's left edge. Everything before the
  // piece's first square is filled, so these cells are closed off from the
  // rest of the board; a count that is not a multiple of five means they
  // cannot be filled with whole pentominoes. The count runs on across holes
  // in the row: the cells beyond a hole belong to the same closed-off area,
  // and stopping at the hole would throw away boards that can be completed.
  const auto& steps = StepsOf(m, p, o);
  const auto& grid = m.BoardGrid;
  const int width = m.BoardWidth;
  int n = 0;
  int j = m.ShapeSteps;
  while (j >= 1) {
    int t = c - 1;
    while (grid[t] == p) {  // the run of squares left of c: c moves to its first
      --t;
      --c;
      --j;
    }
    const int rowStart = t - t % width;  // the left border wall of this row
    for (; t > rowStart; --t) {
      if (grid[t] == EmptyCell) ++n;
    }
    c -= steps[j];
    --j;
  }
  if (n % 5 != 0) RemovePiece(m, p);
}

void PlacePieceUnchecked(PuzzleBoard& m, int p, int o, int a) { PutSquares(m, p, o, a); }

void PlacePieceAtCursor(PuzzleBoard& m, int cursorCell, int p, int o, int a) {
  const auto& steps = StepsOf(m, p, o);
  const int last = m.ShapeSteps + (IsVartelA(m, p) ? 1 : 0);
  bool covered = false;
  int c = a;
  for (int j = 0; j <= last; ++j) {
    c += steps[j];
    if (c == cursorCell) covered = true;
    if (m.BoardGrid[c] != EmptyCell) return;
  }
  if (!covered) return;
  c = a;
  for (int j = 0; j <= last; ++j) {
    c += steps[j];
    m.BoardGrid[c] = steps[j] < 0 ? WallCell : static_cast<int16_t>(p);
  }
  m.PieceState[p][Orientation] = static_cast<int16_t>(o);
  m.PieceState[p][Anchor] = static_cast<int16_t>(a);
}

int EnclosedCell(const PuzzleBoard& m, int p, int o, int a) {
  if (!IsVartelA(m, p) || o < 1) return -1;
  const auto& steps = StepsOf(m, p, o);
  int c = a;
  for (int j = 0; j <= m.ShapeSteps + 1; ++j) c += steps[j];
  return c;
}

void RemovePiece(PuzzleBoard& m, int p) { ClearSquares(m, p, false); }

void RemovePieceWithHole(PuzzleBoard& m, int p) { ClearSquares(m, p, IsVartelA(m, p)); }

}  // namespace lumora
