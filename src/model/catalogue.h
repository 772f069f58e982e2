// The piece catalogue: both piece sets as tables of each piece's
// orientations, loaded for the current game at the width of its board.
#pragma once

#include <array>

#include "model/program.h"

namespace lumora {

// Fills PieceLetter, PieceState (OrientationCount, ShapeBase) and ShapeTable
// with the set of the current ShapeSteps (the pentominoes for four steps, the
// vartel set otherwise), converted to the current BoardWidth. ShapeTable
// entries that the set does not use keep what they held.
void LoadPieceSet(PuzzleBoard& m);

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
