#include "solver/board_pieces.h"

#include <algorithm>
#include <string_view>

namespace lumora {

namespace {

struct PieceDrawing {
  char letter;
  std::string_view rows;  // '#' a cell of the piece, '/' ends a row
};

constexpr PieceDrawing PieceDrawings[] = {
    {'F', ".##/##./.#."}, {'I', "#####"},     {'L', "####/#..."},   {'N', "##../.###"},
    {'P', "##/##/#."},    {'T', "###/.#./.#."}, {'U', "#.#/###"},   {'V', "#../#../###"},
    {'W', "#../##./.##"}, {'X', ".#./###/.#."}, {'Y', "####/.#.."}, {'Z', "##./.#./.##"},
};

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
  for (const PieceDrawing& drawing : PieceDrawings) {
    if (drawing.letter != letter) continue;
    PieceCells cells{};
    int n = 0;
    int row = 0;
    int column = 0;
    for (char ch : drawing.rows) {
      if (ch == '/') {
        ++row;
        column = 0;
        continue;
      }
      if (ch == '#') cells[static_cast<size_t>(n++)] = {row, column};
      ++column;
    }
    // The maps of a square as large as the piece's drawing turn it every way.
    constexpr int Side = PentominoSize;
    for (SquareMap map : AllSquareMaps) {
      PieceCells turned{};
      for (size_t i = 0; i < cells.size(); ++i) turned[i] = MapCell(map, cells[i], Side, Side);
      turned = Normalized(turned);
      if (std::find(orientations.begin(), orientations.end(), turned) == orientations.end()) {
        orientations.push_back(turned);
      }
    }
  }
  return orientations;
}

}  // namespace lumora
