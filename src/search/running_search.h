// The running search as the rest of the program meets it. The search keeps
// BoardGrid up to date only where something looks at it, and owes the
// screen its drawing of the search board; the controls and the screen reach
// both through this interface (Program::RunningSearch, Screen::Owe), which
// the search's view implements (search_view.h).
#pragma once

#include "console/screen.h"

namespace lumora {

class SearchBoardWriter : public OwedDrawing {
 public:
  // Brings BoardGrid and the pieces' Orientation up to the search's current
  // position, after the drawing owed to the screen (which shows an earlier
  // one).
  virtual void WriteBoard() = 0;

 protected:
  ~SearchBoardWriter() = default;
};

}  // namespace lumora
