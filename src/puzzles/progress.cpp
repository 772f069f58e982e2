/*
 * Keeps solves and solved days in a KeptProgress and converts it to and from the progress file's
 * text. ParseProgress splits the text into lines, takes the first as the version line when it is
 * one, and hands every other line to ReadRecord. ReadRecord records solves through RecordSolved,
 * so a repeated key keeps its best. FormatProgress writes the same words back, and the remaining
 * functions work on the map of best solves and the ordered set of day numbers.
 */
#include "puzzles/progress.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace lumora {

namespace {

// One table serves both writing and reading, so the words FormatProgress writes are the ones
// ReadRecord accepts.
constexpr std::array<std::pair<ProgressKind, std::string_view>, 3> KindWords{{
    {ProgressKind::Board, "board"},
    {ProgressKind::Puzzle, "puzzle"},
    {ProgressKind::Code, "code"},
}};
constexpr std::string_view DayWord = "day";
// A longer version word is refused before it is parsed.
constexpr int MostVersionDigits = 9;

std::string_view KindWord(ProgressKind kind) {
  for (const auto& [entryKind, word] : KindWords) {
    if (entryKind == kind) return word;
  }
  return {};
}

bool IsProgressName(std::string_view name) {
  // Only characters '!' to '~' are allowed, so a name is a single word to Words.
  return !name.empty() && name.size() <= LongestProgressName &&
         std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c <= '~'; });
}

bool FitsRecord(int64_t seconds, int hints) {
  return seconds >= 0 && seconds <= MostRecordedSeconds && hints >= 0 && hints <= MostRecordedHints;
}

// A number written in plain digits only (no sign, no spaces), up to most.
std::optional<int64_t> PlainNumber(std::string_view text, int64_t most) {
  // Eighteen digits stay below the int64 limit. from_chars takes a leading minus for a signed
  // type, so that is refused here, while leading zeros pass: "007" is 7.
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text[0] == '-') {
    return std::nullopt;
  }
  if (value > most) return std::nullopt;
  return value;
}

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar
// (the civil-from-days method: years that start in March, 400-year eras).
std::vector<std::string_view> Words(std::string_view line) {
  // Splits on runs of spaces and tabs; a blank line gives no words.
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// The version a first line names, or none when it is no version line.
std::optional<int> VersionOfLine(std::string_view line) {
  // The heading's words followed by exactly one more word: "lumora progress  1" with any spacing
  // gives 1, while a version of 0 or an extra word gives none.
  const std::vector<std::string_view> words = Words(line);
  const std::vector<std::string_view> heading = Words(ProgressFileHeading);
  if (words.size() != heading.size() + 1 ||
      !std::equal(heading.begin(), heading.end(), words.begin()) ||
      words.back().size() > MostVersionDigits) {
    return std::nullopt;
  }
  const std::optional<int64_t> version = PlainNumber(words.back(), INT32_MAX);
  if (!version || *version < 1) return std::nullopt;
  return static_cast<int>(*version);
}

// Reads one record line into progress; false when it is not one.
bool ReadRecord(std::string_view line, KeptProgress& progress) {
  const std::vector<std::string_view> words = Words(line);
  // A valid day that is already kept stays in the set only once.
  if (words.size() == 2 && words[0] == DayWord) {
    const std::optional<int64_t> day = DayNumber(words[1]);
    if (day) progress.days.insert(*day);
    return day.has_value();
  }
  if (words.size() != 4) return false;
  const auto kind = std::find_if(KindWords.begin(), KindWords.end(),
                                 [&](const auto& entry) { return entry.second == words[0]; });
  const std::optional<int64_t> seconds = PlainNumber(words[2], MostRecordedSeconds);
  const std::optional<int64_t> hints = PlainNumber(words[3], MostRecordedHints);
  if (kind == KindWords.end() || !IsProgressName(words[1]) || !seconds || !hints) return false;
  // The name and the bounds are checked above, so this is never refused; a key met again keeps
  // only its better solve.
  RecordSolved(progress, {kind->first, std::string(words[1])}, *seconds, static_cast<int>(*hints));
  return true;
}

}  // namespace

ProgressKey LibraryProgressKey(const LibraryBoard& entry) {
  return {IsPuzzle(entry.board) ? ProgressKind::Puzzle : ProgressKind::Board, entry.name};
}

