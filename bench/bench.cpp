// The solver benchmark: runs the search of each game from its empty board as
// the main loop does (the symmetric start positions of games 1 to 6, the
// vartel start with HandSolved 0, one SearchLevel for games 7 to 10), in the
// fast mode and without a terminal, and prints one line per game:
//
//   game=2 solutions=2339 attempts=N pieces=N seconds=S
//
// attempts is AttemptCount, pieces the sum of PlacementsAtLevel 1 ..
// PieceCount, seconds the wall time of the search.
//
// Usage: lumora-bench [--hole CELL] [--cross ROW COL] [--distinct] [--plain]
//                     [--show LEVEL] [GAME ...]
//        lumora-bench --compare [--runs N] [GAME ...]
//        lumora-bench --board-solver [GAME ...]
//   --hole CELL     top-left cell of the 2x2 hole of game 7 (default 11)
//   --cross ROW COL first row and column of the cross bars of games 8 to 10
//                   (defaults 3 4, 5 5 and 3 2)
//   --distinct      also load every stored solution and append
//                   distinct=N: the solutions that differ up to the
//                   rotations and reflections of the board
//   --show LEVEL    run the search as the game shows it with ShowLevel LEVEL
//                   (0 fast, 1 the default, 10 slow): the search board drawn
//                   into the screen buffer, the elapsed time printed and the
//                   keyboard polled as on the terminal, whose output is
//                   thrown away
// Without GAME: games 1 to 11.
//
// --compare runs the board solver (lumora --solve) and the bare engine on the
// empty boards of the pentomino games (games 2 to 6 when none is given), N
// times each (5 when not given), and prints the least times and their ratio
// (see board_comparison.h). --board-solver runs the board solver alone once
// on each board, for an instruction count.
//
// Without --show the search runs bare: no terminal at all, no key ever, the
// clock read and the controls run as often as on the terminal. The start
// logic raises ShowLevel to 10 for the 3x20 board and for vartel; the
// benchmark runs it with SearchPace::Fast, which sets 0 there instead, so
// every game runs in the fast mode. With --show those two starts are made
// here, with ShowLevel LEVEL.
#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board_comparison.h"
#include "canonical.h"
#include "console/console.h"
#include "console/local_clock.h"
#include "console/screen.h"
#include "menu/solve.h"
#include "model/board_file.h"
#include "model/games.h"
#include "model/placement.h"
#include "model/program.h"
#include "search/search.h"
#include "search/solution_store.h"

namespace {

using lumora::Console;
using lumora::Program;

// A console without a terminal: no keys, the terminal's clock.
class NullConsole : public Console {
 public:
  // The search asks for the clock and a key as often as on the terminal.
  explicit NullConsole(lumora::Screen& screen) : Console(screen, lumora::TerminalControlsStride) {}
  void Refresh() override {}
  void Present() override {}
  std::string ReadKey() override { return {}; }
  std::string WaitKeyFor(int) override { return {}; }
  std::string WaitKey() override { return {}; }
  void FlushKeys() override {}
  double Clock() override {
    clockReading_ = lumora::LocalClock::CoarseNs();
    clockFresh_ = true;
    return clock_.At(clockReading_);
  }
  double SteadyClock() override { return lumora::LocalClock::SteadySeconds(); }
  void Sleep(int) override {}
  void Beep() override {}
  double Random() override { return 0.5; }
  void Randomize(double) override {}
  std::string RunShell() override { return ""; }
  [[noreturn]] void EndProgram(int code) override { std::exit(code); }

