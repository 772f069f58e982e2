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

struct Timed {
  BoardSolveCount count;
  double seconds = 0;
};

Timed TimeSolve(const BoardPicture& board) {
  const auto start = std::chrono::steady_clock::now();
  Timed timed{SolveBoard(board)};
  timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return timed;
}

void PrintCounts(const ComparedBoard& compared, const BoardSolveCount& count) {
  std::printf("board=%s game=%d distinct=%llu solutions=%llu placements=%llu", compared.name, compared.game,
              static_cast<unsigned long long>(count.distinct), static_cast<unsigned long long>(count.solutions),
              static_cast<unsigned long long>(count.placements));
}

}  // namespace

bool SolveOneBoard(const std::string& name) {
  for (const ComparedBoard& compared : ComparedBoards()) {
    if (name != compared.name) continue;
    const Timed timed = TimeSolve(Picture(compared));
    PrintCounts(compared, timed.count);
    std::printf(" solver=%.4f\n", timed.seconds);
    return true;
  }
  return false;
}

void CompareBoardSolver(int runs, const std::function<double(int game)>& gameSeconds) {
  for (const ComparedBoard& compared : ComparedBoards()) {
    const BoardPicture board = Picture(compared);
    double engine = std::numeric_limits<double>::infinity();
    double solver = engine;
    BoardSolveCount count;
    for (int run = 0; run < runs; ++run) {
      engine = std::min(engine, gameSeconds(compared.game));
      const Timed timed = TimeSolve(board);
      count = timed.count;
      solver = std::min(solver, timed.seconds);
    }
    PrintCounts(compared, count);
    std::printf(" engine=%.4f solver=%.4f ratio=%.3f\n", engine, solver, solver / engine);
    std::fflush(stdout);
  }
}

}  // namespace lumora::bench
