// The board library as a list in the game: every board with its size, the
// pieces to lay and its distinct solutions, to choose one to play.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "model/board_file.h"
#include "model/board_library.h"
#include "puzzles/progress.h"

namespace lumora {

// The entry the game list ends with.
inline constexpr std::string_view LibraryEntry = "Board library";

// What the library list keeps from one opening to the next: the entry the
// player chose last, which it opens at.
struct LibraryListMemory {
  std::string lastChosen;
};

// The list's lines: the column heading, the boards, a line that heads the
// puzzles, the puzzles; each entry under its short name, its size, the
// pieces to lay, a mark and the best time when it is solved, and its name
// whole. `ordered` is the library in PlayOrder.
std::vector<std::string> LibraryListLines(const std::vector<LibraryBoard>& ordered,
                                          const KeptProgress* progress);

// Lets the player choose a board of the library at `place`: the board
// chosen with Enter (or a click), none after Esc. A missing library, or
// files that are not valid boards, are told in a box first; the screen is as
// it was afterwards. With `progress` the solved entries are marked; with
// `memory` the list opens at the entry chosen last.
std::optional<BoardPicture> ChooseLibraryBoard(Console& con, const BoardLibraryPlace& place,
                                               const KeptProgress* progress = nullptr,
                                               LibraryListMemory* memory = nullptr);

// The text cut into lines of at most `width` characters, at the last blank
// that fits (a word longer than a line is cut where the line ends).
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace lumora
