#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/ascii_case.h"
#include "expert/expert.h"
#include "expert/honor.h"
#include "menu/library_list.h"
#include "menu/menu.h"
#include "model/games.h"
#include "model/render.h"
#include "search/search_constants.h"
#include "search/solution_store.h"
#include "menu/solutions_file.h"
#include "ui/exit_question.h"
#include "ui/help_viewer.h"
#include "ui/list_selector.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

// The menu entries, read afresh every time the menu opens.
constexpr std::string_view MenuEntries[] = {
    "CHOOSE ",        "Solve",        "Put pieces",      "Remove pieces", "Show solutions",
    "Save solutions", "Game select",  "Vartel",          "Table of Honor", "DOS  cmd.exe",
    "Show statistics", "Help",        "Exit",            "menuLoppu",
};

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

// Entries the main menu and the game list hold at most, the title
// included: room for the entries their line commands add.
constexpr size_t MenuCapacity = 31;
constexpr size_t GameListCapacity = 2001;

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
void GameList(Program& g, std::span<std::string> menuItems, int menuCount, int chosen,
              const MenuSetup& setup) {
  const Screen::Page before = g.scr.Visible();
  ChooseFromList(g.con,
                 {.row = chosen, .col = 8, .width = 20, .height = 9, .fixedCount = 0,
                  .mode = ListMode::DrawOnly, .highlight = chosen},
                 menuItems, menuCount);
  static constexpr std::string_view Boards[] = {
      " Choose the game board ", "", "6x10 squares", "5x12 squares", "4x15 squares", "3x20 squares",
      "Hole in 8x8", "Expert game", "Cross4x", "Cross3x", "Cross5x"};
  std::vector<std::string> boards(GameListCapacity);
  for (size_t i = 0; i < std::size(Boards); ++i) boards[i] = std::string(Boards[i]);
  int count = 7;
  for (float threshold : {1000.0f, 5000.0f, 20000.0f}) {
    if (g.progress.Points > threshold) ++count;
  }
  boards[static_cast<size_t>(++count)] = std::string(LibraryEntry);
  // Esc leaves the list on the game highlighted, as Enter does.
  const int game = ChooseFromList(g.con,
                                  {.row = chosen - 3, .col = 13, .width = 24, .height = 7,
                                   .fixedCount = 1, .mode = ListMode::PopupByDigit,
                                   .highlight = 1},
                                  boards, count)
                       .entry;
  // The library goes by the entry's text: the list's line commands move it.
  if (boards[static_cast<size_t>(game)] == LibraryEntry) {
    const std::optional<BoardPicture> board = ChooseLibraryBoard(g.con, setup.library);
    if (!board) {
      ShowPage(g.scr, before);
      return;
    }
    if (const std::optional<std::string> fault = SetupGame(g, *board)) {
      ShowMessage(g.con, FaultBox, "Error: " + *fault);
      ShowPage(g.scr, before);
      return;
    }
    DrawPieceTray(g.scr, g.board);
    g.CommandCode = Command::NewGame;
    return;
  }
  const Game chosenGame = static_cast<Game>(game);
  if (chosenGame == Game::RandomHole) {
    PlayExpertGame(g, setup.expert);
  } else if (chosenGame >= Game::SixByTen && chosenGame <= Game::CrossFiveWide) {
    SetupGame(g, chosenGame);
  }
  DrawPieceTray(g.scr, g.board);
  g.CommandCode = Command::NewGame;
}

}  // namespace

void MainMenu(Program& g, const MenuSetup& setup) {
  std::array<std::string, MenuCapacity> items{};
  int itemCount = 0;
  for (std::string_view entry : MenuEntries) {
    items[itemCount + 1] = std::string(entry);
    if (entry == "menuLoppu") break;
    ++itemCount;
  }
  // Esc runs the highlighted entry's command, as Enter does.
  const int chosen = ChooseFromList(g.con,
                                    {.row = 8, .col = 8, .width = 20, .height = 9,
                                     .fixedCount = 0, .mode = ListMode::Popup, .highlight = 1},
                                    items, itemCount)
                         .entry;

  // The command goes by the entry's text, so the list's line commands can
  // never make the menu run another command than the one shown.
  const std::string command = AsciiLower(items[static_cast<size_t>(chosen)]);
  if (command == "put pieces") {
    g.CommandCode = Command::KeepEditing;
  } else if (command == "solve") {
    g.CommandCode = Command::Solve;
  } else if (command == "show solutions") {
    SlideShow(g);
  } else if (command == "save solutions") {
    if (const std::optional<SaveRequest> request = SaveSolutionsDialog(g.con)) {
      WriteSolutionsFile(g, *request);
    }
  } else if (command == "remove pieces") {
    ResetBoard(g.board);
    DrawBoard(g.scr, g.board, g.drawn, g.places.PlayRow, g.places.PlayCol);
    DrawPieceTray(g.scr, g.board);
    g.CommandCode = Command::BoardCleared;
  } else if (command == "show statistics") {
    StatisticsScreen(g);
  } else if (command == "help") {
    HelpViewer(g.con);
  } else if (command == "game select") {
    GameList(g, items, itemCount, chosen, setup);
  } else if (command == "vartel") {
    SetupGame(g, Game::Vartel);
    g.CommandCode = Command::NewGame;
  } else if (command == "table of honor") {
    const float points = g.progress.Points;
    g.progress.Points = -2;
    TableOfHonor(g);
    g.progress.Points = points;
  } else if (command == "dos  cmd.exe") {
    CommandShell(g.con);
  } else if (command == "exit") {
    if (ExitQuestion(g.con)) EndGame(g.con, g.expert);
  }
}

}  // namespace lumora
