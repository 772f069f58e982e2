// The piece catalogue: both piece sets as tables of each piece's
// orientations, loaded for the current game at the width of its board.
#pragma once

#include "model/program.h"

namespace lumora {

// Fills PieceLetter, PieceState (OrientationCount, ShapeBase) and ShapeTable
// with the set of the current ShapeSteps (the pentominoes for four steps, the
// vartel set otherwise), converted to the current BoardWidth. ShapeTable
// entries that the set does not use keep what they held.
void LoadPieceSet(PuzzleModel& m);

}  // namespace lumora
