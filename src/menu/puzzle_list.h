// The main menu's list of puzzles to play: the puzzle of the day, or a new
// puzzle of a level, each a digit away.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "puzzles/levels.h"

namespace lumora {

// The menu entry that opens the list.
inline constexpr std::string_view PuzzlesEntry = "New puzzles";

// What the player chose: the puzzle of the day (no level) or a new puzzle
// of a level.
struct PuzzleChoice {
  std::optional<PuzzleLevel> level;
};

// The list beside the main menu, its top on row `row`, new puzzles made on
// the library board `boardName`; none after Esc.
std::optional<PuzzleChoice> ChoosePuzzle(Console& con, int row, std::string_view boardName);

}  // namespace lumora
