#include "ui/exit_question.h"

#include "ui/prompt_dialog.h"

namespace lumora {

void ExitQuestion(Program& g) {
  const int row = g.scr.CursorRow();
  const int col = g.scr.CursorCol();
  g.scr.SetCursor(0);
  g.dialog.TextLines[0] = " Exit?  <Yes/No> ?";
  PromptDialog(g, {.row = 14, .col = 33, .width = 34, .height = 1, .headerCount = 1, .firstLine = 1,
                   .lastLine = 1, .inputMode = DialogInput::OneKey, .frameColour = Colour::Cyan,
                   .headerColour = Colour::Brown, .bodyColour = Colour::Brown});
  // The dialog leaves the key in lower case.
  if (g.dialog.TextLines[1] == "y") {
    // Ending the program closes every open file and leaves the terminal as
    // it was found; an Expert clock still counting is stopped first.
    g.expert.StopClock();
    g.con.EndProgram(0);
  }
  g.scr.Locate(row, col);
  g.scr.SetCursor(-1);
}

}  // namespace lumora
