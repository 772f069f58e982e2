// The depth-first search: every level covers the first empty cell of the
// board with every unplaced piece in every orientation, in piece order, and
// calls the next level after each piece that fits. The three variants share
// this skeleton: the engine that walks the tree is in search_engine.h, what
// each variant does differently in search_variants.h, what the search shows
// in search_view.h; what happens at a complete board is here.
#include "search/search.h"

#include <stdexcept>
#include <string>

#include "model/games.h"
#include "model/picture_board.h"
#include "model/render.h"
#include "search/search_constants.h"
#include "search/search_engine.h"
#include "search/search_tables.h"
#include "search/solution_store.h"

namespace lumora {

namespace {

using engine::Variant;

void PrintSolutionLabel(Program& g, const char* trailingSpaces) {
  lumora::PrintSolutionLabel(g.scr, g.places, g.places.PlayRow - g.places.LabelGap,
                             g.places.PlayCol, g.search.SolutionCount, std::nullopt,
                             trailingSpaces);
}

// Counts the solution on the board and shows it on the play board unless
// the last one shown is less than 0.6 seconds old.
void CountAndShowPaced(Program& g) {
  ++g.search.SolutionCount;
  g.search.LastRefreshTime = g.search.SearchEndTime;
  const float now = ClockNow(g.con);
  if (ClockSpan(g.search.LastRefreshTime, now) > SolutionShowSeconds) {
    g.search.LastRefreshTime = 0;  // the controls print the time and redraw at once
    g.search.SearchEndTime = now;
    SearchControls(g);
    DrawBoard(g.scr, g.board, g.drawn, g.places.PlayRow, g.places.PlayCol);
    PrintSolutionLabel(g, "      ");
  }
}

// The mirror search shows every solution.
void CountAndShowMirrored(Program& g) {
  ++g.search.SolutionCount;
  g.search.LastRefreshTime = g.search.SearchEndTime;
  const float now = ClockNow(g.con);
  if (ClockSpan(g.search.LastRefreshTime, now) < MirrorControlSeconds) {
    g.search.LastRefreshTime = 0;
    SearchControls(g);
  }
  g.search.SearchEndTime = ClockNow(g.con);
  PrintSolutionLabel(g, "          ");
  DrawBoard(g.scr, g.board, g.drawn, g.places.PlayRow, g.places.PlayCol);
}

// The engine is built twice, for the x86-64 baseline and for processors
// with BMI2 and AVX2 (x86-64-v3: shifts by any register, a population
// count instruction); the loader picks one when the program starts. Every
// call inside is inlined into both. Not under ThreadSanitizer, whose
// instrumented resolver would run before its runtime has started.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define LUMORA_ENGINE_CLONES __attribute__((target_clones("arch=x86-64-v3", "default"), flatten))
#else
#define LUMORA_ENGINE_CLONES
#endif

template <class Policy>
LUMORA_ENGINE_CLONES void RunWith(Program& g, int level) {
  engine::Tables<Policy::Words> tables;
  if (!engine::BuildTables(g.board, tables)) {
    if (g.board.BoardWidth > engine::MaxBoardWidth) {
      throw std::runtime_error("The search cannot run on boards wider than " +
                               std::to_string(engine::MaxBoardWidth - 2) + " columns");
    }
    throw std::runtime_error(
        "The search cannot run here: the board or its pieces do not fit its tables");
  }
  engine::Engine<Policy> search(g, tables);
  search.Run(level);
}

// The games search the pentomino set (63 orientations of 5 squares) level
// by level or mirrored, and the vartel set (72 orientations of up to 10
// squares) with the twin rule: these three engines are built, no others.

void RequireSet(const Program& g, int shapeSteps, const char* search) {
  if (g.board.ShapeSteps != shapeSteps) {
    throw std::logic_error(std::string(search) + " does not search this piece set");
  }
}

}  // namespace

namespace engine {

void HandleSolution(Program& g, Variant variant) {
  if (g.search.Quiet != nullptr) {
    g.search.Quiet->solved = true;
    g.search.Quiet->board = g.board.BoardGrid;
    g.search.Quiet->pieces = g.board.PieceState;
    g.search.Interrupted = true;
    return;
  }
  switch (variant) {
    case Variant::Level:
      // A library board lists each solution once up to its symmetries.
      if (!g.search.KeptSymmetries.empty() && !IsLeastImage(g.board, g.search.KeptSymmetries))
        return;
      CountAndShowPaced(g);
      StoreSolution(g.store, g.board, g.search.SolutionCount);
      SearchControls(g);
      break;
    case Variant::Mirror:
      CountAndShowMirrored(g);
      StoreSolution(g.store, g.board, g.search.SolutionCount);
      break;
    case Variant::Twins:
      CountAndShowPaced(g);
      SnapshotSolution(g.store, g.board, g.search.SolutionCount);
      break;
  }
}

}  // namespace engine

void SearchLevel(Program& g, int level) {
  RequireSet(g, PentominoSteps, "SearchLevel");
  RunWith<engine::LevelSearch>(g, level);
}

void SearchLevelMirror(Program& g, int level) {
  RequireSet(g, PentominoSteps, "SearchLevelMirror");
  RunWith<engine::MirrorSearch>(g, level);
}

QuietSearch SearchQuietly(Program& g, int level) {
  QuietSearch found;
  // The search reports into `found` while it runs, never after: the slot
  // is cleared however the search ends.
  struct Slot {
    SearchCounters& search;
    ~Slot() { search.Quiet = nullptr; }
  } slot{g.search};
  g.search.Quiet = &found;
  if (g.board.PieceCount == VartelPieces) {
    SearchLevelTwins(g, level);
  } else {
    SearchLevel(g, level);
  }
  return found;
}

void SearchLevelTwins(Program& g, int level) {
  RequireSet(g, VartelSteps, "SearchLevelTwins");
  RunWith<engine::TwinsSearch>(g, level);
}

}  // namespace lumora
