// The main menu and its commands.
#pragma once

#include "editor/editor.h"
#include "expert/expert.h"
#include "model/board_library.h"
#include "model/program.h"

namespace lumora {

// What the main menu works with besides the program: the hooks an Expert
// game chosen from the game list runs with, and where the board library is
// (found once at start-up).
struct MenuSetup {
  ExpertHooks expert{};
  BoardLibraryPlace library{};
};

// Opens the main menu and carries out the command chosen; answers what the
// board editor does next.
MenuChoice MainMenu(Program& g, const MenuSetup& setup);
void StatisticsScreen(Program& g);
void CommandShell(Console& con);

}  // namespace lumora
