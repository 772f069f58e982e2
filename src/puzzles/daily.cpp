/*
 * Picks the puzzle of the day from the date's day number: the board cycles through four boards and
 * the level follows the weekday.
 */
#include "puzzles/daily.h"

#include <array>

namespace lumora {

namespace {

constexpr std::array<std::string_view, 4> DailyBoards = {"6x10", "8x8-centre", "5x12", "4x15"};
// From Monday to Sunday.
constexpr std::array<PuzzleLevel, 7> LevelOfWeekday = {
    PuzzleLevel::Easy, PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Medium,
    PuzzleLevel::Hard, PuzzleLevel::Hard, PuzzleLevel::Expert};
// 1970-01-01 was a Thursday: day 0 is weekday 3 counted from Monday.
constexpr long EpochWeekday = 3;
constexpr long DaysInWeek = 7;

}  // namespace

DailyPuzzle PuzzleOfTheDay(CalendarDate date) {
  const long day = DayNumber(date);
  // The remainder stays in 0..count-1 before 1970 too: day -1 with count 4 gives ((-1 % 4) + 4) %
  // 4 = 3.
  const auto turn = [](long value, long count) {
    return static_cast<std::size_t>(((value % count) + count) % count);
  };
  DailyPuzzle puzzle;
  puzzle.board = DailyBoards[turn(day, DailyBoards.size())];
  // Day 0 gives index 3, Thursday, so its level is Medium.
  puzzle.level = LevelOfWeekday[turn(day + EpochWeekday, DaysInWeek)];
  puzzle.seed = "day " + DateText(date);
  return puzzle;
}

}  // namespace lumora
