// A board drawn as a text picture: the cells to cover, the pieces already in
// place and the set of pentominoes to lay. Reading one is a pure function
// from text to a board or to an error that names the line and column.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumora {

// The twelve pentominoes' letters, in the order a board's piece set is kept.
inline constexpr std::string_view PentominoLetters = "FILNPTUVWXYZ";

// Cell characters of a BoardPicture's rows.
inline constexpr char CellToCover = '.';
inline constexpr char CellOutside = '#';

// A board read from a board file, trimmed to the rectangle that holds its
// cells. Each row has exactly `width` characters: CellToCover, CellOutside
// (a hole or the outside; a blank in the file), or the upper-case letter of
// a pentomino in place.
struct BoardPicture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::string> rows;
  // The whole set, the pieces in place included, in PentominoLetters order.
  std::string pieces;
};

// Where and why a text is not a valid board. Line and column count from 1;
// 0 where the fault is not at one place (a column of 0: the whole line; a
// line of 0: the whole file).
struct BoardFileError {
  int line = 0;
  int column = 0;
  std::string what;
};

std::variant<BoardPicture, BoardFileError> ParseBoardFile(std::string_view text);

// "file:line:column: what", as a compiler reports a fault.
std::string DescribeBoardFileError(std::string_view fileName, const BoardFileError& error);

}  // namespace lumora
