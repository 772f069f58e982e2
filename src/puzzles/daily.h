// The puzzle of the day: one puzzle per calendar date, the same for every
// player of the same program version.
#pragma once

#include <string>

#include "puzzles/calendar.h"
#include "puzzles/levels.h"

namespace lumora {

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
