// The board editor: cursor, putting, turning and removing pieces, paging
// through solutions, the menu.
#pragma once

#include "model/program.h"

namespace lumora {

void EditBoard(Program& g, int row, int col);

}  // namespace lumora
