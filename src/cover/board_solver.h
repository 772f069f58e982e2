// The solver for boards of any shape: counts every way to complete a
// BoardPicture with its pieces, in an order of its own choosing (not the
// game's search tree), for the command line and the board library.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/board_file.h"

namespace lumora {

struct BoardSolveCount {
  std::uint64_t solutions = 0;   // every completion of the board
  std::uint64_t distinct = 0;    // each once up to the board's symmetries
  std::uint64_t placements = 0;  // pieces put on the board while searching
  bool stopped = false;          // the stop flag ended the search early
};

struct BoardSolveHooks {
  // Each distinct solution once, as the board's rows with every cell to
  // cover replaced by the letter of the piece that covers it.
  std::function<void(const std::vector<std::string>& rows)> onSolution;
  // Called now and then (a few times a second at most) with the counts so far.
  std::function<void(const BoardSolveCount& sofar)> onProgress;
  // Raised from outside (a signal handler) to end the search soon.
  const std::atomic<bool>* stop = nullptr;
};

BoardSolveCount SolveBoard(const BoardPicture& board, const BoardSolveHooks& hooks = {});

}  // namespace lumora
