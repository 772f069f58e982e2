// An exact-cover counter for the tests (Knuth's Algorithm X on dancing
// links), written apart from the game's search and the board solver so that
// it can check their counts: it shares no code with them, not even the
// pieces' shapes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/board_file.h"

namespace lumora::testing {

// Counts the exact covers of columns 0..columnCount-1 by the given rows (each
// a list of columns), calling onCover with the rows of each cover.
std::uint64_t CountExactCovers(
    int columnCount, const std::vector<std::vector<int>>& rows,
    const std::function<void(const std::vector<int>& chosen)>& onCover = {});

struct CoverCounts {
  std::uint64_t distinct = 0;  // each once up to the maps of the square that fix the board
  std::uint64_t all = 0;       // every completion of the board
};

// Use: one piece is laid at one placement of each orbit under the board's
// symmetries only, and each solution found counts for all its images (fast).
// Ignore: every solution is found (slow; a check of the other way).
enum class CoverSymmetry { Use, Ignore };

// The completions of a board with the pieces of its set that are not in
// place; distinct solutions are told apart by the least of their pictures
// (rows of letters) under the board's symmetries, and onSolution sees one
// picture of each.
// The least of a solution's pictures under the maps of the square that fix
// the board: one name for all the images of one solution.
std::vector<std::string> LeastPicture(const BoardPicture& board,
                                      const std::vector<std::string>& picture);

CoverCounts CountBoardCovers(
    const BoardPicture& board,
    const std::function<void(const std::vector<std::string>& picture)>& onSolution = {},
    CoverSymmetry symmetry = CoverSymmetry::Use);

}  // namespace lumora::testing
