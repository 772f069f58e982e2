// Arbitrary bytes as a board file. A board that the parser takes must keep
// its promises (its size on the screen, rows of its width, only cells and
// upper-case letters of its set, five cells a piece in place, the cells add
// up to the set); a fault must point into the text and its message must be
// printable. Crashes, sanitizer reports and a broken promise stop the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "model/board_file.h"

namespace {

void Require(bool promise) {
  if (!promise) std::abort();
}

void CheckBoard(const lumora::BoardPicture& board) {
  Require(lumora::BoardFitsScreen(board.height, board.width));
  Require(static_cast<int>(board.rows.size()) == board.height);
  Require(!board.pieces.empty() && board.name.size() <= lumora::MaxBoardNameLength);
  int toCover = 0;
  int inPlace[26] = {};
  for (const std::string& row : board.rows) {
    Require(static_cast<int>(row.size()) == board.width);
    for (const char c : row) {
      if (c == lumora::CellToCover) {
        ++toCover;
      } else if (c != lumora::CellOutside) {
        Require(c >= 'A' && c <= 'Z' && board.pieces.find(c) != std::string::npos);
        ++inPlace[c - 'A'];
      }
    }
  }
  int placed = 0;
  for (const int cells : inPlace) {
    Require(cells == 0 || cells == 5);
    placed += cells / 5;
  }
  Require(toCover > 0 && toCover == 5 * (static_cast<int>(board.pieces.size()) - placed));
}

void CheckFault(const lumora::BoardFileError& fault, std::string_view text) {
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  Require(fault.line >= 0 && fault.line <= lines && fault.column >= 0 && !fault.what.empty());
  Require(fault.line > 0 || fault.column == 0);
  for (const char c : lumora::DescribeBoardFileError("fuzz", fault)) {
    Require(static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = lumora::ParseBoardFile(text);
  if (const auto* board = std::get_if<lumora::BoardPicture>(&parsed)) {
    CheckBoard(*board);
  } else {
    CheckFault(std::get<lumora::BoardFileError>(parsed), text);
  }
  return 0;
}
