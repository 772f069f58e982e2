#include <string>

#include "menu/menu.h"
#include "ui/box.h"
#include "ui/prompt_dialog.h"

namespace lumora {

void CommandShell(Program& g) {
  SaveScreen(g.scr);
  g.scr.Color(15, 0);
  g.scr.Clear();
  // The user's own shell in the same terminal; whatever it does to the
  // terminal, the game screen comes back from the saved copy.
  const std::string failure = g.con.RunShell();
  RestoreScreen(g.scr);
  if (!failure.empty()) {
    // No shell could start: say why, over the game screen, until a key.
    ShowMessage(g.con, FaultBox, "Cannot start the shell: " + failure);
  }
}

}  // namespace lumora
