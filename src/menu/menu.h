// The main menu and its commands.
#pragma once

#include "model/program.h"

namespace lumora {

void MainMenu(Program& g);
void StatisticsScreen(Program& g);
void CommandShell(Program& g);

}  // namespace lumora
