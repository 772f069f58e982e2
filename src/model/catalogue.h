// The piece catalogue: both piece sets as tables of each piece's
// orientations, loaded for the current game at the width of its board.
#pragma once

#include "model/geometry.h"
#include "model/program.h"

namespace lumora {

// Fills PieceLetter, PieceState (OrientationCount, ShapeBase) and ShapeTable
// with the set of the current ShapeSteps (the pentominoes for four steps, the
// vartel set otherwise), converted to the current BoardWidth. ShapeTable
// entries that the set does not use keep what they held.
void LoadPieceSet(PuzzleBoard& m);

// The five squares of a pentomino (letter one of PentominoLetters) in its
// first orientation of the catalogue, in reading order from its first square;
// all zeros for any other letter.
PieceCells PentominoSquares(char letter);

}  // namespace lumora
