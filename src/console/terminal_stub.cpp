// Placeholder until the terminal backend lands.
#include "console/terminal_console.h"

namespace lumora {
std::unique_ptr<Console> OpenTerminalConsole(Screen&) { return nullptr; }
}  // namespace lumora
