/*
 * Maps the four levels to lowercase names and back.
 */
#include "puzzles/levels.h"

#include <string>

#include "console/ascii_case.h"

namespace lumora {

std::string_view LevelName(PuzzleLevel level) {
  switch (level) {
    case PuzzleLevel::Easy:
      return "easy";
    case PuzzleLevel::Medium:
      return "medium";
    case PuzzleLevel::Hard:
      return "hard";
    case PuzzleLevel::Expert:
      return "expert";
  }
  // Reached only for a value outside the four enumerators, which gets an empty name.
  return "";
}

std::optional<PuzzleLevel> ParseLevel(std::string_view name) {
  for (const PuzzleLevel level : AllPuzzleLevels) {
    // The name is lowered on each pass, so "HARD" matches hard.
    if (AsciiLower(std::string(name)) == LevelName(level)) return level;
  }
  return std::nullopt;
}

}  // namespace lumora
