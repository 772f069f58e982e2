// The symmetries of a board picture: which of the eight rotations and
// reflections of the square map the picture (its cells, holes and pieces in
// place) onto itself.
#pragma once

#include <vector>

#include "model/board_file.h"
#include "model/geometry.h"

namespace lumora {

// The rows of a picture seen through a map (a quarter turn swaps width and height).
std::vector<std::string> MapRows(const std::vector<std::string>& rows, SquareMap map);

// The maps that leave the picture as it is (at least the identity).
std::vector<SquareMap> BoardSymmetries(const BoardPicture& board);

}  // namespace lumora
