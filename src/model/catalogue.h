// The piece catalogue: both piece sets as one ordered list of text items,
// read item by item and converted to the width of the current board.
#pragma once

#include <array>
#include <string>

#include "model/program.h"

namespace lumora {

// Number of items in the catalogue (pentominoes, vartel set, "loppu").
inline constexpr int CatalogueSize = 953;

// One catalogue item; n = 0 rewinds before the pentomino set, n = 10 jumps to
// the pentomino set's last item, n = 1 reads the next item.
std::string ReadPieceItem(PuzzleModel& m, int n);

// Fills PieceLetter, PieceState (OrientationCount, ShapeBase) and ShapeTable
// for the set of the current ShapeSteps, at the current BoardWidth.
void LoadPieceSet(PuzzleModel& m);

// A square of a piece: row and column from the piece's first square.
struct PieceSquare {
  int row = 0;
  int column = 0;
  auto operator<=>(const PieceSquare&) const = default;
};

// The five squares of a pentomino (letter one of FILNPTUVWXYZ) in its first
// orientation of the catalogue, in reading order; all zeros for any other letter.
std::array<PieceSquare, 5> PentominoSquares(char letter);

}  // namespace lumora
