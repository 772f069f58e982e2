// The puzzle of the day: one puzzle per calendar date, the same for every
// player of the same program version.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "puzzles/levels.h"

namespace lumora {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  auto operator<=>(const CalendarDate&) const = default;
};

// A date written YYYY-MM-DD (four, two and two digits) that exists in the
// Gregorian calendar; nothing for any other text.
std::optional<CalendarDate> ParseDate(std::string_view text);
// "2026-12-17".
std::string DateText(CalendarDate date);

// Days since 1970-01-01 (negative before).
long DayNumber(CalendarDate date);

// What the day's puzzle is made from: a board of the library, a level and a seed.
struct DailyPuzzle {
  std::string board;
  PuzzleLevel level = PuzzleLevel::Easy;
  std::string seed;
};

// The boards take turns day by day; the level rises through the week, from
// easy on Monday to expert on Sunday.
DailyPuzzle PuzzleOfTheDay(CalendarDate date);

}  // namespace lumora
