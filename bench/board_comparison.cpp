#include "board_comparison.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "model/board_file.h"
#include "solver/board_solver.h"

namespace lumora::bench {

namespace {

struct ComparedBoard {
  const char* name;
  int game;
  std::vector<std::string> rows;
};

std::vector<std::string> Rectangle(int height, int width) {
  return std::vector<std::string>(static_cast<size_t>(height), std::string(static_cast<size_t>(width), CellToCover));
}

std::vector<ComparedBoard> ComparedBoards() {
  return {
      {"6x10", 2, Rectangle(6, 10)},
      {"5x12", 3, Rectangle(5, 12)},
      {"4x15", 4, Rectangle(4, 15)},
      {"3x20", 5, Rectangle(3, 20)},
      {"8x8-centre-hole", 6,
       {"........", "........", "........", "...##...", "...##...", "........", "........", "........"}},
  };
}

BoardPicture Picture(const ComparedBoard& compared) {
  BoardPicture board;
  board.name = compared.name;
  board.rows = compared.rows;
  board.height = static_cast<int>(board.rows.size());
  board.width = static_cast<int>(board.rows.front().size());
  board.pieces = PentominoLetters;
  return board;
}

}  // namespace

void CompareBoardSolver(int runs, const std::function<double(int game)>& gameSeconds) {
  for (const ComparedBoard& compared : ComparedBoards()) {
    const BoardPicture board = Picture(compared);
    double engine = std::numeric_limits<double>::infinity();
    double solver = engine;
    BoardSolveCount count;
    for (int run = 0; run < runs; ++run) {
      engine = std::min(engine, gameSeconds(compared.game));
      const auto start = std::chrono::steady_clock::now();
      count = SolveBoard(board);
      const auto end = std::chrono::steady_clock::now();
      solver = std::min(solver, std::chrono::duration<double>(end - start).count());
    }
    std::printf("board=%s game=%d distinct=%llu solutions=%llu placements=%llu engine=%.4f solver=%.4f ratio=%.3f\n",
                compared.name, compared.game, static_cast<unsigned long long>(count.distinct),
                static_cast<unsigned long long>(count.solutions), static_cast<unsigned long long>(count.placements),
                engine, solver, solver / engine);
    std::fflush(stdout);
  }
}

}  // namespace lumora::bench
