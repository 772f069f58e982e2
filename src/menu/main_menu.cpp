#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "expert/expert.h"
#include "expert/honor.h"
#include "menu/library_list.h"
#include "menu/menu.h"
#include "menu/solutions_file.h"
#include "model/games.h"
#include "model/render.h"
#include "search/search_constants.h"
#include "search/solution_store.h"
#include "ui/exit_question.h"
#include "ui/help_viewer.h"
#include "ui/list_selector.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

void PrintSolutionLabel(Program& g, int32_t shown, int32_t count, std::string_view tail) {
  g.scr.Color(Colour::Brown);
  PrintSolutionLabel(g.scr, g.places, g.places.PlayRow - g.places.LabelGap, g.places.PlayCol, shown,
                     count, tail);
  g.scr.PrintLine();
}

// Shows every solution once, starting after the one shown last.
void SlideShow(Program& g) {
  double pause = 1.0;
  for (int32_t n = 0; n < g.search.SolutionCount; ++n) {
    g.search.SolutionIndex = (g.search.SolutionIndex + 1) % g.search.SolutionCount;
    PrintSolutionLabel(g, g.search.SolutionIndex + 1, g.search.SolutionCount, "     ");
    LoadSolution(g.board, g.store, g.search.SolutionIndex + 1);
    DrawBoard(g.scr, g.board, g.drawn, g.places.PlayRow, g.places.PlayCol);
    g.con.Sleep(static_cast<int>(std::nearbyint(pause * 1000)));
    const std::string key = g.con.ReadKey();
    if (key == KeyEsc) break;
    if (key == KeySlowDown) pause = pause < 1 ? 1.0 : 2.0;
    if (key == KeySpeedUp) pause = 0.2;
  }
}

// Entries the main menu and the game list grow to at most through their
// line commands.
constexpr int MostMenuEntries = 30;
// The menu's title row, and the row of the puzzle list beside it.
constexpr int MenuRow = 8;
constexpr int PuzzleListRow = 10;
constexpr int MostGameListEntries = 2000;

// Puts back a screen kept as a copy.
void ShowPage(Screen& scr, const Screen::Page& page) {
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int col = 1; col <= Screen::Cols; ++col) {
      scr.At(row, col) = page[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
    }
  }
}

// The game list, drawn beside the main menu, which stays behind it with its
// entry `chosen` highlighted. Its last entry opens the board library; a
// board chosen there is set up, and Esc there leaves the game as it was.
MenuChoice GameList(Program& g, std::span<const std::string> menuItems, int chosen,
                    const MenuSetup& setup) {
  const Screen::Page before = g.scr.Visible();
  ChooseFromList(g.con,
                 {.row = chosen,
                  .col = 8,
                  .width = 20,
                  .height = 9,
                  .fixedCount = 0,
                  .mode = ListMode::DrawOnly,
                  .highlight = chosen},
                 menuItems);
  static constexpr std::string_view Boards[] = {" Choose the game board ",
                                                "",
                                                "6x10 squares",
                                                "5x12 squares",
                                                "4x15 squares",
                                                "3x20 squares",
                                                "Hole in 8x8",
                                                "Expert game",
                                                "Cross4x",
                                                "Cross3x",
                                                "Cross5x"};
  int count = 7;
  for (float threshold : {1000.0f, 5000.0f, 20000.0f}) {
    if (g.progress.Points > threshold) ++count;
  }
  std::vector<std::string> boards(Boards, Boards + count + 1);
  const int libraryEntry = ++count;
  boards.emplace_back(LibraryEntry);
  // Esc leaves the list on the game highlighted, as Enter does. An entry
  // the line commands made sets up nothing.
  const int game = ChooseFromList(g.con,
                                  {.row = chosen - 3,
                                   .col = 13,
                                   .width = 24,
                                   .height = 7,
                                   .fixedCount = 1,
                                   .mode = ListMode::PopupByDigit,
                                   .highlight = 1,
                                   .mostEntries = MostGameListEntries},
                                  boards)
                       .entry.value_or(0);
  if (game == libraryEntry) {
    const std::optional<BoardPicture> board =
        ChooseLibraryBoard(g.con, setup.library, setup.progress, setup.libraryMemory);
    if (!board) {
      ShowPage(g.scr, before);
      return MenuChoice::KeepEditing;
    }
    if (const std::optional<std::string> fault = SetupGame(g, *board)) {
      ShowMessage(g.con, FaultBox, "Error: " + *fault);
      ShowPage(g.scr, before);
      return MenuChoice::KeepEditing;
    }
    DrawPieceTray(g.scr, g.board);
    return MenuChoice::NewGame;
  }
  const Game chosenGame = static_cast<Game>(game);
  if (chosenGame == Game::RandomHole) {
    PlayExpertGame(g, setup.expert);
  } else if (chosenGame >= Game::SixByTen && chosenGame <= Game::CrossFiveWide) {
    SetupGame(g, chosenGame);
  }
  DrawPieceTray(g.scr, g.board);
  return MenuChoice::NewGame;
}

