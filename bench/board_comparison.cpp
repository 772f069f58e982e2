/*
 * Times the board solver against the engine's search on the same game boards, and trims board
 * pictures to their cells. CompareBoardSolver takes each picture and each engine time from the
 * GameBoards callbacks and keeps the least seconds of each. RunBoardSolver solves each board once.
 */
#include "board_comparison.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "cover/board_solver.h"

namespace lumora::bench {

namespace {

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

void PrintCounts(int game, const BoardPicture& board, const BoardSolveCount& count) {
  std::printf("game=%d board=%dx%d distinct=%llu solutions=%llu placements=%llu", game,
              board.height, board.width, static_cast<unsigned long long>(count.distinct),
              static_cast<unsigned long long>(count.solutions),
              static_cast<unsigned long long>(count.placements));
}

}  // namespace

void CompareBoardSolver(const std::vector<int>& games, int runs, const GameBoards& boards) {
  for (int game : games) {
    const BoardPicture board = boards.picture(game);
    // Both minima start at infinity, so the first run always replaces them.
    double engine = std::numeric_limits<double>::infinity();
    double solver = engine;
    BoardSolveCount count;
    for (int run = 0; run < runs; ++run) {
      engine = std::min(engine, boards.engineSeconds(game));
      const Timed timed = TimeSolve(board);
      // Every run solves the same board, so the counts printed are those of the last run.
      count = timed.count;
      solver = std::min(solver, timed.seconds);
    }
    PrintCounts(game, board, count);
    std::printf(" engine=%.4f solver=%.4f ratio=%.3f\n", engine, solver, solver / engine);
    std::fflush(stdout);
  }
}

void RunBoardSolver(const std::vector<int>& games, const GameBoards& boards) {
  for (int game : games) {
    const BoardPicture board = boards.picture(game);
    const Timed timed = TimeSolve(board);
    PrintCounts(game, board, timed.count);
    std::printf(" solver=%.4f\n", timed.seconds);
    std::fflush(stdout);
  }
}

// Keeps the rows from the first to the last one holding a cell to cover, and the columns from the
// leftmost to the rightmost such cell. For example, with the cells at columns 1 and 2 of rows 0
// and 1, it returns two rows of substr(1, 2).
std::vector<std::string> Trimmed(const std::vector<std::string>& rows) {
  int top = -1;
  int bottom = -1;
  // left starts at npos so that the first row found sets it through min.
  size_t left = std::string::npos;
  size_t right = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const size_t first = rows[r].find(CellToCover);
    if (first == std::string::npos) continue;
    if (top < 0) top = static_cast<int>(r);
    bottom = static_cast<int>(r);
    left = std::min(left, first);
    right = std::max(right, rows[r].rfind(CellToCover));
  }
  std::vector<std::string> trimmed;
  // When no row holds a cell to cover, top stays -1 and the result is empty.
  for (int r = top; top >= 0 && r <= bottom; ++r) {
    trimmed.push_back(rows[static_cast<size_t>(r)].substr(left, right - left + 1));
  }
  return trimmed;
}

}  // namespace lumora::bench
