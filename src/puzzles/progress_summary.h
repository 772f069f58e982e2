// The player's progress as plain text for the command line: what was
// solved, with the best times and hints, and the runs of puzzles of the day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "puzzles/progress.h"

namespace lumora {

// A time in seconds as the summary shows it: "0:45", "12:03", "1:02:03".
std::string SolveTimeText(int64_t seconds);

// The summary, one section each for the boards, the puzzles and the puzzle
// codes solved, and a line for the puzzle of the day with its runs as seen
// on today (YYYY-MM-DD).
std::string ProgressSummary(const KeptProgress& progress, std::string_view today);

}  // namespace lumora
