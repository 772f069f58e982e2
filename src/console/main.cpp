/*
 * Opens a terminal console over one Screen and exits with 1 if that fails; otherwise it builds,
 * wires, starts and runs the program, in that order.
 */
#include <cstdio>
#include <memory>

#include "console/main_loop.h"
#include "console/terminal_console.h"
#include "model/program.h"

int main() {
  lumora::Screen screen;
  std::unique_ptr<lumora::Console> console = lumora::OpenTerminalConsole(screen);
  if (!console) return 1;
  auto program = std::make_unique<lumora::Program>(*console);
  lumora::WireSeams(*program);
  lumora::StartUp(*program);
  lumora::MainLoop(*program);
}
