// The puzzle commands of the command line: --generate makes a puzzle of a
// library board at a level and prints its code and picture, --puzzle plays
// the puzzle of a code, --daily plays (or with --print prints) the puzzle of
// the day. None of them touches the terminal before the puzzle is ready.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/board_file.h"
#include "puzzles/daily.h"
#include "puzzles/levels.h"

namespace lumora {

struct PuzzleRequest {
  enum class Kind { Generate, Code, Daily };
  Kind kind = Kind::Generate;
  std::string board{};                 // --generate: a library board's short name
  PuzzleLevel level = PuzzleLevel::Easy;  // --level
  std::optional<std::string> seed{};   // --seed: decimal digits; none: a fresh one
  std::string code{};                  // --puzzle
  std::optional<CalendarDate> date{};  // --date; none: today, local time
  bool print = false;                  // --daily --print
};

// What the command line asks of the puzzle commands: a request, or the
// complaint (a usage error) and whether the usage goes with it. Nothing
// when it names none of their options.
struct PuzzleCommandLine {
  std::optional<PuzzleRequest> request{};
  std::string complaint{};
  bool withUsage = false;
};
std::optional<PuzzleCommandLine> ReadPuzzleCommandLine(const std::vector<std::string_view>& args);

// The puzzle of a code, named by its code, on its board of the library of
// the program at programFile; or the one-line message why there is none.
std::variant<BoardPicture, std::string> PuzzleOfCode(std::string_view code,
                                                     const std::filesystem::path& programFile);

// Runs the request: an exit status when it printed (or failed), or the
// puzzle to play.
std::variant<int, BoardPicture> RunPuzzleCommand(const PuzzleRequest& request,
                                                 const std::filesystem::path& programFile);

}  // namespace lumora
