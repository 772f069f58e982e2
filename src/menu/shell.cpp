#include <array>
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
    const std::array<std::string, 1> message = {"Cannot start the shell: " + failure};
    PromptDialog(g.con,
                 {.row = 14, .col = 4, .width = 72, .height = 1, .headerCount = 1,
                  .firstLine = 0, .lastLine = 1, .inputMode = DialogInput::OneKey,
                  .frameColour = Colour::LightMagenta, .headerColour = Colour::LightGrey,
                  .bodyColour = Colour::White},
                 message);
  }
}

}  // namespace lumora
