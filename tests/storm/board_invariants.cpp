#include "storm/board_invariants.h"

#include <array>
#include <set>
#include <sstream>

namespace lumora::testing {

namespace {

constexpr int GridSize = static_cast<int>(std::tuple_size_v<decltype(PuzzleModel::BoardGrid)>);
constexpr int ShapeRows = static_cast<int>(std::tuple_size_v<decltype(PuzzleModel::ShapeTable)>);

// The cells piece p covers by its anchor and steps; false when a step leaves
// the grid.
bool CoveredCells(const Program& g, int p, std::set<int>& cells, int& enclosed) {
  const auto& piece = g.PieceState[p];
  const int row = piece[ShapeBase] + piece[Orientation];
  if (row < 0 || row >= ShapeRows) return false;
  const auto& steps = g.ShapeTable[row];
  int cell = piece[Anchor];
  for (int j = 0; j <= g.ShapeSteps; ++j) {
    cell += steps[j];
    if (cell < 0 || cell > g.LastCell) return false;
    cells.insert(cell);
  }
  enclosed = -1;
  if (p == 1 && g.ShapeSteps > 5) {
    enclosed = cell + steps[g.ShapeSteps + 1];
    if (enclosed < 0 || enclosed > g.LastCell) return false;
  }
  return true;
}

}  // namespace

std::string BoardInvariantFault(const Program& g) {
  std::ostringstream out;
  if (g.PieceCount != 12 && g.PieceCount != 14) {
    out << "PieceCount " << g.PieceCount;
    return out.str();
  }
  if (g.LastCell < 0 || g.LastCell >= GridSize) {
    out << "LastCell " << g.LastCell << " outside the grid";
    return out.str();
  }
  if (g.NextLevel < 1 || g.NextLevel > g.PieceCount + 1) {
    out << "NextLevel " << g.NextLevel;
    return out.str();
  }
  std::array<int, 16> cellsOf{};
  for (int c = 0; c <= g.LastCell; ++c) {
    const int v = g.BoardGrid[c];
    if (v == EmptyCell || v == WallCell) continue;
    if (v < 1 || v > g.PieceCount) {
      out << "cell " << c << " holds " << v;
      return out.str();
    }
    ++cellsOf[v];
  }
  for (int p = 1; p <= g.PieceCount; ++p) {
    const auto& piece = g.PieceState[p];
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
    for (int c : cells) {
      if (g.BoardGrid[c] != p) {
        out << "piece " << p << " should cover cell " << c << ", which holds " << g.BoardGrid[c];
        return out.str();
      }
    }
    if (static_cast<int>(cells.size()) != cellsOf[p]) {
      out << "piece " << p << " covers " << cellsOf[p] << " cells, its shape " << cells.size();
      return out.str();
    }
    if (enclosed >= 0 && g.BoardGrid[enclosed] != WallCell) {
      out << "the A's enclosed cell " << enclosed << " holds " << g.BoardGrid[enclosed];
      return out.str();
    }
  }
  return "";
}

std::string EditorInvariantFault(const Program& g) {
  std::ostringstream out;
  int placed = 0;
  for (int p = 1; p <= g.PieceCount; ++p) placed += g.PieceState[p][Orientation] != 0 ? 1 : 0;
  if (g.NextLevel != placed + 1) {
    out << "NextLevel " << g.NextLevel << " with " << placed << " pieces on the board";
    return out.str();
  }
  if (g.CursorCell <= 0 || g.CursorCell > g.LastCell) {
    out << "the cursor on cell " << g.CursorCell << " of 0.." << g.LastCell;
    return out.str();
  }
  return "";
}

}  // namespace lumora::testing
