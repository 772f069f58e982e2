#include "puzzles/daily.h"

#include <array>
#include <cstdio>

namespace lumora {

namespace {

constexpr int DateLength = 10;  // YYYY-MM-DD
constexpr std::array<std::string_view, 4> DailyBoards = {"6x10", "8x8-centre", "5x12", "4x15"};
// From Monday to Sunday.
constexpr std::array<PuzzleLevel, 7> LevelOfWeekday = {
    PuzzleLevel::Easy,   PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Medium,
    PuzzleLevel::Hard,   PuzzleLevel::Hard, PuzzleLevel::Expert};
// 1970-01-01 was a Thursday: day 0 is weekday 3 counted from Monday.
constexpr long EpochWeekday = 3;
constexpr long DaysInWeek = 7;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// The number of the digits from `from` on, `count` of them; -1 when one is not a digit.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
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
  const CalendarDate date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
  if (date.year < 1 || date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

std::string DateText(CalendarDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The days-from-civil reckoning: years counted from March, so that the leap
// day ends a year, in eras of 400 years.
long DayNumber(CalendarDate date) {
  const long y = date.year - (date.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

DailyPuzzle PuzzleOfTheDay(CalendarDate date) {
  const long day = DayNumber(date);
  const auto turn = [](long value, long count) { return static_cast<std::size_t>(((value % count) + count) % count); };
  DailyPuzzle puzzle;
  puzzle.board = DailyBoards[turn(day, DailyBoards.size())];
  puzzle.level = LevelOfWeekday[turn(day + EpochWeekday, DaysInWeek)];
  puzzle.seed = "day " + DateText(date);
  return puzzle;
}

}  // namespace lumora
