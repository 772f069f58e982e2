// A board drawn as a text picture: the cells to cover, the pieces already in
// place and the set of pentominoes to lay. Reading one is a pure function
// from text to a board or to an error that names the line and column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/geometry.h"

namespace lumora {

// Cell characters of a BoardPicture's rows.
inline constexpr char CellToCover = '.';
inline constexpr char CellOutside = '#';

// How large a board the game's screen takes. It shows a board twice (the
// play board and the search board), each cell two columns wide inside a
// border of walls, within rows 3..16 of the 80 columns: beside each other up
// to SideBySideMaxRows by SideBySideMaxColumns cells, one above the other up
// to StackedMaxRows by StackedMaxColumns; and the cells with their border
// fit BoardGridCapacity.
inline constexpr int BoardGridCapacity = 192;
inline constexpr int SideBySideMaxRows = 12;
inline constexpr int SideBySideMaxColumns = 17;
inline constexpr int StackedMaxRows = 4;
inline constexpr int StackedMaxColumns = 30;
// A board's name is shown beside it.
inline constexpr int MaxBoardNameLength = 40;

// The solution counts a board file may carry ("solutions: DISTINCT ALL"), so
// that a list of boards shows them without searching.
struct KnownSolutions {
  std::uint64_t distinct = 0;  // each once up to the board's symmetries
  std::uint64_t all = 0;
  auto operator<=>(const KnownSolutions&) const = default;
};

// A board read from a board file, trimmed to the rectangle that holds its
// cells. Each row has exactly `width` characters: CellToCover, CellOutside
// (a hole or the outside; a blank in the file), or the upper-case letter of
// a pentomino in place.
struct BoardPicture {
  std::string name{};
  int width = 0;
  int height = 0;
  std::vector<std::string> rows{};
  // The whole set, the pieces in place included, in PentominoLetters order.
  std::string pieces{};
  std::optional<KnownSolutions> solutions{};
};

// "1 row", "5 columns": a count in a message, with the word for one or for
// many.
std::string CountText(int count, std::string_view one, std::string_view many);
// "1 piece", "12 pieces": a count of pieces in a message.
std::string PieceCountText(int count);

// The letters of the pieces in place, each once, in reading order.
std::string PiecesInPlace(const BoardPicture& board);

// True when a board of that many rows and columns fits the game's screen.
bool BoardFitsScreen(int rows, int columns);

// Where and why a text is not a valid board. Line and column count from 1;
// 0 where the fault is not at one place (a column of 0: the whole line; a
// line of 0: the whole file).
struct BoardFileError {
  int line = 0;
  int column = 0;
  std::string what;
};

// The file's text in, a board or the first fault in reading order out. A
// "name:" line names the board, a "pieces:" line gives the set (all twelve
// when there is none) and a "solutions:" line the known counts; a line that
// starts with '#' and a blank is a comment; every other line is a row of the
// picture. A byte-order mark at the start is skipped.
std::variant<BoardPicture, BoardFileError> ParseBoardFile(std::string_view text);

// "file:line:column: what", as a compiler reports a fault ("file:line: what"
// for a whole line, "file: what" for the whole file); bytes of the file's
// name that are not printable ASCII show as \xHH.
std::string DescribeBoardFileError(std::string_view fileName, const BoardFileError& error);

}  // namespace lumora
