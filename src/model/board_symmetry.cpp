#include "model/board_symmetry.h"

#include <algorithm>
#include <string>

namespace lumora {

GridCell MapCell(SquareMap map, GridCell cell, int height, int width) {
  const int r = cell.row;
  const int c = cell.column;
  switch (map) {
    case SquareMap::Identity: return {r, c};
    case SquareMap::Rotate90: return {c, height - 1 - r};
    case SquareMap::Rotate180: return {height - 1 - r, width - 1 - c};
    case SquareMap::Rotate270: return {width - 1 - c, r};
    case SquareMap::FlipRows: return {height - 1 - r, c};
    case SquareMap::FlipColumns: return {r, width - 1 - c};
    case SquareMap::Transpose: return {c, r};
    case SquareMap::AntiTranspose: return {width - 1 - c, height - 1 - r};
  }
  return cell;
}

namespace {

bool SwapsSides(SquareMap map) {
  return map == SquareMap::Rotate90 || map == SquareMap::Rotate270 || map == SquareMap::Transpose ||
         map == SquareMap::AntiTranspose;
}

}  // namespace

std::vector<std::string> MapRows(const std::vector<std::string>& rows, SquareMap map) {
  const int height = static_cast<int>(rows.size());
  int width = 0;
  for (const std::string& row : rows) width = std::max(width, static_cast<int>(row.size()));
  const bool swaps = SwapsSides(map);
  std::vector<std::string> out(static_cast<size_t>(swaps ? width : height),
                               std::string(static_cast<size_t>(swaps ? height : width), CellOutside));
  for (int r = 0; r < height; ++r) {
    const std::string& row = rows[static_cast<size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      const GridCell to = MapCell(map, {r, c}, height, width);
      out[static_cast<size_t>(to.row)][static_cast<size_t>(to.column)] = row[static_cast<size_t>(c)];
    }
  }
  return out;
}

std::vector<SquareMap> BoardSymmetries(const BoardPicture& board) {
  std::vector<SquareMap> symmetries;
  for (SquareMap map : AllSquareMaps) {
    if (MapRows(board.rows, map) == board.rows) symmetries.push_back(map);
  }
  return symmetries;
}

}  // namespace lumora
