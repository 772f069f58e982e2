// The symmetries of a board picture: which of the eight rotations and
// reflections of the square map the picture (its cells, holes and pieces in
// place) onto itself.
#pragma once

#include <vector>

#include "model/board_file.h"

namespace lumora {

// The eight maps of the square, the identity first.
enum class SquareMap { Identity, Rotate90, Rotate180, Rotate270, FlipRows, FlipColumns, Transpose, AntiTranspose };

// The eight maps, the identity first.
inline constexpr SquareMap AllSquareMaps[] = {SquareMap::Identity,  SquareMap::Rotate90,    SquareMap::Rotate180,
                                              SquareMap::Rotate270, SquareMap::FlipRows,    SquareMap::FlipColumns,
                                              SquareMap::Transpose, SquareMap::AntiTranspose};

// Where the cell at (row, column) of a height x width picture lands under a
// map (quarter turns turn clockwise).
struct GridCell {
  int row = 0;
  int column = 0;
  bool operator==(const GridCell&) const = default;
};
GridCell MapCell(SquareMap map, GridCell cell, int height, int width);

// The rows of a picture seen through a map (a quarter turn swaps width and height).
std::vector<std::string> MapRows(const std::vector<std::string>& rows, SquareMap map);

// The maps that leave the picture as it is (at least the identity).
std::vector<SquareMap> BoardSymmetries(const BoardPicture& board);

}  // namespace lumora
