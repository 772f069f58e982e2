// The main menu and its commands.
#pragma once

#include <functional>
#include <string>
#include "editor/editor.h"
#include "expert/expert.h"

#include "menu/library_list.h"
#include "menu/puzzle_list.h"
#include "model/board_library.h"
#include "model/program.h"

namespace lumora {

// What the main menu works with besides the program: the hooks an Expert
// game chosen from the game list runs with, and where the board library is
// (found once at start-up); the kept progress that the board library list
// marks, and what that list keeps between its openings (none: no marks, and
// the list opens at its top).
struct MenuSetup {
  ExpertHooks expert{};
  BoardLibraryPlace library{};
  const KeptProgress* progress = nullptr;
  LibraryListMemory* libraryMemory = nullptr;
  // The puzzles of the menu's "New puzzles": the library board new ones are
  // made on, and playing the one chosen (true once it is set up). Without
  // them the entry does nothing.
  std::function<std::string(const Program&)> puzzleBoard = nullptr;
  std::function<bool(Program&, const PuzzleChoice&)> playPuzzle = nullptr;
};

// Opens the main menu and carries out the command chosen; answers what the
// board editor does next.
MenuChoice MainMenu(Program& g, const MenuSetup& setup);
void StatisticsScreen(Program& g);
void CommandShell(Console& con);

}  // namespace lumora
