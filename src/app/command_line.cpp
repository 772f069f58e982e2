/*
 * Turns the program's arguments into a CommandLineAnswer: an exit status with texts for standard
 * output and standard error, or a request (a board to play, a board command, a puzzle command,
 * progress, settings) that the caller carries out. ReadCommandLine first takes every --theme THEME
 * out. ReadCommandLineWithoutTheme then tries the command readers in a fixed order; each gives
 * nullopt when its own option is absent, so the first reader that sees its option decides the
 * whole line. PrintCommandLineAnswer writes an answer's two texts and gives its status, failing
 * when standard output cannot be written.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "console/escaped_text.h"

namespace lumora {
namespace {

// What --help prints; every refusal made by Refuse also puts it after the complaint.
constexpr std::string_view UsageText =
    "Usage: lumora [--help | --version]\n"
    "       lumora --board BOARD\n"
    "       lumora --boards\n"
    "       lumora --solve BOARD [--print]\n"
    "       lumora --generate BOARD --level LEVEL [--seed N]\n"
    "       lumora --puzzle CODE\n"
    "       lumora --daily [--print] [--date YYYY-MM-DD]\n"
    "       lumora --progress\n"
    "       lumora --config\n"
    "\n"
    "Lumora is a pentomino puzzle game for the text terminal: lay the pieces on a\n"
    "board with the keyboard, or let the game find every solution of your position.\n"
    "\n"
    "Keys on the board:\n"
    "  arrows              move the cursor\n"
    "  a piece's letter    put that piece under the cursor; again to turn it\n"
    "  Delete              take the piece under the cursor off\n"
    "  Backspace, Ctrl+Y   undo, redo: a piece put, turned or taken off (not in\n"
    "                      the Expert game)\n"
    "  Page Up, Page Down  page through the solutions of the last search\n"
    "  ?                   a hint: can the position be completed, what goes next\n"
    "  F1, F2              the help; letters in the pieces' cells (on and off)\n"
    "  Enter               the main menu: Solve, Game select, Help, Exit, ...\n"
    "  Ctrl+C              the exit question\n"
    "  the mouse           a click chooses a board cell, a tray piece or a menu\n"
    "                      entry; the wheel pages through the solutions\n"
    "While a search runs: - slows it down, + runs it at full speed, Esc stops it.\n"
    "\n"
    "More boards and the puzzles (boards with pieces in place and one way to\n"
    "complete them): Enter, Game select, then Board library, the list's last entry.\n"
    "\n"
    "Files in the folder the game runs in: thonor (the Table of Honor),\n"
    "lumhelp.txt (the help text, written when missing) and the solution files\n"
    "you name; your progress is kept apart (see --progress), and your settings\n"
    "(other keys, colour themes, the mouse and the bell off) too (see --config).\n"
    "\n"
    "Terminal: at least 80 columns by 25 rows, a UTF-8 locale (LANG=C.UTF-8 will\n"
    "do) and a TERM that terminfo knows.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "  --board BOARD\n"
    "             play BOARD (a board file, or else the name of a library board\n"
    "             such as 6x10) instead of the 6x10 board the game starts on\n"
    "  --boards   list the board library: each board's size, pieces and solutions\n"
    "  --solve BOARD\n"
    "             count every solution of BOARD (a board file, or else the name of\n"
    "             a library board such as 6x10) and print the counts, the\n"
    "             placements tried and the time; Ctrl+C stops it (exit status 130)\n"
    "  --print    with --solve: also print each distinct solution as a picture\n"
    "  --generate BOARD --level LEVEL [--seed N]\n"
    "             make a puzzle of the library board BOARD with exactly one\n"
    "             solution, at LEVEL easy, medium, hard or expert, and print its\n"
    "             code and its picture; the same seed gives the same puzzle\n"
    "  --puzzle CODE\n"
    "             play the puzzle of a code (--solve CODE counts its solutions)\n"
    "  --daily    play the puzzle of the day (with --print: print it); --date\n"
    "             YYYY-MM-DD gives another day's\n"
    "  --progress print what you have solved, with your best times, and your\n"
    "             runs of puzzles of the day, as kept in\n"
    "             $XDG_DATA_HOME/lumora/progress (~/.local/share/lumora/progress)\n"
    "  --config   print the settings in effect, as the settings file\n"
    "             $XDG_CONFIG_HOME/lumora/config (~/.config/lumora/config) holds them\n"
    "  --theme THEME\n"
    "             the colours for this run: default, high-contrast, colour-blind or\n"
    "             light (NO_COLOR set in the environment turns colours off)\n"
    "\n"
    "More in the manual: man 6 lumora\n";

// The fields go in the order status, output, error: nothing on standard output, and on standard
// error the complaint after "lumora: ", then the usage text.
CommandLineAnswer Refuse(const std::string& complaint) {
  return {UsageErrorStatus, "", "lumora: " + complaint + "\n" + std::string(UsageText)};
}

// An answer that carries only the board request; its exit status is left as a default answer has
// it.
CommandLineAnswer RunBoards(const BoardRequest& request) {
  CommandLineAnswer answer;
  answer.boards = request;
  return answer;
}

// --boards, or --solve BOARD with --print before or after them.
std::optional<CommandLineAnswer> ReadBoardCommand(const std::vector<std::string_view>& args) {
  // Counting, not finding, is what lets a repeated option be refused below.
  const auto count = [&](std::string_view option) {
    return std::count(args.begin(), args.end(), option);
  };
  // None of the three options: not a board command, so the later readers and the help loop get the
  // arguments.
  if (count("--boards") + count("--solve") + count("--print") == 0) return std::nullopt;
  // Only "--boards" standing alone lists; "--boards" with anything else falls through to a
  // refusal.
  if (args == std::vector<std::string_view>{"--boards"}) return RunBoards({.list = true});
  const auto solve = std::find(args.begin(), args.end(), "--solve");
  // Without --solve, only --boards with company or a lone --print can be here; "--boards --print"
  // is blamed on --boards because it is checked first.
  if (solve == args.end()) {
    return Refuse(count("--boards") > 0 ? "--boards takes nothing else"
                                        : "--print goes with --solve");
  }
  // The board must follow --solve and must not look like an option, so "--solve --print" is
  // refused instead of solving a board named "--print".
  if (solve + 1 == args.end() || solve[1].starts_with("--")) {
    return Refuse("--solve needs a board: a board file or a library board's name");
  }
  // Every argument but the first --solve and its board must be a --print that appears once; with
  // two --print both fail the test, so the first of them is named, and a second --solve or a
  // repeated board name is refused as well.
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    const bool once = count(*arg) == 1;
    if (arg == solve || arg == solve + 1 || (*arg == "--print" && once)) continue;
    return Refuse("unexpected argument '" + EscapedText(*arg) + "' with --solve");
  }
  // The loop has already ensured there is at most one --print, so this is true exactly when
  // --print was given.
  const BoardRequest request{.board = std::string(solve[1]), .print = count("--print") == 1};
  return RunBoards(request);
}

// --board BOARD, alone.
std::optional<CommandLineAnswer> ReadPlayBoard(const std::vector<std::string_view>& args) {
  // Only the exact word "--board" triggers this reader, not "--boards"; it runs before the board
  // and puzzle readers, so "--board X --solve Y" is refused here.
  if (std::find(args.begin(), args.end(), "--board") == args.end()) return std::nullopt;
  if (args.size() != 2 || args[0] != "--board" || args[1].starts_with("--")) {
    return Refuse(
        "--board takes one board (a board file or a library board's name) "
        "and nothing else");
  }
  CommandLineAnswer answer;
  answer.playBoard = std::string(args[1]);
  return answer;
}

// --progress, alone.
std::optional<CommandLineAnswer> ReadProgressCommand(const std::vector<std::string_view>& args) {
  if (std::find(args.begin(), args.end(), "--progress") == args.end()) return std::nullopt;
  // ReadCommandLine has already removed --theme, so "--progress --theme light" passes this check.
  if (args.size() != 1) return Refuse("--progress takes nothing else");
  CommandLineAnswer answer;
  answer.showProgress = true;
  return answer;
}

// --config, alone.
std::optional<CommandLineAnswer> ReadConfigCommand(const std::vector<std::string_view>& args) {
  if (std::find(args.begin(), args.end(), "--config") == args.end()) return std::nullopt;
  // The note on --theme holds because ReadCommandLine removes --theme and its value before this
  // reader runs.
  if (args.size() != 1) return Refuse("--config takes nothing else (but --theme)");
  CommandLineAnswer answer;
  answer.printSettings = true;
  return answer;
}

// --generate, --puzzle or --daily with their options.
std::optional<CommandLineAnswer> ReadPuzzleCommand(const std::vector<std::string_view>& args) {
  // Nullopt means none of the puzzle options is present; otherwise either a request or a complaint
  // comes back.
  const std::optional<PuzzleCommandLine> read = ReadPuzzleCommandLine(args);
  if (!read) return std::nullopt;
  if (read->withUsage) return Refuse(read->complaint);
  // A complaint without the usage flag gets one line alone, without the usage text.
  if (!read->request)
    return CommandLineAnswer{UsageErrorStatus, "", "lumora: " + read->complaint + "\n"};
  CommandLineAnswer answer;
  answer.puzzle = read->request;
  return answer;
}

CommandLineAnswer ReadCommandLineWithoutTheme(const std::vector<std::string_view>& args,
                                              std::string_view version) {
  // No arguments at all: a default answer, which plays the game.
  if (args.empty()) return {};
  if (auto config = ReadConfigCommand(args)) return *config;
  if (auto play = ReadPlayBoard(args)) return *play;
  if (auto puzzle = ReadPuzzleCommand(args)) return *puzzle;
  if (auto boards = ReadBoardCommand(args)) return *boards;
  if (auto progress = ReadProgressCommand(args)) return *progress;
  // What no reader took may only be --help and --version; the first other argument is named, a
  // bare "-" counting as an unknown option.
  for (const std::string_view arg : args) {
    if (arg == "--help" || arg == "--version") continue;
    if (arg.starts_with('-')) return Refuse("unknown option '" + EscapedText(arg) + "'");
    return Refuse("unexpected argument '" + EscapedText(arg) + "' (the game takes no settings)");
  }
  // Two of them, even "--help --help", are refused.
  if (args.size() > 1) return Refuse("give only one of --help and --version");
  if (args[0] == "--version") return {0, "lumora " + std::string(version) + "\n", ""};
  return {0, std::string(UsageText), ""};
}

}  // namespace

CommandLineAnswer ReadCommandLine(const std::vector<std::string_view>& args,
                                  std::string_view version) {
  // --theme THEME goes with whatever else the command line asks.
  std::vector<std::string_view> rest;
  std::optional<std::string> theme;
  // Each --theme and the argument after it are taken out; the other arguments keep their order for
  // the readers.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--theme") {
      rest.push_back(args[i]);
      continue;
    }
    if (theme) return Refuse("give --theme only once");
    if (i + 1 == args.size()) return Refuse("--theme needs a theme: " + ThemeNameList());
    // The next argument is taken as the theme even when it starts with "--", so "--theme --help"
    // is refused as no theme "--help".
    const std::string_view name = args[++i];
    if (!IsThemeName(name)) {
      return Refuse("no theme '" + EscapedText(name) + "' (" + ThemeNameList() + ")");
    }
    theme = std::string(name);
  }
  CommandLineAnswer answer = ReadCommandLineWithoutTheme(rest, version);
  // The theme goes on whatever answer came back, a refusal from the readers included; refusals
  // made in the loop above carry none.
  answer.theme = theme;
  return answer;
}

CommandLineAnswer SettingsAnswer(const SettingsRead& read) {
  // The settings in effect are printed even when the file had faults; each fault becomes a line on
  // standard error and turns the status into a usage error.
  CommandLineAnswer answer{0, SettingsText(read.settings), ""};
  for (const std::string& fault : read.faults) answer.err += fault + "\n";
  if (!read.faults.empty()) answer.exitStatus = UsageErrorStatus;
  return answer;
}

int PrintCommandLineAnswer(const CommandLineAnswer& answer) {
  // A reader that has gone (a closed pipe) is a failed write like any
  // other, not a signal that ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  // Standard error is written before standard output, so a complaint shows ahead of the usage or
  // other text.
  std::fputs(answer.err.c_str(), stderr);
  std::fputs(answer.out.c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "lumora: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
  }
  // An answer whose status was never set exits with 0.
  return answer.exitStatus.value_or(0);
}

}  // namespace lumora
