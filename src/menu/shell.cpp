#include <string>

#include "console/colours.h"
#include "menu/menu.h"
#include "ui/box.h"
#include "ui/prompt_dialog.h"

namespace lumora {

void CommandShell(Console& con) {
  Screen& scr = con.screen();
  SaveScreen(scr);
  scr.Color(Colour::White, Colour::Black);
  scr.Clear();
  // The user's own shell in the same terminal; whatever it does to the
  // terminal, the game screen comes back from the saved copy.
  const std::string failure = con.RunShell();
  RestoreScreen(scr);
  if (!failure.empty()) {
    // No shell could start: say why, over the game screen, until a key.
    ShowMessage(con, FaultBox, "Cannot start the shell: " + failure);
  }
}

}  // namespace lumora
