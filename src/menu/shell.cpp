#include "menu/menu.h"
#include "ui/box.h"

namespace lumora {

void CommandShell(Program& g) {
  SaveScreen(g);
  g.scr.Color(15, 0);
  g.scr.Clear();
  // The user's own shell in the same terminal; whatever it does to the
  // terminal, the game screen comes back from the saved copy.
  g.con.RunShell();
  RestoreScreen(g);
}

}  // namespace lumora
