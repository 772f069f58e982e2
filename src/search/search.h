// The exhaustive depth-first search in its three variants, and the controls
// through which a running search talks to the player.
#pragma once

#include "model/program.h"

namespace lumora {

void SearchLevel(Program& g, int level);
void SearchLevelMirror(Program& g, int level);
void SearchLevelTwins(Program& g, int level);
void SearchControls(Program& g);
// Searches from `level` quietly: nothing shown, nothing stored, ending at
// the first solution or the first key; answers what it found. Everything
// else the search changes (board, counters) is the caller's to keep.
QuietSearch SearchQuietly(Program& g, int level);
// The row under the search board on which "Searching ..." stands.
int SearchingLineRow(const PuzzleBoard& m, const BoardPlaces& places);
// Shows or takes away the marker beside "Searching ..." that tells the
// player the watchable pace ("-") is on. The cursor and the current colours
// are left as they were.
void ShowPaceMarker(Screen& scr, const PuzzleBoard& m, const BoardPlaces& places, bool shown);
// Prints the elapsed search time above the search board.
void PrintElapsed(Screen& screen, SearchCounters& search, const BoardPlaces& places,
                  long long seconds);
// What the search owes the screen with its drawing (see ElapsedOwed), done
// around the drawing: `drawing` draws the board.
template <typename Drawing>
void DrawOwed(Program& g, Drawing drawing) {
  const auto debt = g.search.ElapsedOwed;
  g.search.ElapsedOwed = SearchCounters::ElapsedDebt::None;
  drawing();
  if (debt == SearchCounters::ElapsedDebt::BeforeDrawing) {
    // Printed after an earlier drawing, which leaves the same cursor and
    // colours as this one; the board is then drawn again over nothing new,
    // for the cursor and the colours.
    PrintElapsed(g.scr, g.search, g.places, g.search.ElapsedOwedSeconds);
    drawing();
  } else if (debt == SearchCounters::ElapsedDebt::AfterDrawing) {
    PrintElapsed(g.scr, g.search, g.places, g.search.ElapsedOwedSeconds);
  }
}

// The console clock in single precision: seconds since local midnight.
float ClockNow(Console& con);
// Seconds from one clock reading to a later one. The clock starts again at
// 0 at midnight, so a later reading below the earlier one means that a day
// has passed.
float ClockSpan(float from, float to);

}  // namespace lumora
