// The twelve pentominoes as cells, and each one's distinct orientations.
#pragma once

#include <array>
#include <vector>

#include "model/board_symmetry.h"

namespace lumora {

inline constexpr int PentominoSize = 5;

// A piece's cells, moved so that its lowest row and column are 0, in
// row-then-column order.
using PieceCells = std::array<GridCell, PentominoSize>;

// The distinct orientations (turns and reflections) of the pentomino with
// that letter; none for a letter that is not a pentomino's.
std::vector<PieceCells> PentominoOrientations(char letter);

}  // namespace lumora
