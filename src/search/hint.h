// The editor's hint: can the position on the board still be completed, and
// which piece covers its first empty cell in the first solution found?
#pragma once

#include <string>

#include "model/program.h"

namespace lumora {

struct Hint {
  // AlreadyComplete: the board has no empty cell left, so there is nothing
  // to hint at.
  enum class Outcome { Completes, NoSolution, Stopped, AlreadyComplete };
  Outcome outcome = Outcome::NoSolution;
  // With Completes: the piece that covers the first empty cell, in the
  // orientation and at the anchor the solution gives it.
  int piece = 0;
  int orientation = 0;
  int anchor = 0;
  // With Stopped: the key that stopped the search.
  std::string key;
};

// Runs the search that "Solve" runs from the position on the board, quietly
// and only to its first solution (or to a key). The board, the pieces, the
// placement history, the search's counters and clock readings, the
// solution store and the screen are as they were afterwards.
Hint FindHint(Program& g);

}  // namespace lumora
