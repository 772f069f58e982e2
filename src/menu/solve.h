// The main loop's solve: the symmetric start positions of the empty boards,
// the vartel start, or one search from the player's position; then the
// outcome report.
#pragma once

#include "model/program.h"
#include "search/search.h"

namespace lumora {

void Solve(Program& g);
void ReportOutcome(Program& g);

// How the start logic sets ShowLevel where it slows a search down (the empty
// 3x20 board, vartel before it was solved by hand): to 10 as the player
// sees it, or to 0 for the benchmark.
enum class SearchPace { AsPlayed, Fast };

// The search that Solve chooses for the position on the board: the
// symmetric start positions on an empty board of games 1 to 6, the vartel
// start, or one SearchLevel from the position. The caller has set the
// counters, SearchStartTime and the scan start LevelCell as Solve does.
void RunChosenSearch(Program& g, SearchPace pace);

// The three searches through which a chosen search runs; RunChosenSearch
// runs SearchLevel, SearchLevelMirror and SearchLevelTwins.
struct LevelSearches {
  void (*level)(Program&, int);
  void (*mirror)(Program&, int);
  void (*twins)(Program&, int);
};

// RunChosenSearch through other searches of the same tree.
void RunChosenSearchWith(Program& g, SearchPace pace, const LevelSearches& searches);

// Seconds the last search took: SearchEndTime - SearchStartTime, a day
// added when the search ran across midnight. For the statistics screen.
float SearchSeconds(const SearchCounters& search);

}  // namespace lumora
