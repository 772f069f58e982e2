/*
 * Tests the daily puzzle's dates and choice. ParseDate accepts only four-digit year, two-digit
 * month and two-digit day text naming a real calendar day, and DateText writes dates back in that
 * form. DayNumber counts days from the Unix epoch, and PuzzleOfTheDay picks the level by weekday
 * and the board and seed by date.
 */
#include "puzzles/daily.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(ParseDate, ReadsRealDatesOnly) {
  // A text and the date it must parse to, or nullopt when it must be rejected.
  struct Case {
    const char* text;
    std::optional<CalendarDate> date;
  };
  // The cases cover century leap years (2000 is one, 1900 is not), month and day bounds, year
  // zero, short fields, other separators, trailing or leading characters and a sign inside a
  // field.
  const Case cases[] = {
      {"2026-12-17", CalendarDate{2026, 12, 17}},
      {"2024-02-29", CalendarDate{2024, 2, 29}},
      {"2000-02-29", CalendarDate{2000, 2, 29}},
      {"0001-01-01", CalendarDate{1, 1, 1}},
      {"1900-02-29", std::nullopt},
      {"2026-02-29", std::nullopt},
      {"2026-04-31", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-00-10", std::nullopt},
      {"2026-01-00", std::nullopt},
      {"0000-01-01", std::nullopt},
      {"2026-1-17", std::nullopt},
      {"26-12-17", std::nullopt},
      {"2026/12/17", std::nullopt},
      {"2026-12-17x", std::nullopt},
      {" 2026-12-1", std::nullopt},
      {"2026-+1-17", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDate(c.text), c.date) << c.text;
}

TEST(DateText, WritesTheDigitsInFull) {
  // The year is padded to four digits and the month and day to two.
  EXPECT_EQ(DateText({2026, 3, 7}), "2026-03-07");
  EXPECT_EQ(DateText({1, 1, 1}), "0001-01-01");
}

TEST(DayNumber, CountsFromTheFirstOf1970) {
  EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
  // Days before the epoch count down from -1.
  EXPECT_EQ(DayNumber({1969, 12, 31}), -1);
  // The thirty years from 1970 hold 10950 days plus seven leap days, 10957 in all; January and the
  // leap February add 60, giving 11017.
  EXPECT_EQ(DayNumber({2000, 3, 1}), 11017);
  EXPECT_EQ(DayNumber({2026, 12, 17}), 20804);
}

TEST(PuzzleOfTheDay, RisesFromEasyOnMondayToExpertOnSunday) {
  const PuzzleLevel week[] = {PuzzleLevel::Easy,   PuzzleLevel::Easy, PuzzleLevel::Medium,
                              PuzzleLevel::Medium, PuzzleLevel::Hard, PuzzleLevel::Hard,
                              PuzzleLevel::Expert};
  // Day i of the loop is i days after the Monday, so week[i] is the level for that weekday.
  for (int i = 0; i < 7; ++i) {
    const CalendarDate day{2026, 12, 14 + i};  // a Monday and the days after it
    EXPECT_EQ(PuzzleOfTheDay(day).level, week[i]) << DateText(day);
  }
}

TEST(PuzzleOfTheDay, IsTheSameForTheSameDateAndOtherTheNextDay) {
  const DailyPuzzle today = PuzzleOfTheDay({2026, 12, 17});
  const DailyPuzzle again = PuzzleOfTheDay({2026, 12, 17});
  const DailyPuzzle tomorrow = PuzzleOfTheDay({2026, 12, 18});
  // The same date must give the same board and seed, and the next day a different seed and a
  // different board.
  EXPECT_EQ(today.board, again.board);
  EXPECT_EQ(today.seed, again.seed);
  EXPECT_NE(today.seed, tomorrow.seed);
  EXPECT_NE(today.board, tomorrow.board);
}

}  // namespace
}  // namespace lumora
