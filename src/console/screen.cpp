/*
 * Implements the screen model. Each writer first settles any owed drawing, then changes page 1 or
 * the cursor, raising cellVersion_ for cell changes and generation_ (through Touch) for anything
 * the backend must show again. Printing goes byte by byte through PutByte and NewLine, which wrap
 * after column 80 and scroll page 1 by one row on row 25. Free helpers format numbers for messages
 * and picture masks and read a number from the start of a text.
 */
#include "console/screen.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumora {

Screen::Screen() { Clear(); }

// Clearing owed_ before Draw means that Screen calls made inside Draw find nothing owed and do not
// recurse, and Draw may even owe a new drawing.
void Screen::DoOwedDrawing() {
  // Let go of first: the drawing itself uses the screen.
  OwedDrawing* const drawing = owed_;
  owed_ = nullptr;
  drawing->Draw();
}

void Screen::Locate(int row, int col) {
  Settle();
  if (row >= 1 && row <= Rows) row_ = row;
  if (col >= 1 && col <= Cols) col_ = col;
  Touch();
}

void Screen::SetCursor(int size) {
  Settle();
  if (size == 0) {
    cursorVisible_ = false;
  } else {
    cursorVisible_ = true;
    if (size > 0) cursorSize_ = size;
  }
  Touch();
}

void Screen::Color(int fore, int back) {
  Settle();
  if (fore >= 0 && fore <= 15) fore_ = fore;
  if (back >= 0 && back <= 15) back_ = back;
}

void Screen::ScrollUp() {
  ++cellVersion_;
  Page& page = pages_[0];
  // Only page 1 scrolls; the new bottom row is blank in the current colours.
  for (int r = 0; r + 1 < Rows; ++r) page[r] = page[r + 1];
  for (Cell& cell : page[Rows - 1]) {
    cell = Cell{' ', static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_)};
  }
}

void Screen::NewLine() {
  Settle();
  col_ = 1;
  if (row_ < Rows) {
    ++row_;
  } else {
    ScrollUp();
  }
  Touch();
}

void Screen::PutByte(uint8_t ch) {
  Settle();
  // After column 80 is written, col_ is 81; the wrap waits for the next byte, so a text ending at
  // column 80 does not scroll.
  if (col_ > Cols) NewLine();
  pages_[0][row_ - 1][col_ - 1] =
      Cell{ch, static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_)};
  ++cellVersion_;
  ++col_;
  Touch();
}

void Screen::Print(std::string_view text) {
  Settle();
  for (char c : text) {
    const auto ch = static_cast<uint8_t>(c);
    // Each of these bytes ends a line by itself, so "\r\n" moves down two rows.
    if (ch == 13 || ch == 10) {
      NewLine();
    } else {
      PutByte(ch);
    }
  }
}

void Screen::PrintLine(std::string_view text) {
  Print(text);
  NewLine();
}

void Screen::PrintNumber(long long n) {
  Print(NumberText(n));
  Print(" ");
}

void Screen::Clear() {
  Settle();
  ++cellVersion_;
  for (auto& row : pages_[0]) {
    for (Cell& cell : row) {
      cell = Cell{' ', static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_)};
    }
  }
  row_ = 1;
  col_ = 1;
  Touch();
}

void Screen::CopyPage(int from, int to) {
  Settle();
  // Out-of-range or equal page numbers do nothing, and only a copy into page 1 counts as a visible
  // change.
  if (from < 1 || from > PageCount || to < 1 || to > PageCount || from == to) return;
  pages_[to - 1] = pages_[from - 1];
  if (to == 1) {
    ++cellVersion_;
    Touch();
  }
}

std::string Screen::RowText(int row) const {
  std::string text(Cols, ' ');
  for (int c = 0; c < Cols; ++c) text[c] = static_cast<char>(pages_[0][row - 1][c].ch);
  return text;
}

std::string NumberText(long long n) {
  // Negated as unsigned, which holds the smallest number's magnitude too.
  if (n < 0) return "-" + std::to_string(0ULL - static_cast<unsigned long long>(n));
  return " " + std::to_string(n);
}

std::string FormatMask(double value, std::string_view mask) {
  // The number field is the first run of '#' with at most one '.' inside it.
  const size_t start = mask.find('#');
  if (start == std::string_view::npos) return std::string(mask);
  size_t end = start;
  int whole = 0;
  int decimals = 0;
  bool point = false;
  // For "########.## sec" the loop counts whole 8 and decimals 2, stops at the space and gives
  // width 11. A '.' counts only when a '#' follows it.
  while (end < mask.size()) {
    if (mask[end] == '#') {
      (point ? decimals : whole)++;
    } else if (mask[end] == '.' && !point && end + 1 < mask.size() && mask[end + 1] == '#') {
      point = true;
    } else {
      break;
    }
    ++end;
  }
  const size_t width = end - start;

  // Rounded half to even at the shown decimals (nearbyint in the default
  // rounding mode).
  const double scale = std::pow(10.0, decimals);
  double scaled = std::nearbyint(std::fabs(value) * scale);
  // A value that rounds to zero loses its sign: -0.004 through "#.##" gives "0.00".
  const bool negative = value < 0 && scaled != 0;
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", scaled);
  std::string body = digits;
  if (decimals > 0) {
    // 0.05 through "#.##" scales to "5", which is padded to "005" and becomes "0.05".
    if (body.size() <= static_cast<size_t>(decimals)) {
      body.insert(0, static_cast<size_t>(decimals) + 1 - body.size(), '0');
    }
    body.insert(body.size() - decimals, ".");
  }
  if (negative) body.insert(0, "-");
  std::string field;
  // A body wider than the field is kept whole, so the field grows instead of cutting digits.
  if (body.size() < width) field.assign(width - body.size(), ' ');
  field += body;
  return std::string(mask.substr(0, start)) + field + std::string(mask.substr(end));
}

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // strtod needs a terminated string, hence the copy.
  std::string rest(text.substr(i));
  const char* begin = rest.c_str();
  char* stop = nullptr;
  const double v = std::strtod(begin, &stop);
  if (stop == begin) return 0;
  // Only plain decimal numbers: no hex, infinity or NaN spellings.
  if (!std::isfinite(v)) return 0;
  for (const char* p = begin; p < stop; ++p) {
    if (*p == 'x' || *p == 'X') return 0;
  }
  return v;
}

}  // namespace lumora