// What the command of a menu entry gets: the program, the menu's setup, and
// the menu's entries with the index of the one chosen, over which the game
// list is drawn.
struct MenuCall {
  Program& g;
  const MenuSetup& setup;
  std::span<const std::string> items;
  int chosen;
};

MenuChoice RemovePieces(const MenuCall& call) {
  Program& g = call.g;
  ResetBoard(g.board);
  DrawBoard(g.scr, g.board, g.drawn, g.places.PlayRow, g.places.PlayCol);
  DrawPieceTray(g.scr, g.board);
  return MenuChoice::BoardCleared;
}

MenuChoice SaveSolutions(const MenuCall& call) {
  if (const std::optional<SaveRequest> request = SaveSolutionsDialog(call.g.con)) {
    WriteSolutionsFile(call.g, *request);
  }
  return MenuChoice::KeepEditing;
}

MenuChoice ShowTableOfHonor(const MenuCall& call) {
  TableOfHonor(call.g, HonorMode::ViewOnly);
  return MenuChoice::KeepEditing;
}

// "New puzzles": the list of puzzles beside the menu; the one chosen is
// made and set up, and Esc (or a puzzle not made) leaves the game as it was.
MenuChoice NewPuzzles(const MenuCall& call) {
  Program& g = call.g;
  const MenuSetup& setup = call.setup;
  if (!setup.playPuzzle || !setup.puzzleBoard) return MenuChoice::KeepEditing;
  const Screen::Page before = g.scr.Visible();
  ChooseFromList(g.con,
                 {.row = MenuRow,
                  .col = 8,
                  .width = 20,
                  .height = 9,
                  .fixedCount = 0,
                  .mode = ListMode::DrawOnly,
                  .highlight = call.chosen},
                 call.items);
  const std::optional<PuzzleChoice> choice =
      ChoosePuzzle(g.con, PuzzleListRow, setup.puzzleBoard(g));
  if (choice && setup.playPuzzle(g, *choice)) return MenuChoice::NewGame;
  ShowPage(g.scr, before);
  return MenuChoice::KeepEditing;
}

MenuChoice Exit(const MenuCall& call) {
  if (ExitQuestion(call.g.con)) EndGame(call.g.con, call.g.expert);
  return MenuChoice::KeepEditing;
}

struct MenuEntry {
  std::string_view label;
  MenuChoice (*command)(const MenuCall&);
};

// The menu's entries in their order, each with its command. The menu has no
// title.
constexpr MenuEntry MenuEntries[] = {
    {"CHOOSE ", [](const MenuCall&) { return MenuChoice::KeepEditing; }},
    {"Solve", [](const MenuCall&) { return MenuChoice::Solve; }},
    {"Put pieces", [](const MenuCall&) { return MenuChoice::KeepEditing; }},
    {"Remove pieces", RemovePieces},
    {"Show solutions",
     [](const MenuCall& call) {
       SlideShow(call.g);
       return MenuChoice::KeepEditing;
     }},
    {"Save solutions", SaveSolutions},
    {"Game select",
     [](const MenuCall& call) { return GameList(call.g, call.items, call.chosen, call.setup); }},
    {"Vartel",
     [](const MenuCall& call) {
       SetupGame(call.g, Game::Vartel);
       return MenuChoice::NewGame;
     }},
    {"Table of Honor", ShowTableOfHonor},
    {"DOS  cmd.exe",
     [](const MenuCall& call) {
       CommandShell(call.g.con);
       return MenuChoice::KeepEditing;
     }},
    {"Show statistics",
     [](const MenuCall& call) {
       StatisticsScreen(call.g);
       return MenuChoice::KeepEditing;
     }},
    {PuzzlesEntry, NewPuzzles},
    {"Help",
     [](const MenuCall& call) {
       HelpViewer(call.g.con);
       return MenuChoice::KeepEditing;
     }},
    {"Exit", Exit},
};

}  // namespace

MenuChoice MainMenu(Program& g, const MenuSetup& setup) {
  std::vector<std::string> items{""};
  for (const MenuEntry& entry : MenuEntries) items.emplace_back(entry.label);
  // Esc runs the highlighted entry's command, as Enter does. An entry the
  // list's line commands made runs nothing.
  const std::optional<int> chosen = ChooseFromList(g.con,
                                                   {.row = MenuRow,
                                                    .col = 8,
                                                    .width = 20,
                                                    .height = 9,
                                                    .fixedCount = 0,
                                                    .mode = ListMode::Popup,
                                                    .highlight = 1,
                                                    .mostEntries = MostMenuEntries},
                                                   items)
                                        .entry;
  if (!chosen || *chosen < 1) return MenuChoice::KeepEditing;
  const MenuEntry& entry = MenuEntries[*chosen - 1];
  return entry.command({.g = g, .setup = setup, .items = items, .chosen = *chosen});
}

}  // namespace lumora
