#include "puzzles/completions.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "model/board_symmetry.h"
#include "solver/board_solver.h"

namespace lumora {

std::uint64_t CountCompletions(const BoardPicture& position, std::uint64_t limit) {
  if (limit == 0) return 0;
  // The solver reports each solution once up to the symmetries that keep
  // the position; such a solution stands for all its different images.
  const std::vector<SquareMap> symmetries = BoardSymmetries(position);
  std::atomic<bool> stop{false};
  std::uint64_t found = 0;
  BoardSolveHooks hooks;
  hooks.stop = &stop;
  hooks.onSolution = [&](const std::vector<std::string>& rows) {
    std::set<std::vector<std::string>> images;
    for (const SquareMap map : symmetries) images.insert(MapRows(rows, map));
    found += images.size();
    if (found >= limit) stop.store(true, std::memory_order_relaxed);
  };
  SolveBoard(position, hooks);
  return std::min(found, limit);
}

}  // namespace lumora
