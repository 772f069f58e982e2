// The difficulty levels of a puzzle, from the reasoning the hardest step of
// its solution takes.
#pragma once

#include <optional>
#include <string_view>

namespace lumora {

enum class PuzzleLevel {
  Easy = 1,    // a cell that only one placement covers, a piece with one place left
  Medium = 2,  // and a region of the open cells whose size is not a multiple of five
  Hard = 3,    // and one guess, refuted or confirmed by the steps above
  Expert = 4,  // more than one guess deep
};

inline constexpr PuzzleLevel AllPuzzleLevels[] = {PuzzleLevel::Easy, PuzzleLevel::Medium,
                                                  PuzzleLevel::Hard, PuzzleLevel::Expert};

// "easy", "medium", "hard", "expert".
std::string_view LevelName(PuzzleLevel level);
// A level from its name, in any case; nothing for any other text.
std::optional<PuzzleLevel> ParseLevel(std::string_view name);

}  // namespace lumora
