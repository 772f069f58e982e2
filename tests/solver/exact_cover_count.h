// An independent count of a board picture's solutions for the tests: a plain
// exact-cover search (first empty cell in reading order, every piece and
// orientation there), with solutions told apart up to the board's
// symmetries by their least picture.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/board_file.h"

namespace lumora::testing {

struct ExactCoverCount {
  std::uint64_t solutions = 0;
  // Each distinct solution once: the least of its pictures under the
  // board's symmetries.
  std::set<std::vector<std::string>> distinct;
};

ExactCoverCount CountByExactCover(const BoardPicture& board);

// The least of a solution's pictures under the board's symmetries.
std::vector<std::string> LeastImage(const BoardPicture& board, const std::vector<std::string>& rows);

}  // namespace lumora::testing
