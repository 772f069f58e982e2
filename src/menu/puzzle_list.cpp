/*
 * Shows the puzzle list beside the main menu and turns the player's pick into a PuzzleChoice. The
 * list holds a title that names the board, the daily entry, then one line for each level in
 * AllPuzzleLevels order. Entry 1 answers the daily puzzle with no level, and entry k from 2 on
 * answers AllPuzzleLevels[k-2].
 */
#include "menu/puzzle_list.h"

#include <array>
#include <string>

#include "ui/list_selector.h"

namespace lumora {

namespace {

constexpr std::string_view DailyEntry = "0 Puzzle of the day";
constexpr int ListCol = 24;
constexpr int ListWidth = 30;

// "1 New easy puzzle": the level's number chooses it.
std::string LevelEntry(PuzzleLevel level) {
  return std::to_string(static_cast<int>(level)) + " New " + std::string(LevelName(level)) +
         " puzzle";
}

}  // namespace

std::optional<PuzzleChoice> ChoosePuzzle(Console& con, int row, std::string_view boardName) {
  std::array<std::string, 1 + 1 + std::size(AllPuzzleLevels)> items{};
  items[0] = " Puzzles on " + std::string(boardName) + " ";
  // A board name that would make the title wider than the list falls back to the short title.
  if (items[0].size() > static_cast<size_t>(ListWidth)) items[0] = " Puzzles ";
  items[1] = std::string(DailyEntry);
  for (size_t i = 0; i < std::size(AllPuzzleLevels); ++i)
    items[i + 2] = LevelEntry(AllPuzzleLevels[i]);
  // Height and mostEntries both equal the choices without the title, so every choice shows and no
  // room is left for added entries.
  const int count = static_cast<int>(items.size()) - 1;
  const ListAnswer answer = ChooseFromList(con,
                                           {.row = row,
                                            .col = ListCol,
                                            .width = ListWidth,
                                            .height = count,
                                            .fixedCount = 0,
                                            .mode = ListMode::PopupByDigit,
                                            .highlight = 1,
                                            .mostEntries = count},
                                           items);
  // Esc, an answer without an entry, or the title row at index 0 chooses nothing.
  if (!answer.chosen || !answer.entry || *answer.entry < 1) return std::nullopt;
  if (*answer.entry == 1) return PuzzleChoice{std::nullopt};
  return PuzzleChoice{AllPuzzleLevels[static_cast<size_t>(*answer.entry - 2)]};
}

}  // namespace lumora
