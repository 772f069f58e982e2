// Arbitrary bytes as a board file. A board that the parser takes must keep
// its promises (its size on the screen, rows of its width, only cells and
// upper-case letters of its set, five cells a piece in place, the cells add
// up to the set); a fault must point into the text and its message must be
// printable: valid UTF-8 without control or format characters, the promise
// of the escaping that quotes the file's text in it. Crashes, sanitizer
// reports and a broken promise stop the fuzzer.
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

// Unicode's format characters (general category Cf): invisible, and some of
// them (the bidirectional controls) reorder the text around them.
constexpr char32_t FormatCharacters[][2] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F}};

bool IsFormatCharacter(char32_t c) {
  for (const auto& range : FormatCharacters) {
    if (c >= range[0] && c <= range[1]) return true;
  }
  return false;
}

// Decodes the UTF-8 character at the front of text and takes it off; a
// sequence that is not valid UTF-8 breaks the promise.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
  Require((lead & 0xC0) != 0x80 && lead < 0xF8 && static_cast<int>(text.size()) >= length);
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    Require((next & 0xC0) == 0x80);
    c = (c << 6) | (next & 0x3F);
  }
  constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
  Require(c >= Least[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
  text.remove_prefix(length);
  return c;
}

void CheckPrintable(std::string_view message) {
  while (!message.empty()) {
    const char32_t c = TakeCharacter(message);
    Require(c >= 0x20 && (c < 0x7F || c > 0x9F) && !IsFormatCharacter(c));
  }
}

void CheckFault(const lumora::BoardFileError& fault, std::string_view text) {
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  Require(fault.line >= 0 && fault.line <= lines && fault.column >= 0 && !fault.what.empty());
  Require(fault.line > 0 || fault.column == 0);
  CheckPrintable(lumora::DescribeBoardFileError("fuzz", fault));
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
