// The box that says a puzzle is solved: the time it took, the best time for
// it and the hints used, the line to share for the puzzle of the day, a
// fault of the progress file, and what comes next.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"
#include "puzzles/progress.h"

namespace lumora {

// The key that asks the solved box for the next puzzle (lower case, as the
// box answers).
inline constexpr std::string_view NextPuzzleKey = "n";

struct SolvedReport {
  std::string title;    // which puzzle it was
  int64_t seconds = 0;  // the time this solve took
  int hints = 0;        // hints used this time
  // How the solve compares with the best one kept before it (none for the
  // first).
  std::optional<SolvedRecord> before;
  SolveRecorded recorded = SolveRecorded::First;
  std::string shareLine;  // "" but for the puzzle of the day
  std::string faultLine;  // what went wrong with the progress file; "" for nothing
  std::string nextOffer;  // "N: ..." or "" when there is no next
};

// Shows the box over the screen until a key; returns the key in lower case
// and leaves the screen as it was.
std::string SolvedBox(Console& con, const SolvedReport& report);

}  // namespace lumora
