// The game boards: geometry, screen layout, piece set and excluded cells.
#pragma once

#include "model/program.h"

namespace lumora {

void InitPalette(Program& g);
void SetupGame(Program& g, int game);
void ResetBoard(Program& g);
void ApplyBoardShape(Program& g);

}  // namespace lumora
