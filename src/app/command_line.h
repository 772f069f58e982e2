// The program's command line. --help and --version print a text and end,
// --boards and --solve run a board command without the terminal, --progress
// prints the kept progress without it, --board
// starts the game on a board of its own, and anything else is refused. This
// is decided before the terminal or the locale is touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/board_commands.h"
#include "app/puzzle_commands.h"
#include "app/settings.h"

namespace lumora {

// Exit status for a command line the program does not accept, or a board,
// puzzle code, level, seed or date it cannot read.
inline constexpr int UsageErrorStatus = 2;
// Exit status for a command that could not do its work: a library that is
// missing or broken, no puzzle found, progress that cannot be read at all,
// standard output that cannot be written.
inline constexpr int FailureStatus = 1;

struct CommandLineAnswer {
  std::optional<int> exitStatus;           // empty: start the game
  std::string out;                         // for standard output
  std::string err;                         // for standard error
  std::optional<BoardRequest> boards{};    // a board command to run instead
  std::optional<std::string> playBoard{};  // --board: the board to start the game on
  bool showProgress = false;               // --progress: print the kept progress
  std::optional<PuzzleRequest> puzzle{};   // a puzzle command to run instead
  bool printSettings = false;              // --config: print the settings in effect
  std::optional<std::string> theme{};      // --theme: the colour theme for this run
};

// args are the arguments after the program's name.
CommandLineAnswer ReadCommandLine(const std::vector<std::string_view>& args,
                                  std::string_view version);

// What --config prints: the settings in effect, and the settings file's
// faults, which make the exit status UsageErrorStatus.
CommandLineAnswer SettingsAnswer(const SettingsRead& read);

// Writes the answer's texts to standard output and standard error and gives
// the exit status; a failed write (a full disk, a closed pipe) is reported
// and makes it 1.
int PrintCommandLineAnswer(const CommandLineAnswer& answer);

}  // namespace lumora
