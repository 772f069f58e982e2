/*
 * Builds a pentomino's distinct orientations: its cells are normalized, every square map is
 * applied, and each result is normalized again and kept only if no earlier map gave the same
 * shape.
 */
#include "solver/board_pieces.h"

#include <algorithm>
#include <string_view>

#include "model/catalogue.h"

namespace lumora {

namespace {

// Shifting to row and column 0 and then sorting makes two placements of the same shape equal as
// arrays, which the duplicate test below relies on.
PieceCells Normalized(PieceCells cells) {
  int top = cells[0].row;
  int left = cells[0].column;
  for (const GridCell& cell : cells) {
    top = std::min(top, cell.row);
    left = std::min(left, cell.column);
  }
  for (GridCell& cell : cells) cell = {cell.row - top, cell.column - left};
  std::sort(cells.begin(), cells.end(), [](const GridCell& a, const GridCell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  return cells;
}

}  // namespace

std::vector<PieceCells> PentominoOrientations(char letter) {
  std::vector<PieceCells> orientations;
  // A letter outside PentominoLetters returns the empty list.
  if (PentominoLetters.find(letter) == std::string_view::npos) return orientations;
  PieceCells cells{};
  const auto squares = PentominoSquares(letter);
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = {squares[i].row, squares[i].column};
  // Normalizing first keeps every coordinate inside the Side-by-Side square the maps work on.
  cells = Normalized(cells);
  // The maps of a square as large as the piece turn it every way.
  constexpr int Side = PentominoSize;
  for (SquareMap map : AllSquareMaps) {
    PieceCells turned{};
    for (size_t i = 0; i < cells.size(); ++i) turned[i] = MapCell(map, cells[i], Side, Side);
    turned = Normalized(turned);
    // A map that reproduces an earlier shape adds nothing.
    if (std::find(orientations.begin(), orientations.end(), turned) == orientations.end()) {
      orientations.push_back(turned);
    }
  }
  return orientations;
}

}  // namespace lumora
