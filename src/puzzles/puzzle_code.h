// Puzzle codes: a short printable name for a puzzle, to copy and to send.
// A code reads VERSION:BOARD:PIECES, such as "1:6x10:N121P647s": the code's
// version, the library board's short name, then four characters for each
// piece the puzzle gives beyond the board's own (its letter, its
// orientation, the row and the column of its top-left corner) and one
// check character. Codes of every version this program has written keep
// reading the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/board_file.h"
#include "model/geometry.h"

namespace lumora {

inline constexpr int PuzzleCodeVersion = 1;
inline constexpr char PuzzleCodeSeparator = ':';

struct GivenPiece {
  char letter = 0;
  int orientation = 0;  // index into the piece's orientations
  GridCell corner{};    // top-left corner of its bounding box
  bool operator==(const GivenPiece&) const = default;
};

struct PuzzleCode {
  int version = PuzzleCodeVersion;
  std::string board;              // the library board's short name
  std::vector<GivenPiece> given;  // as the code lists them
  bool operator==(const PuzzleCode&) const = default;
};

// The code of `puzzle`, the library board `board` (named `boardName`) with
// more pieces in place; nothing when a piece of the puzzle is not a whole
// pentomino on the board's cells.
std::optional<std::string> EncodePuzzleCode(std::string_view boardName, const BoardPicture& board,
                                            const BoardPicture& puzzle);

// A code's parts, or why the text is not a code (its form, its version or
// its check character).
std::variant<PuzzleCode, std::string> ReadPuzzleCode(std::string_view text);

// The puzzle of a code on its board: the board's picture with the given
// pieces in place as letters, or why they do not lie there.
std::variant<BoardPicture, std::string> LayPuzzleCode(const PuzzleCode& code,
                                                      const BoardPicture& board);

// True for a text meant as a code rather than a board: it has a separator.
bool LooksLikePuzzleCode(std::string_view text);

}  // namespace lumora