SolveRecorded RecordSolved(KeptProgress& progress, const ProgressKey& key, int64_t seconds,
                           int hints) {
  if (!IsProgressName(key.name) || !FitsRecord(seconds, hints)) return SolveRecorded::Refused;
  const SolvedRecord solve{seconds, hints};
  // Records compare by seconds, then by hints: against {41, 2}, both {41, 1} and {40, 5} are new
  // bests, while {41, 2} again is not.
  const auto [entry, first] = progress.solved.try_emplace(key, solve);
  if (first) return SolveRecorded::First;
  if (!(solve < entry->second)) return SolveRecorded::NotBetter;
  entry->second = solve;
  return SolveRecorded::NewBest;
}

bool RecordDaily(KeptProgress& progress, std::string_view date) {
  const std::optional<int64_t> day = DayNumber(date);
  if (day) progress.days.insert(*day);
  return day.has_value();
}

bool IsSolved(const KeptProgress& progress, const ProgressKey& key) {
  return progress.solved.contains(key);
}

std::optional<SolvedRecord> BestSolve(const KeptProgress& progress, const ProgressKey& key) {
  const auto entry = progress.solved.find(key);
  if (entry == progress.solved.end()) return std::nullopt;
  return entry->second;
}

bool IsDailySolved(const KeptProgress& progress, std::string_view date) {
  const std::optional<int64_t> day = DayNumber(date);
  return day && progress.days.contains(*day);
}

std::optional<DailyRuns> RunsOfDays(const KeptProgress& progress, std::string_view today) {
  const std::optional<int64_t> day = DayNumber(today);
  if (!day) return std::nullopt;
  DailyRuns runs;
  int run = 0;
  std::optional<int64_t> previous;
  for (const int64_t solved : progress.days) {
    // The set is sorted, so a run grows while days follow each other: {10, 11, 13} gives runs 1,
    // 2, 1 and a longest of 2.
    run = previous && solved == *previous + 1 ? run + 1 : 1;
    runs.longest = std::max(runs.longest, run);
    previous = solved;
  }
  // Counting starts today when today is solved, else yesterday: on day 14 with {12, 13} the
  // current run is 2, and on day 15 it is 0.
  int64_t last = progress.days.contains(*day) ? *day : *day - 1;
  while (progress.days.contains(last)) {
    ++runs.current;
    --last;
  }
  return runs;
}

KeptProgress MergeProgress(const KeptProgress& a, const KeptProgress& b) {
  KeptProgress merged = a;
  for (const auto& [key, solve] : b.solved) {
    // Goes through RecordSolved, so each key keeps the lower time, and on equal times the fewer
    // hints.
    RecordSolved(merged, key, solve.seconds, solve.hints);
  }
  merged.days.insert(b.days.begin(), b.days.end());
  return merged;
}

ParsedProgress ParseProgress(std::string_view text) {
  ParsedProgress parsed;
  int number = 0;
  while (!text.empty()) {
    // A last line without a newline is still read, and a final newline adds no empty line.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Blank lines are counted too, so the damaged line numbers match the file's lines.
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (Words(line).empty()) continue;
    // Only the first line can be the version line; a version line found later, or a bad one here,
    // is read as a record and so is marked damaged.
    if (number == 1) {
      if (const std::optional<int> version = VersionOfLine(line)) {
        parsed.version = *version;
        continue;
      }
    }
    // A newer version's lines that this one does not know are its own, not
    // damage.
    if (!ReadRecord(line, parsed.progress) && parsed.version <= ProgressFileVersion) {
      parsed.damagedLines.push_back(number);
    }
  }
  return parsed;
}

std::string FormatProgress(const KeptProgress& progress) {
  std::string text =
      std::string(ProgressFileHeading) + " " + std::to_string(ProgressFileVersion) + "\n";
  // Map order puts kinds as declared, Board before Puzzle before Code, then sorts by name; the
  // days follow in ascending order.
  for (const auto& [key, solve] : progress.solved) {
    text += std::string(KindWord(key.kind)) + " " + key.name + " " + std::to_string(solve.seconds) +
            " " + std::to_string(solve.hints) + "\n";
  }
  for (const int64_t day : progress.days) text += std::string(DayWord) + " " + DateText(day) + "\n";
  return text;
}

}  // namespace lumora
