// The board solver beside the tests' own exact-cover counter on every board
// and puzzle of the library: both counts, both times, and whether they
// agree. One line a board:
//
//   board=cross-3 distinct=9 solutions=18 placements=N solver=S cover=S ratio=R agree=yes
//
// solver and cover are the least seconds of the runs, ratio cover/solver.
// The exit status is 1 when any count differs.
//
// Usage: lumora-library-bench [--runs N] [--solver-only] [NAME ...]
//        lumora-library-bench --counter [NAME ...]
//   --runs N        runs of each count (default 1; the exact-cover counter
//                   takes about a minute for the whole library)
//   --solver-only   the board solver alone, for an instruction count
//   --counter       the questions a puzzle generator asks: on each board
//                   (not the puzzles), one CompletionCounter answers "one
//                   completion or more?" (a limit of 2) for positions made
//                   from a completion with 4, 6 and 8 pieces taken off, and
//                   SolveBoard counts the same positions from scratch:
//
//   board=6x10 setup=US off=4 questions=N counter=US solve=US unique=N
//
//                   setup the microseconds of the counter's tables, counter
//                   and solve the mean microseconds a question, unique the
//                   positions with one completion.
// Without NAME: every board and puzzle of the library.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "cover/board_search.h"
#include "cover/board_solver.h"
#include "cover/completion_counter.h"
#include "model/board_library.h"
#include "support/exact_cover.h"

namespace {

struct Options {
  int runs = 1;
  bool solverOnly = false;
  bool counter = false;
  std::vector<std::string> names;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--solver-only") {
      options.solverOnly = true;
    } else if (arg == "--counter") {
      options.counter = true;
    } else {
      options.names.push_back(arg);
    }
  }
  return options;
}

template <typename Count>
double LeastSeconds(int runs, Count&& count) {
  double least = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    count();
    least = std::min(
        least, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return least;
}

// Prints the board's line; false when the two counts differ.
bool CompareBoard(const lumora::LibraryBoard& entry, const Options& options) {
  lumora::BoardSolveCount solved;
  const double solver =
      LeastSeconds(options.runs, [&] { solved = lumora::SolveBoard(entry.board); });
  std::printf("board=%s distinct=%llu solutions=%llu placements=%llu solver=%.5f",
              entry.name.c_str(), static_cast<unsigned long long>(solved.distinct),
              static_cast<unsigned long long>(solved.solutions),
              static_cast<unsigned long long>(solved.placements), solver);
  bool agree = true;
  if (!options.solverOnly) {
    lumora::testing::CoverCounts cover;
    const double seconds =
        LeastSeconds(options.runs, [&] { cover = lumora::testing::CountBoardCovers(entry.board); });
    agree = cover.distinct == solved.distinct && cover.all == solved.solutions;
    std::printf(" cover=%.5f ratio=%.1f agree=%s", seconds, seconds / solver, agree ? "yes" : "NO");
    if (!agree) {
      std::printf(" cover-distinct=%llu cover-solutions=%llu",
                  static_cast<unsigned long long>(cover.distinct),
                  static_cast<unsigned long long>(cover.all));
    }
  }
  std::printf("\n");
  std::fflush(stdout);
  return agree;
}

constexpr int QuestionsEach = 200;
constexpr int PiecesTakenOff[] = {4, 6, 8};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One completion of the board, as rows of letters.
std::vector<std::string> OneCompletion(const lumora::BoardPicture& board) {
  std::vector<std::string> first;
  std::atomic<bool> stop{false};
  lumora::BoardSolveHooks hooks;
  hooks.onSolution = [&](const std::vector<std::string>& rows) {
    if (first.empty()) first = rows;
    stop = true;
  };
  hooks.stop = &stop;
  lumora::SolveBoard(board, hooks);
  return first;
}

// The completion with `count` of its pieces, drawn at random, taken off.
lumora::BoardPicture Position(const lumora::BoardPicture& board,
                              const std::vector<std::string>& completion, size_t count,
                              std::uint64_t& random) {
  std::string letters = board.pieces;
  std::string takenOff;
  while (takenOff.size() < count && !letters.empty()) {
    const size_t at = lumora::NextRandom(random) % letters.size();
    takenOff += letters[at];
    letters.erase(at, 1);
  }
  lumora::BoardPicture position = board;
  position.solutions.reset();
  position.rows = completion;
  for (std::string& row : position.rows) {
    for (char& cell : row) {
      if (takenOff.find(cell) != std::string::npos) cell = lumora::CellToCover;
    }
  }
  return position;
}

void AskQuestions(const lumora::LibraryBoard& entry) {
  const std::vector<std::string> completion = OneCompletion(entry.board);
  if (completion.empty()) return;
  const auto built = std::chrono::steady_clock::now();
  lumora::CompletionCounter counter(entry.board);
  const double setup = SecondsSince(built);
  // The same positions on every run.
  std::uint64_t random = 0;
  for (int off : PiecesTakenOff) {
    if (static_cast<size_t>(off) > entry.board.pieces.size()) continue;
    std::vector<lumora::BoardPicture> positions;
    for (int q = 0; q < QuestionsEach; ++q)
      positions.push_back(Position(entry.board, completion, static_cast<size_t>(off), random));
    int unique = 0;
    const auto asked = std::chrono::steady_clock::now();
    for (const lumora::BoardPicture& position : positions)
      unique += counter.Count(position, 2) == 1;
    const double counted = SecondsSince(asked);
    const auto solving = std::chrono::steady_clock::now();
    for (const lumora::BoardPicture& position : positions) lumora::SolveBoard(position);
    const double solved = SecondsSince(solving);
    std::printf("board=%s setup=%.0f off=%d questions=%d counter=%.1f solve=%.1f unique=%d\n",
                entry.name.c_str(), setup * 1e6, off, QuestionsEach, counted * 1e6 / QuestionsEach,
                solved * 1e6 / QuestionsEach, unique);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const auto folder = lumora::FindBoardLibrary(argv[0]);
  if (!folder) {
    std::fprintf(stderr, "lumora-library-bench: no board library beside %s\n", argv[0]);
    return 2;
  }
  const lumora::BoardLibrary library = lumora::ReadBoardLibrary(*folder);
  bool agree = true;
  for (const lumora::LibraryBoard& entry : library.boards) {
    if (!options.names.empty() &&
        std::find(options.names.begin(), options.names.end(), entry.name) == options.names.end()) {
      continue;
    }
    if (options.counter) {
      if (!lumora::IsPuzzle(entry.board)) AskQuestions(entry);
      continue;
    }
    agree = CompareBoard(entry, options) && agree;
  }
  return agree ? 0 : 1;
}
