// The piece catalogue: both piece sets as one ordered list of text items,
// read item by item and converted to the width of the current board.
#pragma once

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

}  // namespace lumora