 protected:
  lumora::LocalClock clock_;
  // As on the terminal: a key read right after a clock reading goes by it.
  int64_t clockReading_ = 0;
  bool clockFresh_ = false;
};

// The terminal as the search meets it, its output thrown away: a key read
// shows a frame (a copy of the changed screen) at most every 33 ms and looks
// at the keyboard (here /dev/null) at most every 2 ms, by the same clock
// readings as the terminal console.
class ShowConsole final : public NullConsole {
 public:
  explicit ShowConsole(lumora::Screen& screen)
      : NullConsole(screen), keyboard_(open("/dev/null", O_RDONLY)) {}
  ~ShowConsole() override {
    if (keyboard_ >= 0) close(keyboard_);
  }
  void Refresh() override {
    if (screen_.Generation() != shownGeneration_) Present();
  }
  void Present() override {
    shown_ = screen_.Visible();
    shownGeneration_ = screen_.Generation();
    ++frames_;
  }
  std::string ReadKey() override {
    const int64_t now = clockFresh_ ? clockReading_ : lumora::LocalClock::CoarseNs();
    clockFresh_ = false;
    if (now - lastFrame_ >= FrameInterval) {
      lastFrame_ = now;
      Refresh();
    }
    if (now - lastPoll_ >= PollInterval) {
      lastPoll_ = now;
      pollfd in{keyboard_, POLLIN, 0};
      poll(&in, 1, 0);
    }
    return {};
  }
  long frames() const { return frames_; }

 private:
  static constexpr int64_t FrameInterval = 33'000'000;
  static constexpr int64_t PollInterval = 2'000'000;
  int keyboard_;
  lumora::Screen::Page shown_{};
  uint64_t shownGeneration_ = 0;
  int64_t lastFrame_ = 0;
  int64_t lastPoll_ = 0;
  long frames_ = 0;
};

struct Options {
  int hole = 11;
  bool crossGiven = false;
  int crossRow = 0;
  int crossCol = 0;
  bool distinct = false;
  bool plain = false;
  int show = -1;             // ShowLevel with --show, -1 without
  bool compare = false;      // --compare
  bool boardSolver = false;  // --board-solver
  int runs = 5;              // --runs: of each board in the comparison
  bool quiet = false;        // no line per game
  std::vector<int> games;
};

[[noreturn]] void Usage(const char* message) {
  std::fprintf(stderr, "lumora-bench: %s\n", message);
  std::fprintf(stderr,
               "usage: lumora-bench [--hole CELL] [--cross ROW COL] [--distinct] [--plain] "
               "[--show LEVEL] [GAME ...]\n"
               "       lumora-bench --compare [--runs N] [GAME ...]\n"
               "       lumora-bench --board-solver [GAME ...]\n");
  std::exit(2);
}

int Number(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < -32768 || value > 32767) Usage("not a number");
  return static_cast<int>(value);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--hole") {
      if (i + 1 >= argc) Usage("--hole needs a cell");
      options.hole = Number(argv[++i]);
      const int a = (options.hole - 11) / 10;
      const int b = (options.hole - 11) % 10;
      if (options.hole < 11 || a > 6 || b > 6) Usage("--hole: the cell 11 + 10a + b, a and b 0..6");
    } else if (arg == "--cross") {
      if (i + 2 >= argc) Usage("--cross needs a row and a column");
      options.crossGiven = true;
      options.crossRow = Number(argv[++i]);
      options.crossCol = Number(argv[++i]);
    } else if (arg == "--distinct") {
      options.distinct = true;
    } else if (arg == "--compare") {
      options.compare = true;
    } else if (arg == "--board-solver") {
      options.boardSolver = true;
    } else if (arg == "--runs") {
      if (i + 1 >= argc) Usage("--runs needs a number");
      options.runs = Number(argv[++i]);
      if (options.runs < 1) Usage("--runs: at least one run");
    } else if (arg == "--plain") {
      options.plain = true;
    } else if (arg == "--show") {
      if (i + 1 >= argc) Usage("--show needs a level");
      options.show = Number(argv[++i]);
      if (options.show != 0 && options.show != 1 && options.show != 10) {
        Usage("--show: the levels are 0, 1 and 10");
      }
    } else {
      const int game = Number(argv[i]);
      if (game < 1 || game > 11) Usage("games are 1 to 11");
      options.games.push_back(game);
    }
  }
  const bool boardSolver = options.compare || options.boardSolver;
  if (boardSolver && options.games.empty()) options.games = lumora::bench::ComparedGames;
  if (boardSolver &&
      std::find(options.games.begin(), options.games.end(), 11) != options.games.end()) {
    Usage("the board solver lays pentominoes: games 1 to 10");
  }
  if (options.games.empty()) {
    for (int game = 1; game <= 11; ++game) options.games.push_back(game);
  }
  return options;
}

