// The player's progress kept between games: for each library board, library
// puzzle and puzzle code solved, the best time and the hints used for it;
// and the days on which the puzzle of the day was solved.
//
// The file is plain text, one record a line after a version line:
//   lumora progress 1
//   board 6x10 95 0          kind, name, best time in seconds, hints used
//   puzzle puzzle-12 41 2
//   code <code> 300 1
//   day 2026-12-17           a puzzle of the day solved
// A damaged line is skipped on reading and left out of the next write; a
// file written by a newer version is read as far as this one understands
// it and never written over.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/board_library.h"
#include "puzzles/calendar.h"

namespace lumora {

// The version this program writes; a file of a higher one is never
// written over.
inline constexpr int ProgressFileVersion = 1;
// The first line's words before the version number.
inline constexpr std::string_view ProgressFileHeading = "lumora progress";
// Bounds of what a record keeps; a line beyond them is damaged.
inline constexpr int64_t MostRecordedSeconds = 999'999'999;
inline constexpr int MostRecordedHints = 999'999;
inline constexpr size_t LongestProgressName = 200;

enum class ProgressKind { Board, Puzzle, Code };

// What was solved: a library board or puzzle by its short name, or a
// puzzle by its code. A name is printable ASCII without spaces.
struct ProgressKey {
  ProgressKind kind = ProgressKind::Board;
  std::string name;
  auto operator<=>(const ProgressKey&) const = default;
};

// A library entry's key: a puzzle when pieces stand on it, else a board.
ProgressKey LibraryProgressKey(const LibraryBoard& entry);

// The best solve of one key: the lowest time and the hints used for it.
struct SolvedRecord {
  int64_t seconds = 0;
  int hints = 0;
  auto operator<=>(const SolvedRecord&) const = default;
};

struct KeptProgress {
  std::map<ProgressKey, SolvedRecord> solved;
  // The days the puzzle of the day was solved, as days since 1970-01-01.
  std::set<int64_t> days;
  bool operator==(const KeptProgress&) const = default;
};

// What recording a solve did.
enum class SolveRecorded {
  Refused,   // a name, time or hints the file cannot keep
  First,     // solved for the first time
  NewBest,   // faster than before (or as fast with fewer hints)
  NotBetter  // the best stays as it was
};
SolveRecorded RecordSolved(KeptProgress& progress, const ProgressKey& key, int64_t seconds,
                           int hints);
// Records the puzzle of the day of date (YYYY-MM-DD) as solved; false for
// a date that is not a real day.
bool RecordDaily(KeptProgress& progress, std::string_view date);

bool IsSolved(const KeptProgress& progress, const ProgressKey& key);
std::optional<SolvedRecord> BestSolve(const KeptProgress& progress, const ProgressKey& key);
bool IsDailySolved(const KeptProgress& progress, std::string_view date);

// Runs of consecutive days on which the puzzle of the day was solved. The
// current run ends today, or yesterday while today's is still to be solved.
struct DailyRuns {
  int current = 0;
  int longest = 0;
};
// The runs as seen on today (YYYY-MM-DD); none for a date that is not a day.
std::optional<DailyRuns> RunsOfDays(const KeptProgress& progress, std::string_view today);

// Both progresses in one: every key solved in either, with the lower time
// (and the hints of that solve), and every day of either.
KeptProgress MergeProgress(const KeptProgress& a, const KeptProgress& b);

// The file's text read: the records of the good lines, the numbers of the
// damaged ones (1 for the first line), and the version the file says it is.
struct ParsedProgress {
  KeptProgress progress;
  std::vector<int> damagedLines;
  int version = ProgressFileVersion;
};
ParsedProgress ParseProgress(std::string_view text);
// The file's text: the version line, the records by kind and name, then
// the days.
std::string FormatProgress(const KeptProgress& progress);

}  // namespace lumora
