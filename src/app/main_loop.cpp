#include "app/main_loop.h"

#include <exception>
#include <string>

#include "editor/editor.h"
#include "expert/expert.h"
#include "menu/menu.h"
#include "model/games.h"
#include "model/render.h"
#include "solver/search_constants.h"
#include "solver/solve.h"
#include "ui/cheer_box.h"
#include "ui/help_viewer.h"
#include "ui/prompt_dialog.h"

namespace lumora {

void WireSeams(Program& g) {
  g.seams.MainMenu = MainMenu;
  g.seams.ShowClock = ShowClock;
  g.seams.ExpertEndDialog = ExpertEndDialog;
  g.seams.CheerBox = CheerBox;
  g.seams.HelpViewer = HelpViewer;
}

void StartUp(Program& g) {
  g.scr.Color(0);
  g.scr.Clear();
  g.model.ShapeSteps = PentominoSteps;
  g.model.PieceCount = PentominoPieces;
  g.search.ShowLevel = ShowEveryStep;
  g.model.HandSolved = 0;
  // Without colours every piece looks the same: letters tell them apart.
  g.model.LettersView = g.con.ColourCount() < 8;
  HelpViewer(g.con);
  g.con.Randomize(g.con.Clock());
  SetupGame(g, 2);
  InitPalette(g.model);
}

void MainLoopPass(Program& g) {
  ResetBoard(g.model);
  DrawPieceTray(g.scr, g.model);
  g.model.NextLevel = 1;
  EditBoard(g, g.model.PlayRow, g.model.PlayCol);
  if (g.model.CommandCode == Command::NewGame) {
    g.model.CommandCode = Command::None;
    g.scr.Clear();
    return;
  }
  Solve(g);
  ReportOutcome(g);
}

void ShowFault(Console& con, const std::string& what) {
  ShowMessage(con, FaultBox, "Error: " + what);
}

void MainLoop(Program& g) {
  for (;;) {
    // A fault inside one pass must not end the game: the player is told
    // what went wrong, and the next pass starts over on an empty board.
    try {
      MainLoopPass(g);
    } catch (const std::exception& fault) {
      ShowFault(g.con, fault.what());
    }
  }
}

}  // namespace lumora
