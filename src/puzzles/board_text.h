// A board as the text of a board file, for a generated puzzle to be saved
// and read back.
#pragma once

#include <string>

#include "model/board_file.h"

namespace lumora {

// A "name:" line when the board has a name, a "pieces:" line when its set is
// not all twelve, then its rows ('#' outside, '.' to cover, the letters of
// the pieces in place), each line ending in a line feed.
std::string BoardFileText(const BoardPicture& board);

}  // namespace lumora
