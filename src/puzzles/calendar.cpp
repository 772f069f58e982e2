/*
 * Converts between YYYY-MM-DD text, calendar dates and day numbers counted from 1970-01-01, using
 * the Gregorian leap rule for every year. ParseDate checks the layout and ranges before any
 * arithmetic. DayNumber and DateOfDay are inverse conversions on the March-based era reckoning,
 * and the string overloads chain them.
 */
#include "puzzles/calendar.h"

#include <array>
#include <cstdio>

namespace lumora {

namespace {

constexpr std::size_t DateLength = 10;  // YYYY-MM-DD
// The days-from-civil reckoning counts years from March, so that the leap
// day ends a year, in eras of 400 years; day 0 is 1970-01-01.
constexpr std::int64_t DaysInEra = 146097;
constexpr std::int64_t EpochFromEraStart = 719468;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1..12; ParseDate checks it before calling, so the table index stays in range.
int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

// The number the digits from `from` on spell, `count` of them; -1 when one
// is not a digit.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
  // text must hold from + count characters; ParseDate guarantees this by checking the length
  // first.
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view text) {
  if (text.size() != DateLength || text[4] != '-' || text[7] != '-') return std::nullopt;
  // A non-digit makes its field -1, which the range checks below reject.
  const CalendarDate date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
  if (date.year < 1 || date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

std::string DateText(CalendarDate date) {
  char text[32];
  // A year past 9999 prints five or more digits, which ParseDate then rejects by length.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::int64_t DayNumber(CalendarDate date) {
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  // Subtracting 399 before dividing floors the division for negative years, since C++ integer
  // division truncates toward zero.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear =
      (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1970-01-01: y = 1969, era 4, yearOfEra 369, dayOfYear (153*10+2)/5 = 306, dayOfEra 135080;
  // 4*146097 + 135080 - 719468 = 0.
  return era * DaysInEra + dayOfEra - EpochFromEraStart;
}

CalendarDate DateOfDay(std::int64_t dayNumber) {
  const std::int64_t z = dayNumber + EpochFromEraStart;
  const std::int64_t era = (z >= 0 ? z : z - (DaysInEra - 1)) / DaysInEra;
  const std::int64_t dayOfEra = z - era * DaysInEra;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const auto day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  // shiftedMonth counts from March, so 10 and 11 are January and February of the next year; day 0
  // gives dayOfYear 306, shiftedMonth 10, month 1, day 1.
  const auto month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  const auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

std::optional<std::int64_t> DayNumber(std::string_view date) {
  const std::optional<CalendarDate> read = ParseDate(date);
  if (!read) return std::nullopt;
  return DayNumber(*read);
}

std::string DateText(std::int64_t dayNumber) { return DateText(DateOfDay(dayNumber)); }

}  // namespace lumora
