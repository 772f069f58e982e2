/*
 * Builds the summary in a fixed order: the three sections of Sections, each a heading with its
 * count and then a line for each solve of that kind, and last the puzzle-of-the-day line.
 * SectionText walks progress.solved twice, first to count the kind's solves and widen the name
 * column to its longest name, then to write the lines padded to that width. DailyText adds the
 * line of runs only when RunsOfDays gives one for today.
 */
#include "puzzles/progress_summary.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace lumora {

namespace {

constexpr int64_t SecondsPerMinute = 60;
constexpr int64_t SecondsPerHour = 60 * SecondsPerMinute;
// The name column is at least this wide, so that short names line up.
constexpr size_t NarrowestNameColumn = 12;

struct Section {
  ProgressKind kind;
  std::string_view heading;
};
constexpr std::array<Section, 3> Sections{{
    {ProgressKind::Board, "Boards solved"},
    {ProgressKind::Puzzle, "Puzzles solved"},
    {ProgressKind::Code, "Puzzle codes solved"},
}};

std::string CountOf(int64_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string HintsText(int hints) {
  return hints == 0 ? "no hints" : CountOf(hints, "hint", "hints");
}

std::string SectionText(const KeptProgress& progress, const Section& section) {
  // With names "6x10" and one of 14 characters, the width becomes 14; "6x10" then gets 14 - 4 + 2
  // = 12 spaces before "best", the long name 2.
  size_t width = NarrowestNameColumn;
  int count = 0;
  for (const auto& [key, solve] : progress.solved) {
    if (key.kind != section.kind) continue;
    width = std::max(width, key.name.size());
    ++count;
  }
  std::string text = std::string(section.heading) + ": " + std::to_string(count) + "\n";
  for (const auto& [key, solve] : progress.solved) {
    if (key.kind != section.kind) continue;
    text += "  " + key.name + std::string(width - key.name.size() + 2, ' ') + "best " +
            SolveTimeText(solve.seconds) + ", " + HintsText(solve.hints) + "\n";
  }
  return text;
}

std::string DailyText(const KeptProgress& progress, std::string_view today) {
  std::string text = "Puzzles of the day solved: " + std::to_string(progress.days.size());
  if (progress.days.empty()) return text + "\n";
  // The empty case has returned above, so rbegin here always points at an element; the last
  // element of days is the one named.
  text += " (the last on " + DateText(*progress.days.rbegin()) + ")\n";
  // No value from RunsOfDays means the summary leaves out the runs line but keeps the count.
  if (const std::optional<DailyRuns> runs = RunsOfDays(progress, today)) {
    text += "  current run " + CountOf(runs->current, "day", "days") + ", longest run " +
            CountOf(runs->longest, "day", "days") + "\n";
  }
  return text;
}

}  // namespace

std::string SolveTimeText(int64_t seconds) {
  char text[48];
  // For 3723 seconds: hours 1, minutes 3723 % 3600 / 60 = 2, rest 3, giving "1:02:03"; for 45
  // seconds, hours is 0 and the shorter form gives "0:45", the minutes unpadded.
  const long long hours = seconds / SecondsPerHour;
  const long long minutes = seconds % SecondsPerHour / SecondsPerMinute;
  const long long rest = seconds % SecondsPerMinute;
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
  }
  return text;
}

std::string ProgressSummary(const KeptProgress& progress, std::string_view today) {
  std::string text;
  for (const Section& section : Sections) text += SectionText(progress, section);
  return text + DailyText(progress, today);
}

}  // namespace lumora