// Sets the cross bars of games 8 to 10, within the ranges the game draws
// its own from.
void SetCross(Program& g, const Options& options) {
  struct Range {
    int defaultRow, defaultCol, lastRow, lastCol;
  };
  static constexpr Range ranges[3] = {{3, 4, 6, 7}, {5, 5, 9, 10}, {3, 2, 5, 4}};
  const int game = static_cast<int>(g.board.GameId);
  const Range& range = ranges[game - static_cast<int>(lumora::Game::CrossFourWide)];
  const int row = options.crossGiven ? options.crossRow : range.defaultRow;
  const int col = options.crossGiven ? options.crossCol : range.defaultCol;
  if (row < 1 || row > range.lastRow || col < 1 || col > range.lastCol) {
    std::fprintf(stderr, "lumora-bench: game %d takes a cross row 1..%d and column 1..%d\n", game,
                 range.lastRow, range.lastCol);
    std::exit(2);
  }
  g.board.CrossRow = static_cast<int16_t>(row);
  g.board.CrossCol = static_cast<int16_t>(col);
}

// Solutions that differ up to the symmetries of the empty board.
long long DistinctSolutions(Program& g) {
  lumora::ResetBoard(g.board);
  const std::vector<int> symmetries = lumora::canonical::BoardSymmetries(g);
  std::set<std::string> seen;
  for (int32_t n = 1; n <= g.search.SolutionCount; ++n) {
    lumora::LoadSolution(g.board, g.store, n);
    seen.insert(lumora::canonical::CanonicalBoard(g, symmetries));
  }
  return static_cast<long long>(seen.size());
}

// The starts of the 3x20 board and of vartel without their own ShowLevel:
// the P at cell 26, and the A at cell 12 with its enclosed cell walled.
void SearchAtShowLevel(Program& g) {
  if (g.board.GameId == lumora::Game::ThreeByTwenty) {
    lumora::SearchControls(g);
    lumora::PlacePiece(g.board, 8, 5, 26);
    g.board.NextLevel = 2;
    g.board.LevelCell[1] = static_cast<int16_t>(g.board.BoardWidth + 1);
    lumora::SearchLevel(g, g.board.NextLevel);
    lumora::RemovePiece(g.board, 8);
  } else if (g.board.GameId == lumora::Game::Vartel) {
    lumora::SnapshotSolution(g.store, g.board, g.search.SolutionCount);
    g.search.SolutionCount = 1;
    lumora::SnapshotSolution(g.store, g.board, g.search.SolutionCount);
    g.search.SolutionCount = 0;
    g.board.NextLevel = 2;
    lumora::PlacePiece(g.board, 1, 4, 12);
    g.board.BoardGrid[24] = lumora::WallCell;
    g.search.SearchStartLevel = g.board.NextLevel;
    lumora::SearchLevelTwins(g, g.board.NextLevel);
  } else {
    lumora::RunChosenSearch(g, lumora::SearchPace::Fast);
  }
}

// The empty board of a game, as the game list sets it up.
void SetUpBoard(Program& g, int game, const Options& options) {
  g.board.ShapeSteps = 4;
  g.board.PieceCount = 12;
  g.progress.HandSolved = 0;
  lumora::InitPalette(g.board);
  lumora::SetupGame(g, static_cast<lumora::Game>(game));
  if (game == 7) g.board.HoleCell = static_cast<int16_t>(options.hole);
  if (game >= 8 && game <= 10) SetCross(g, options);
  lumora::ResetBoard(g.board);
}

