// Program start and the main loop.
#pragma once

#include <string>

#include "model/program.h"

namespace lumora {

// Wires the calls that go up the layers (the editor's menu and Expert clock).
void WireSeams(Program& g);
// Start-up: tables, colours, the help, the first game.
void StartUp(Program& g);
// The main loop: edit, solve, report, for ever (the program ends through the
// exit question). A pass that fails shows its fault and the loop goes on.
[[noreturn]] void MainLoop(Program& g);
// One pass of the main loop: edit, then solve and report unless the editor
// asked for a new game.
void MainLoopPass(Program& g);
// Shows what went wrong in a box over the screen until a key is pressed;
// the screen is as it was afterwards.
void ShowFault(Console& con, const std::string& what);

}  // namespace lumora
