#include <memory>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/main_loop.h"
#include "model/program.h"
#include "terminal/terminal_console.h"

int main(int argc, char** argv) {
  // The command line is read before anything sets the locale or the
  // terminal up, so that --help and --version leave the terminal alone.
  const lumora::CommandLineAnswer answer =
      lumora::ReadCommandLine(std::vector<std::string_view>(argv + 1, argv + argc), LUMORA_VERSION);
  if (answer.boards) return lumora::RunBoardCommand(*answer.boards, lumora::RunningProgramFile());
  if (answer.exitStatus) return lumora::PrintCommandLineAnswer(answer);

  lumora::Screen screen;
  std::unique_ptr<lumora::Console> console = lumora::OpenTerminalConsole(screen);
  if (!console) return 1;
  auto program = std::make_unique<lumora::Program>(*console);
  lumora::StartUp(*program);
  lumora::MainLoop(*program, lumora::GameHooks());
}
