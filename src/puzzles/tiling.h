// A random complete covering of a position: the solution a generated
// puzzle is cut from.
#pragma once

#include <optional>
#include <vector>

#include "puzzles/placements.h"
#include "puzzles/random.h"

namespace lumora {

// The placements of one covering, drawn at random: the search fills the
// lowest open cell first and tries the placements that cover it in a
// random order. Nothing when `budget` placements were tried without one
// (the caller draws again) or when there is none.
std::optional<std::vector<int>> RandomTiling(const OpenPosition& open, PuzzleRandom& random,
                                             long budget);

}  // namespace lumora
