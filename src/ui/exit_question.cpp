#include "ui/exit_question.h"

#include <array>
#include <cstdlib>
#include <string>

namespace lumora {

bool ExitQuestion(Console& con) {
  Screen& scr = con.screen();
  const int row = scr.CursorRow();
  const int col = scr.CursorCol();
  scr.SetCursor(0);
  const std::array<std::string, 1> lines = {" Exit?  <Yes/No> ?"};
  if (AskYesNo(con, YesNoQuestionBox, lines)) {
    return true;
  }
  scr.Locate(row, col);
  scr.SetCursor(-1);
  return false;
}

[[noreturn]] void EndGame(Console& con, ExpertData& expert) {
  expert.StopClock();
  con.EndProgram(0);
  // EndProgram does not return, which the compiler cannot see through the
  // interface's virtual call.
  std::abort();
}

}  // namespace lumora
