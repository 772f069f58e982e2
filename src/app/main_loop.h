// Program start and the main loop.
#pragma once

#include "model/program.h"

namespace lumora {

// Wires the calls that go up the layers (the editor's menu and Expert clock).
void WireSeams(Program& g);
// Start-up: tables, colours, the help, the first game.
void StartUp(Program& g);
// The main loop: edit, solve, report, for ever (the program ends through the
// exit question).
[[noreturn]] void MainLoop(Program& g);
// One pass of the main loop; false when the editor asked for a new game.
void MainLoopPass(Program& g);

}  // namespace lumora
