// The puzzle benchmark: generates puzzles of every level and prints, per
// level, how many pieces the generator gave, the size of a plain search
// tree for the rest, and the median and slowest time to generate one.
//
// Usage: lumora-puzzle-bench [--count N] [--level LEVEL] [BOARD ...]
//   --count N      puzzles per level and board (default 200)
//   --level LEVEL  that level only (default all four)
// Without BOARD: 6x10 and 8x8-centre.
//
// The plain search fills the lowest open cell first (cells numbered down
// the board's short side) with every placement of every piece in hand, in
// a fixed order, without any other pruning; its size is the placements it
// makes until it has seen the whole tree.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "model/board_library.h"
#include "puzzles/generator.h"
#include "puzzles/levels.h"
#include "puzzles/placements.h"

namespace {

using namespace lumora;

constexpr int DefaultCount = 200;

std::uint64_t PlainTree(const OpenPosition& open, const std::vector<std::vector<int>>& byLowest,
                        CellSet covered, std::uint32_t inHand) {
  const CellSet free = open.open & ~covered;
  if (free == 0) return 0;
  std::uint64_t placements = 0;
  for (const int id : byLowest[static_cast<std::size_t>(std::countr_zero(free))]) {
    const Placement& p = open.placements[static_cast<std::size_t>(id)];
    const std::uint32_t piece = std::uint32_t{1} << p.piece;
    if ((p.cells & covered) != 0 || (inHand & piece) == 0) continue;
    placements += 1 + PlainTree(open, byLowest, covered | p.cells, inHand & ~piece);
  }
  return placements;
}

std::uint64_t PlainTreeSize(const BoardPicture& puzzle) {
  const std::optional<OpenPosition> open = OpenUp(puzzle);
  if (!open) return 0;
  std::vector<std::vector<int>> byLowest(MaxOpenCells);
  for (std::size_t id = 0; id < open->placements.size(); ++id) {
    byLowest[static_cast<std::size_t>(std::countr_zero(open->placements[id].cells))].push_back(
        static_cast<int>(id));
  }
  return PlainTree(*open, byLowest, 0, (std::uint32_t{1} << open->letters.size()) - 1);
}

void BenchBoard(const LibraryBoard& entry, int count, std::optional<PuzzleLevel> only) {
  for (const PuzzleLevel level : AllPuzzleLevels) {
    if (only && level != *only) continue;
    std::vector<double> seconds;
    double given = 0;
    double tree = 0;
    int failed = 0;
    for (int i = 0; i < count; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const auto made = GeneratePuzzle(entry.board, entry.name, level, std::to_string(i));
      seconds.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      const auto* puzzle = std::get_if<GeneratedPuzzle>(&made);
      if (puzzle == nullptr) {
        ++failed;
        continue;
      }
      given += puzzle->given;
      tree += static_cast<double>(PlainTreeSize(puzzle->picture));
    }
    std::sort(seconds.begin(), seconds.end());
    const int made = count - failed;
    std::printf(
        "board=%s level=%s puzzles=%d failed=%d given=%.2f tree=%.0f median_ms=%.2f "
        "slowest_ms=%.2f\n",
        entry.name.c_str(), std::string(LevelName(level)).c_str(), made, failed,
        made > 0 ? given / made : 0.0, made > 0 ? tree / made : 0.0,
        seconds[seconds.size() / 2] * 1000, seconds.back() * 1000);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int count = DefaultCount;
  std::optional<PuzzleLevel> only;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--count" && i + 1 < argc) {
      count = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--level" && i + 1 < argc) {
      only = ParseLevel(argv[++i]);
      if (!only) {
        std::fprintf(stderr, "lumora-puzzle-bench: unknown level %s\n", argv[i]);
        return 1;
      }
    } else {
      names.push_back(arg);
    }
  }
  if (names.empty()) names = {"6x10", "8x8-centre"};
  const std::optional<std::filesystem::path> folder = FindBoardLibrary(RunningProgramFile());
  if (!folder) {
    std::fprintf(stderr, "lumora-puzzle-bench: no board library\n");
    return 1;
  }
  const BoardLibrary library = ReadBoardLibrary(*folder);
  for (const std::string& name : names) {
    const auto entry = std::find_if(library.boards.begin(), library.boards.end(),
                                    [&](const LibraryBoard& b) { return b.name == name; });
    if (entry == library.boards.end()) {
      std::fprintf(stderr, "lumora-puzzle-bench: no library board %s\n", name.c_str());
      return 1;
    }
    BenchBoard(*entry, count, only);
  }
}
