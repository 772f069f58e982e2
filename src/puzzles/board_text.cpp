/*
 * Builds a board file's text line by line, adding the name and pieces lines only when needed.
 */
#include "puzzles/board_text.h"

namespace lumora {

std::string BoardFileText(const BoardPicture& board) {
  std::string text;
  if (!board.name.empty()) text += "name: " + board.name + "\n";
  // The whole set string is compared, not its letters one by one.
  if (board.pieces != PentominoLetters) text += "pieces: " + board.pieces + "\n";
  for (const std::string& row : board.rows) text += row + "\n";
  return text;
}

}  // namespace lumora
