// Arbitrary bytes as a puzzle code. A code that reads and lies on the 6x10
// rectangle must keep its promises: every given piece is a whole pentomino
// on cells that were free, and the puzzle's own code reads back to the same
// picture. A fault's message must be printable. Crashes, sanitizer reports
// and a broken promise stop the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "model/board_file.h"
#include "puzzles/puzzle_code.h"

namespace {

void Require(bool promise) {
  if (!promise) std::abort();
}

void RequirePrintable(const std::string& text) {
  for (const char c : text) Require(c >= ' ' && c <= '~');
}

lumora::BoardPicture Rectangle() {
  lumora::BoardPicture board;
  board.width = 10;
  board.height = 6;
  board.rows.assign(6, std::string(10, lumora::CellToCover));
  board.pieces = std::string(lumora::PentominoLetters);
  return board;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const lumora::BoardPicture board = Rectangle();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = lumora::ReadPuzzleCode(text);
  if (const auto* fault = std::get_if<std::string>(&read)) {
    RequirePrintable(*fault);
    return 0;
  }
  const auto laid = lumora::LayPuzzleCode(std::get<lumora::PuzzleCode>(read), board);
  if (const auto* fault = std::get_if<std::string>(&laid)) {
    RequirePrintable(*fault);
    return 0;
  }
  const lumora::BoardPicture& puzzle = std::get<lumora::BoardPicture>(laid);
  const std::string inPlace = lumora::PiecesInPlace(puzzle);
  for (const char letter : inPlace) {
    int cells = 0;
    for (const std::string& row : puzzle.rows) {
      for (const char c : row) cells += c == letter ? 1 : 0;
    }
    Require(cells == 5);
  }
  const auto code = lumora::EncodePuzzleCode("6x10", board, puzzle);
  Require(code.has_value());
  const auto again = lumora::ReadPuzzleCode(*code);
  Require(std::holds_alternative<lumora::PuzzleCode>(again));
  const auto relaid = lumora::LayPuzzleCode(std::get<lumora::PuzzleCode>(again), board);
  Require(std::holds_alternative<lumora::BoardPicture>(relaid));
  Require(std::get<lumora::BoardPicture>(relaid).rows == puzzle.rows);
  return 0;
}
