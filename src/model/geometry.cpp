/*
 * Maps cells of a grid under the eight symmetries of the square, and uses those maps to bring any
 * shape to one comparable form. That form is how a set of squares is recognised as a pentomino,
 * and how each pentomino's distinct orientations are listed. Each result is shifted to its corner
 * and sorted, so equal shapes compare equal.
 */
#include "model/geometry.h"

#include <algorithm>

#include "model/catalogue.h"

namespace lumora {

bool SwapsSides(SquareMap map) {
  return map == SquareMap::Rotate90 || map == SquareMap::Rotate270 || map == SquareMap::Transpose ||
         map == SquareMap::AntiTranspose;
}

// Example: Rotate90 on a 3x4 picture sends (0,0) to (0,2), the top right of the 4x3 result.
GridCell MapCell(SquareMap map, GridCell cell, int height, int width) {
  const int r = cell.row;
  const int c = cell.column;
  switch (map) {
    case SquareMap::Identity:
      return {r, c};
    case SquareMap::Rotate90:
      return {c, height - 1 - r};
    case SquareMap::Rotate180:
      return {height - 1 - r, width - 1 - c};
    case SquareMap::Rotate270:
      return {width - 1 - c, r};
    case SquareMap::FlipRows:
      return {height - 1 - r, c};
    case SquareMap::FlipColumns:
      return {r, width - 1 - c};
    case SquareMap::Transpose:
      return {c, r};
    case SquareMap::AntiTranspose:
      return {width - 1 - c, height - 1 - r};
  }
  // Reached only for a value outside the enum; the cell comes back unchanged.
  return cell;
}

void MoveToCorner(std::span<GridCell> squares) {
  if (squares.empty()) return;
  // Starting from a real square keeps the minimum among the squares; e.g. {(2,3),(4,1)} gives
  // corner (2,1) and becomes {(0,2),(2,0)}.
  GridCell corner = squares.front();
  for (const GridCell& s : squares) {
    corner.row = std::min(corner.row, s.row);
    corner.column = std::min(corner.column, s.column);
  }
  for (GridCell& s : squares) s = {s.row - corner.row, s.column - corner.column};
  // Sorting makes equal shapes equal lists, which the == and < comparisons below rely on.
  std::sort(squares.begin(), squares.end());
}

namespace {

// Any square at least as large as the shape: the maps turn the shape within it.
int Side(std::span<const GridCell> squares) {
  int side = 1;
  for (const GridCell& s : squares) side = std::max({side, s.row + 1, s.column + 1});
  return side;
}

}  // namespace

std::vector<GridCell> NormalForm(std::span<const GridCell> squares) {
  std::vector<GridCell> best;
  // One side for height and width keeps every map in range; MoveToCorner then removes the offset a
  // map leaves.
  const int side = Side(squares);
  for (SquareMap map : AllSquareMaps) {
    std::vector<GridCell> mapped;
    mapped.reserve(squares.size());
    for (const GridCell& s : squares) mapped.push_back(MapCell(map, s, side, side));
    MoveToCorner(mapped);
    if (best.empty() || mapped < best) best = std::move(mapped);
  }
  return best;
}

char PentominoOfShape(std::span<const GridCell> squares) {
  const std::vector<GridCell> form = NormalForm(squares);
  for (const char letter : PentominoLetters) {
    const PieceCells cells = PentominoSquares(letter);
    if (NormalForm(cells) == form) return letter;
  }
  return 0;
}

std::vector<PieceCells> PentominoOrientations(char letter) {
  std::vector<PieceCells> orientations;
  if (PentominoLetters.find(letter) == std::string_view::npos) return orientations;
  PieceCells cells = PentominoSquares(letter);
  MoveToCorner(cells);
  // The maps of a square as large as the piece turn it every way.
  constexpr int Side = PentominoSize;
  for (SquareMap map : AllSquareMaps) {
    PieceCells turned{};
    for (size_t i = 0; i < cells.size(); ++i) turned[i] = MapCell(map, cells[i], Side, Side);
    MoveToCorner(turned);
    if (std::find(orientations.begin(), orientations.end(), turned) == orientations.end()) {
      orientations.push_back(turned);
    }
  }
  return orientations;
}

}  // namespace lumora
