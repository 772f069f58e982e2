// Writing texts cell by cell: every byte takes exactly one column and shows
// its code page 437 glyph, so a stray control character in a line can never
// move the cursor or scroll the screen.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/screen.h"

namespace lumora::ui_detail {

inline void PrintCells(Screen& scr, std::string_view text) {
  for (char c : text) scr.PutByte(static_cast<unsigned char>(c));
}

inline void PrintBlanks(Screen& scr, int count) {
  for (int i = 0; i < count; ++i) scr.PutByte(' ');
}

// The first n characters of a text (all of it when shorter).
inline std::string_view Head(std::string_view text, int n) {
  if (n <= 0) return {};
  return text.substr(0, static_cast<size_t>(n));
}

}  // namespace lumora::ui_detail
