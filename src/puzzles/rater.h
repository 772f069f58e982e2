// The rater: solves a puzzle the way a player reasons and tells the level
// of the hardest step it needed.
#pragma once

#include "model/board_file.h"
#include "puzzles/levels.h"
#include "puzzles/placements.h"

namespace lumora {

struct PuzzleRating {
  PuzzleLevel level = PuzzleLevel::Expert;
  // The steps up to one guess laid every piece; when not, the level is Expert.
  bool solvedByReasoning = false;
};

// Meant for a position with exactly one completion. The steps, easiest
// first, and always the easiest that makes progress: a cell that only one
// placement can still cover, or a piece with one placement left, is laid
// (Easy); a placement that would leave a region whose size is not a
// multiple of five is struck out (Medium); a placement that those steps
// refute is struck out, one they carry to a complete board is laid (Hard).
// A position that needs more is Expert.
PuzzleRating RatePuzzle(const BoardPicture& puzzle);
PuzzleRating RateOpenPosition(const OpenPosition& open);

}  // namespace lumora
