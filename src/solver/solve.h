// The main loop's solve: the symmetric start positions of the empty boards,
// the vartel start, or one search from the player's position; then the
// outcome report.
#pragma once

#include "model/program.h"

namespace lumora {

void Solve(Program& g);
void ReportOutcome(Program& g);

}  // namespace lumora
