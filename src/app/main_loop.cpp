/*
 * Sets up the game and runs it for ever. GameHooks fills EditorHooks with the main menu, help,
 * cheer, clock and Expert exit calls, and, when a PuzzlePlay is given, with the puzzle clock, the
 * hint count and the solved record. StartUp prepares the Program's tables, colours and first game,
 * and must run before MainLoop. MainLoop then repeats MainLoopPass, which edits the board through
 * those hooks and then solves and reports, catching each pass's exceptions so that one fault does
 * not end the program.
 */
#include "app/main_loop.h"

#include <exception>
#include <string>

#include "console/colours.h"

#include "editor/editor.h"
#include "expert/expert.h"
#include "menu/menu.h"
#include "menu/solve.h"
#include "model/games.h"
#include "model/render.h"
#include "search/search_constants.h"
#include "ui/cheer_box.h"
#include "ui/help_viewer.h"
#include "ui/prompt_dialog.h"

namespace lumora {

EditorHooks GameHooks(const ExpertHooks& expert, const BoardLibraryPlace& library,
                      PuzzlePlay* play) {
  MenuSetup menu{.expert = expert, .library = library};
  // The lambdas keep a raw pointer to play, so the PuzzlePlay must outlive the returned hooks.
  if (play) {
    menu.progress = &play->progress.kept;
    menu.libraryMemory = &play->libraryMemory;
    menu.puzzleBoard = [play](const Program& g) { return BoardForNewPuzzles(g, *play); };
    menu.playPuzzle = [play](Program& g, const PuzzleChoice& choice) {
      // A choice with a level makes a new puzzle of that level on the board BoardForNewPuzzles
      // picks; a choice without one plays the daily puzzle for play->today().
      return choice.level ? PlayNewPuzzle(g, *play, BoardForNewPuzzles(g, *play), *choice.level)
                          : PlayDailyPuzzle(g, *play, play->today());
    };
  }
  // The menu setup is copied into the lambda, so the hooks do not depend on this local.
  EditorHooks hooks{.mainMenu = [menu](Program& g) { return MainMenu(g, menu); },
                    .help = HelpViewer,
                    .cheer = CheerBox,
                    .showClock = ShowClock,
                    .leaveExpert = ExpertEndDialog};
  if (play) {
    hooks.betweenKeys = [play](Program& g) { ShowPuzzleClock(g, *play); };
    hooks.hintShown = [play](Program& g) { CountHint(g, *play); };
    hooks.boardFilled = [play](Program& g) { return PuzzleSolved(g, *play); };
  }
  return hooks;
}

EditorHooks GameHooks(const KeyBindings& keys) {
  EditorHooks hooks = GameHooks(OwnExpertHooks({.help = HelpViewer, .keys = keys.Map()}),
                                LocateBoardLibrary(RunningProgramFile()));
  // The inner GameHooks leaves the editor's keys unset, so they are filled in here, from the same
  // bindings the Expert hooks got.
  hooks.keys = keys.Map();
  return hooks;
}

EditorHooks GameHooks(PuzzlePlay& play, const KeyBindings& keys) {
  EditorHooks hooks =
      GameHooks(OwnExpertHooks({.help = HelpViewer, .keys = keys.Map()}), play.libraryPlace, &play);
  hooks.keys = keys.Map();
  return hooks;
}

void StartUp(Program& g, bool lettersView) {
  g.scr.Color(Colour::Black);
  g.scr.Clear();
  g.board.ShapeSteps = PentominoSteps;
  g.board.PieceCount = PentominoPieces;
  g.search.ShowLevel = ShowEveryStep;
  g.progress.HandSolved = 0;
  // Without colours every piece looks the same: letters tell them apart.
  g.board.LettersView = lettersView || g.con.ColourCount() < 8;
  HelpViewer(g.con);
  // The random generator is seeded from the console's clock, so each run starts differently.
  g.con.Randomize(g.con.Clock());
  SetupGame(g, Game::SixByTen);
  InitPalette(g.board);
}

void StartUp(Program& g, const BoardPicture& board, bool lettersView) {
  // The plain start-up runs first, so the tables, palette and 6x10 game are in place before the
  // given board replaces it.
  StartUp(g, lettersView);
  // The 6x10 tray goes: a smaller set leaves tray places empty.
  g.scr.Color(Colour::Black);
  g.scr.Clear();
  // A board that cannot be set up is reported in a fault box, and the start-up still ends
  // normally.
  if (const std::optional<std::string> fault = SetupGame(g, board)) {
    ShowMessage(g.con, FaultBox, "Error: " + *fault);
  }
}

void MainLoopPass(Program& g, const EditorHooks& hooks) {
  ResetBoard(g.board);
  DrawPieceTray(g.scr, g.board);
  g.board.NextLevel = FirstFreeLevel(g.board);
  // When the editor asks for a new game, the screen is cleared and the pass ends without solving;
  // the next pass resets the board.
  if (EditBoard(g, g.places.PlayRow, g.places.PlayCol, hooks) == EditorOutcome::NewGame) {
    g.scr.Clear();
    return;
  }
  Solve(g);
  ReportOutcome(g);
}

void ShowFault(Console& con, const std::string& what) {
  ShowMessage(con, FaultBox, "Error: " + what);
}

void MainLoop(Program& g, const EditorHooks& hooks) {
  for (;;) {
    // A fault inside one pass must not end the game: the player is told
    // what went wrong, and the next pass starts over on an empty board.
    try {
      MainLoopPass(g, hooks);
    } catch (const std::exception& fault) {
      ShowFault(g.con, fault.what());
    }
  }
}

}  // namespace lumora
