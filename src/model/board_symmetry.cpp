/*
 * Finds a board picture's symmetries by mapping its rows through each square map and keeping the
 * maps that give back the same rows.
 */
#include "model/board_symmetry.h"

#include <algorithm>
#include <string>

namespace lumora {

std::vector<std::string> MapRows(const std::vector<std::string>& rows, SquareMap map) {
  const int height = static_cast<int>(rows.size());
  int width = 0;
  for (const std::string& row : rows) width = std::max(width, static_cast<int>(row.size()));
  const bool swaps = SwapsSides(map);
  // A quarter turn swaps the dimensions: 3 rows of 5 become 5 rows of 3. Short rows are padded
  // with CellOutside.
  std::vector<std::string> out(
      static_cast<size_t>(swaps ? width : height),
      std::string(static_cast<size_t>(swaps ? height : width), CellOutside));
  for (int r = 0; r < height; ++r) {
    const std::string& row = rows[static_cast<size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      const GridCell to = MapCell(map, {r, c}, height, width);
      out[static_cast<size_t>(to.row)][static_cast<size_t>(to.column)] =
          row[static_cast<size_t>(c)];
    }
  }
  return out;
}

std::vector<SquareMap> BoardSymmetries(const BoardPicture& board) {
  std::vector<SquareMap> symmetries;
  for (SquareMap map : AllSquareMaps) {
    // Whole rows are compared, so piece letters as well as holes must land on their own kind.
    if (MapRows(board.rows, map) == board.rows) symmetries.push_back(map);
  }
  return symmetries;
}

}  // namespace lumora
