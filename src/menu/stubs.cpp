// Placeholders until the main menu lands.
#include "menu/menu.h"

namespace lumora {
void MainMenu(Program&) {}
void StatisticsScreen(Program&) {}
void HelpViewer(Program&) {}
void CommandShell(Program&) {}
}  // namespace lumora
