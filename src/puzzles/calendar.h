// Calendar dates as the puzzle of the day and the kept progress write
// them: YYYY-MM-DD in the Gregorian calendar, and days since 1970-01-01.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  auto operator<=>(const CalendarDate&) const = default;
};

// A date written YYYY-MM-DD (four, two and two digits) that exists in the
// Gregorian calendar, year 1 on; nothing for any other text.
std::optional<CalendarDate> ParseDate(std::string_view text);
// "2026-12-17".
std::string DateText(CalendarDate date);

// Days since 1970-01-01 (negative before), and back.
std::int64_t DayNumber(CalendarDate date);
CalendarDate DateOfDay(std::int64_t dayNumber);

// The same for dates as text: nothing for a text that is not a date.
std::optional<std::int64_t> DayNumber(std::string_view date);
std::string DateText(std::int64_t dayNumber);

}  // namespace lumora
