// The main menu and its commands.
#pragma once

#include "expert/expert.h"
#include "model/program.h"

namespace lumora {

// The main menu; an Expert game chosen from the game list runs with the
// given hooks.
void MainMenu(Program& g, const ExpertHooks& expert);
void StatisticsScreen(Program& g);
void CommandShell(Console& con);

}  // namespace lumora
