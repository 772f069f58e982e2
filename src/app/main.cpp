/*
 * Starts the program. The command line is read first, and each command that needs no terminal ends
 * main with its own exit status: a board command, --progress, the texts of --help, --version or a
 * refused line, --config, and a puzzle that is printed or fails. Only after that are a puzzle or
 * board to play read and checked, the settings loaded with --theme over them, and the terminal
 * console opened. A Program is built on that console, started on the puzzle, the board or the 6x10
 * game, and handed to MainLoop, which never returns, so main needs no return of its own after it.
 */
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/main_loop.h"
#include "app/progress_command.h"
#include "app/puzzle_commands.h"
#include "app/puzzle_play.h"
#include "model/program.h"
#include "puzzles/progress_file.h"
#include "terminal/terminal_console.h"

int main(int argc, char** argv) {
  // The command line is read before anything sets the locale or the
  // terminal up, so that --help and --version leave the terminal alone.
  const lumora::CommandLineAnswer answer =
      lumora::ReadCommandLine(std::vector<std::string_view>(argv + 1, argv + argc), LUMORA_VERSION);
  // The board command is looked at before anything else in the answer, and its status is main's
  // exit status.
  if (answer.boards) return lumora::RunBoardCommand(*answer.boards, lumora::RunningProgramFile());
  if (answer.showProgress) {
    return lumora::PrintCommandLineAnswer(lumora::ProgressCommandAnswer(
        lumora::ProgressFileFromEnvironment(), lumora::LocalDateToday()));
  }
  // An answer with an exit status is only texts to print; an answer without one goes on towards
  // the game.
  if (answer.exitStatus) return lumora::PrintCommandLineAnswer(answer);
  // The settings file with --theme over it.
  const auto settingsInEffect = [&answer] {
    lumora::SettingsRead read = lumora::LoadSettings(lumora::SettingsFileFromEnvironment());
    if (answer.theme) read.settings.theme = *answer.theme;
    return read;
  };
  if (answer.printSettings) {
    return lumora::PrintCommandLineAnswer(lumora::SettingsAnswer(settingsInEffect()));
  }
  // The board to play is read and checked before the terminal is touched.
  std::optional<lumora::BoardPicture> board;
  std::optional<lumora::PuzzleToPlay> puzzle;
  if (answer.puzzle) {
    auto outcome = lumora::RunPuzzleCommand(*answer.puzzle, lumora::RunningProgramFile());
    // A failing puzzle command has already written its fault to standard error, and a printed
    // puzzle also comes back as a status, so only a puzzle to play goes on.
    if (const int* status = std::get_if<int>(&outcome)) return *status;
    puzzle = std::get<lumora::PuzzleToPlay>(std::move(outcome));
  }
  if (answer.playBoard) {
    auto found = lumora::BoardToPlay(*answer.playBoard, lumora::RunningProgramFile());
    if (const auto* fault = std::get_if<std::string>(&found)) {
      std::fprintf(stderr, "%s\n", fault->c_str());
      return lumora::UsageErrorStatus;
    }
    board = std::get<lumora::BoardPicture>(std::move(found));
  }

  // The settings are read once, and their faults told, before the screen
  // opens; a bad line never stops the game.
  const lumora::SettingsRead read = settingsInEffect();
  for (const std::string& fault : read.faults) std::fprintf(stderr, "%s\n", fault.c_str());
  const lumora::Settings& settings = read.settings;
  // A theme name that ThemeNamed does not know falls back to the default theme instead of stopping
  // the game.
  const lumora::Theme theme = lumora::ThemeNamed(settings.theme).value_or(lumora::DefaultTheme());

  lumora::Screen screen;
  std::unique_ptr<lumora::Console> console = lumora::OpenTerminalConsole(
      screen, {.theme = theme, .mouse = settings.mouse, .bell = settings.bell});
  // Without a terminal console nothing has started, and the exit status is 1.
  if (!console) return 1;
  const bool lettersView =
      settings.lettersView || lumora::ThemeNeedsLetters(theme, console->ColourCount());
  auto program = std::make_unique<lumora::Program>(*console);
  const lumora::BoardLibraryPlace library =
      lumora::LocateBoardLibrary(lumora::RunningProgramFile());
  auto play = std::make_unique<lumora::PuzzlePlay>(
      lumora::OpenPuzzlePlay(library, lumora::ProgressFileFromEnvironment(), lumora::LocalToday));
  // The puzzle is checked before the board, so the game starts on the puzzle if both are set;
  // NoteSetUp gives the puzzle play the puzzle's identity, for its clock, its hints and its
  // record.
  if (puzzle) {
    lumora::StartUp(*program, puzzle->picture, lettersView);
    lumora::NoteSetUp(*program, *play, puzzle->identity);
  } else if (board) {
    lumora::StartUp(*program, *board, lettersView);
  } else {
    lumora::StartUp(*program, lettersView);
  }
  lumora::MainLoop(*program, lumora::GameHooks(*play, settings.keys));
}
