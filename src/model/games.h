// The game boards: geometry, screen layout, piece set and excluded cells.
#pragma once

#include "model/program.h"

namespace lumora {

// The 9x9 board of the fourteen letter pieces, the last game of the list.
inline constexpr int VartelGame = 11;

void InitPalette(PuzzleModel& m);
void SetupGame(Program& g, int game);
void ResetBoard(PuzzleModel& m);
void ApplyBoardShape(PuzzleModel& m);

}  // namespace lumora