// The empty board of a pentomino game as a board picture for the board
// solver: its playable cells, trimmed to the rectangle that holds them.
lumora::BoardPicture GamePicture(int game, const Options& options) {
  lumora::Screen screen;
  NullConsole console(screen);
  Program g(console);
  SetUpBoard(g, game, options);
  const int width = g.board.BoardWidth;
  std::vector<std::string> rows;
  for (int r = 1; r <= g.board.BoardHeight; ++r) {
    std::string row;
    for (int c = 1; c < width - 1; ++c) {
      row += g.board.BoardGrid[r * width + c] == lumora::WallCell ? lumora::CellOutside
                                                                  : lumora::CellToCover;
    }
    rows.push_back(row);
  }
  lumora::BoardPicture board;
  board.name = "game " + std::to_string(game);
  board.pieces = lumora::PentominoLetters;
  board.rows = lumora::bench::Trimmed(rows);
  board.height = static_cast<int>(board.rows.size());
  board.width = board.rows.empty() ? 0 : static_cast<int>(board.rows.front().size());
  return board;
}

// Runs one game's search and prints its line; returns the seconds it took.
double RunGame(int game, const Options& options) {
  lumora::Screen screen;
  std::unique_ptr<NullConsole> console;
  if (options.show >= 0) {
    console = std::make_unique<ShowConsole>(screen);
  } else {
    console = std::make_unique<NullConsole>(screen);
  }
  Program g(*console);
  SetUpBoard(g, game, options);

  // What the main loop and the editor leave before a search of the empty
  // board.
  g.board.NextLevel = 1;
  g.search.Interrupted = false;
  g.board.LevelCell[0] = static_cast<int16_t>(g.board.BoardWidth + 1);
  g.board.LevelCell[1] = static_cast<int16_t>(g.board.BoardWidth + 1);
  g.search.PlacementsAtLevel.fill(0);
  g.search.SolutionCount = 0;
  lumora::StoreSolution(g.store, g.board, g.search.SolutionCount);
  g.search.ShowLevel = static_cast<int16_t>(options.show > 0 ? options.show : 0);
  g.search.SearchStartTime = static_cast<float>(console->Clock());
  g.search.AttemptCount = 0;

  const auto start = std::chrono::steady_clock::now();
  if (options.plain && game <= 6) {
    lumora::SearchLevel(g, g.board.NextLevel);
  } else if (options.show >= 0) {
    SearchAtShowLevel(g);
  } else {
    lumora::RunChosenSearch(g, lumora::SearchPace::Fast);
  }
  const auto end = std::chrono::steady_clock::now();
  g.search.SearchEndTime = static_cast<float>(console->Clock());

  long long pieces = 0;
  for (int level = 1; level <= g.board.PieceCount; ++level)
    pieces += g.search.PlacementsAtLevel[level];
  const double seconds = std::chrono::duration<double>(end - start).count();
  if (options.quiet) return seconds;
  std::printf("game=%d solutions=%d attempts=%d pieces=%lld seconds=%.3f", game,
              static_cast<int>(g.search.SolutionCount), static_cast<int>(g.search.AttemptCount),
              pieces, seconds);
  if (options.distinct) std::printf(" distinct=%lld", DistinctSolutions(g));
  std::printf("\n");
  std::fflush(stdout);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  Options quiet = options;
  quiet.quiet = true;
  const lumora::bench::GameBoards boards{
      .picture = [&options](int game) { return GamePicture(game, options); },
      .engineSeconds = [&quiet](int game) { return RunGame(game, quiet); },
  };
  if (options.compare) {
    lumora::bench::CompareBoardSolver(options.games, options.runs, boards);
    return 0;
  }
  if (options.boardSolver) {
    lumora::bench::RunBoardSolver(options.games, boards);
    return 0;
  }
  for (int game : options.games) RunGame(game, options);
  return 0;
}
