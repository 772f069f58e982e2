// Placeholder until the board editor lands: waits for a key so that the
// program can be looked at.
#include "editor/editor.h"

namespace lumora {
void EditBoard(Program& g, int, int) {
  const std::string key = g.con.WaitKey();
  if (key == "\x03") g.con.EndProgram(0);
  g.CommandCode = 200;
}
}  // namespace lumora
