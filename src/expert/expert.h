// The Expert game: a 2000-second race over a series of boards.
#pragma once

#include "model/program.h"

namespace lumora {

void PlayExpertGame(Program& g);
void ExpertClock(Program& g);
void DrawClockPanel(Program& g);
void ShowClock(Program& g);
void ExpertEndDialog(Program& g);
void CheerBox(Program& g);

}  // namespace lumora
