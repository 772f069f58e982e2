/*
 * Checks a Program's board and piece table and returns the first broken rule as text, or "" when
 * all hold. BoardInvariantFault checks the piece count, the LastCell range and the NextLevel range
 * first. It then tallies each cell's piece and compares every piece on the board against the cells
 * CoveredCells derives from its anchor and shape steps. EditorInvariantFault adds the editor's
 * NextLevel and cursor rules. Each check returns at once, so only one fault is reported.
 */
#include "storm/board_invariants.h"

#include <array>
#include <set>
#include <sstream>

namespace lumora::testing {

namespace {

// Both sizes come from the array types, so the range checks follow the arrays' declared lengths.
constexpr int GridSize = static_cast<int>(std::tuple_size_v<decltype(PuzzleBoard::BoardGrid)>);
constexpr int ShapeRows = static_cast<int>(std::tuple_size_v<decltype(PuzzleBoard::ShapeTable)>);

// The cells piece p covers by its anchor and steps; false when a step leaves
// the grid.
bool CoveredCells(const Program& g, int p, std::set<int>& cells, int& enclosed) {
  // The shape row is ShapeBase plus Orientation. The steps are added one after another to the
  // anchor, ShapeSteps+1 of them, so anchor 20 with steps 0, 1, 1 covers 20, 21, 22; a shape that
  // revisits a cell collapses in the set.
  const auto& piece = g.board.PieceState[p];
  const int row = piece[ShapeBase] + piece[Orientation];
  if (row < 0 || row >= ShapeRows) return false;
  const auto& steps = g.board.ShapeTable[row];
  int cell = piece[Anchor];
  for (int j = 0; j <= g.board.ShapeSteps; ++j) {
    cell += steps[j];
    if (cell < 0 || cell > g.board.LastCell) return false;
    cells.insert(cell);
  }
  enclosed = -1;
  // Only piece 1, and only with more than five steps, has an enclosed cell: one step beyond its
  // last covered cell.
  if (p == 1 && g.board.ShapeSteps > 5) {
    enclosed = cell + steps[g.board.ShapeSteps + 1];
    if (enclosed < 0 || enclosed > g.board.LastCell) return false;
  }
  return true;
}

}  // namespace

std::string BoardInvariantFault(const Program& g) {
  std::ostringstream out;
  // A library board plays a subset of the twelve pentominoes.
  const bool subset =
      g.board.GameId == Game::LibraryBoard && g.board.PieceCount >= 1 && g.board.PieceCount <= 12;
  if (g.board.PieceCount != 12 && g.board.PieceCount != 14 && !subset) {
    out << "PieceCount " << g.board.PieceCount;
    return out.str();
  }
  // LastCell must lie inside the grid before the cells up to it are read.
  if (g.board.LastCell < 0 || g.board.LastCell >= GridSize) {
    out << "LastCell " << g.board.LastCell << " outside the grid";
    return out.str();
  }
  // NextLevel runs from 1, nothing placed, up to PieceCount+1, all placed.
  if (g.board.NextLevel < 1 || g.board.NextLevel > g.board.PieceCount + 1) {
    out << "NextLevel " << g.board.NextLevel;
    return out.str();
  }
  std::array<int, PieceCapacity> cellsOf{};
  for (int c = 0; c <= g.board.LastCell; ++c) {
    const int v = g.board.BoardGrid[c];
    if (v == EmptyCell || v == WallCell) continue;
    // Anything other than empty or wall must be a piece number of the loaded set.
    if (v < 1 || v > g.board.PieceCount) {
      out << "cell " << c << " holds " << v;
      return out.str();
    }
    ++cellsOf[v];
  }
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    const auto& piece = g.board.PieceState[p];
    // Orientation 0 means the piece is off the board, so it must cover no cell.
    if (piece[Orientation] == 0) {
      if (cellsOf[p] != 0) {
        out << "piece " << p << " is off the board but covers " << cellsOf[p] << " cells";
        return out.str();
      }
      continue;
    }
    if (piece[Orientation] < 0 || piece[Orientation] > piece[OrientationCount]) {
      out << "piece " << p << " has orientation " << piece[Orientation] << " of "
          << piece[OrientationCount];
      return out.str();
    }
    std::set<int> cells;
    int enclosed = -1;
    if (!CoveredCells(g, p, cells, enclosed)) {
      out << "piece " << p << " at anchor " << piece[Anchor] << " reaches outside the board";
      return out.str();
    }
    // Every cell of the shape must hold this piece, and the count check after it rules out stray
    // cells elsewhere on the grid.
    for (int c : cells) {
      if (g.board.BoardGrid[c] != p) {
        out << "piece " << p << " should cover cell " << c << ", which holds "
            << g.board.BoardGrid[c];
        return out.str();
      }
    }
    if (static_cast<int>(cells.size()) != cellsOf[p]) {
      out << "piece " << p << " covers " << cellsOf[p] << " cells, its shape " << cells.size();
      return out.str();
    }
    // The enclosed cell must be a wall.
    if (enclosed >= 0 && g.board.BoardGrid[enclosed] != WallCell) {
      out << "the A's enclosed cell " << enclosed << " holds " << g.board.BoardGrid[enclosed];
      return out.str();
    }
  }
  return "";
}

std::string EditorInvariantFault(const Program& g) {
  std::ostringstream out;
  int placed = 0;
  for (int p = 1; p <= g.board.PieceCount; ++p)
    placed += g.board.PieceState[p][Orientation] != 0 ? 1 : 0;
  if (g.board.NextLevel != placed + 1) {
    out << "NextLevel " << g.board.NextLevel << " with " << placed << " pieces on the board";
    return out.str();
  }
  // Cell 0 is rejected as well: the cursor must be in 1..LastCell.
  if (g.cursor.CursorCell <= 0 || g.cursor.CursorCell > g.board.LastCell) {
    out << "the cursor on cell " << g.cursor.CursorCell << " of 0.." << g.board.LastCell;
    return out.str();
  }
  return "";
}

}  // namespace lumora::testing
