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

#include "app/puzzle_play.h"
#include "model/board_file.h"
#include "puzzles/daily.h"
#include "puzzles/generator.h"
#include "puzzles/levels.h"

namespace lumora {

struct PuzzleRequest {
  enum class Kind { Generate, Code, Daily };
  Kind kind = Kind::Generate;
  std::string board{};                    // --generate: a library board's short name
  PuzzleLevel level = PuzzleLevel::Easy;  // --level
  std::optional<std::string> seed{};      // --seed: decimal digits; none: a fresh one
  std::string code{};                     // --puzzle
  std::optional<CalendarDate> date{};     // --date; none: today, local time
  bool print = false;                     // --daily --print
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

// A puzzle made of a library board (`board`, named `boardName`) at a level
// from a seed: its code and its picture, named by its code where the code
// fits a board's name; or the one-line message why there is none (the
// generator's GenerationStopped when `stop` ended it).
struct MadePuzzle {
  std::string code;
  BoardPicture picture;
};
std::variant<MadePuzzle, std::string> MakePuzzle(const BoardPicture& board,
                                                 std::string_view boardName, PuzzleLevel level,
                                                 const std::string& seed,
                                                 const GeneratorStop& stop = {});

// What a made puzzle is known as; with a day, as the puzzle of that day,
// which is also its name.
PuzzleToPlay MadePuzzleToPlay(MadePuzzle made, std::string_view boardName, PuzzleLevel level,
                              std::optional<CalendarDate> day);

// Today's date, local time.
CalendarDate LocalToday();

// Runs the request: an exit status when it printed (or failed), or the
// puzzle to play.
std::variant<int, PuzzleToPlay> RunPuzzleCommand(const PuzzleRequest& request,
                                                 const std::filesystem::path& programFile);

}  // namespace lumora
