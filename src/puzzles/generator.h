// The puzzle generator: from a library board, a level and a seed, a puzzle
// with some pieces in place and exactly one way to lay the rest, rated
// exactly at that level. The same board, level, seed and GeneratorVersion
// give the same puzzle everywhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "model/board_file.h"
#include "puzzles/levels.h"

namespace lumora {

// Raised whenever a change gives other puzzles for the same seeds.
inline constexpr int GeneratorVersion = 1;

struct GeneratedPuzzle {
  BoardPicture picture;  // the board with the pieces given in place
  PuzzleLevel level = PuzzleLevel::Easy;
  int given = 0;  // pieces put in place by the generator
};

// Asked between candidates whether to give up; true stops the generator.
// It never changes which puzzle a seed gives.
using GeneratorStop = std::function<bool()>;
// The message of a generation that `stop` ended.
inline constexpr std::string_view GenerationStopped = "the puzzle was not made: stopped";

// `board` is a library board (its own pieces in place stay), `boardName`
// its short name. A board without a solution, or one on which no puzzle of
// the level turns up, gives the message why; a generation stopped by
// `stop` gives GenerationStopped.
std::variant<GeneratedPuzzle, std::string> GeneratePuzzle(const BoardPicture& board,
                                                          std::string_view boardName,
                                                          PuzzleLevel level, std::string_view seed,
                                                          const GeneratorStop& stop = {});

}  // namespace lumora
