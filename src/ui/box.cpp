#include "ui/box.h"

#include "ui/cells.h"

namespace lumora {

namespace {

constexpr unsigned char TopLeft = 218;
constexpr unsigned char Horizontal = 196;
constexpr unsigned char TopRight = 191;
constexpr unsigned char Vertical = 179;
constexpr unsigned char BottomLeft = 192;
constexpr unsigned char BottomRight = 217;

// The save slot is the second screen page.
constexpr int VisiblePage = 1;
constexpr int SavePage = 2;

void HorizontalLine(Screen& scr, unsigned char left, int inner, unsigned char right) {
  scr.PutByte(left);
  for (int i = 0; i < inner; ++i) scr.PutByte(Horizontal);
  scr.PutByte(right);
}

}  // namespace

void DrawBox(Screen& scr, int left, int right, int top, int bottom) {
  // The frame runs two columns outside the content on each side; it must
  // stay on the 80-column screen.
  if (left < 3 || right > 78) return;
  const int inner = right - left + 3;

  scr.Locate(top - 1, left - 2);
  HorizontalLine(scr, TopLeft, inner, TopRight);

  int row = top;
  for (; row <= bottom; ++row) {
    scr.Locate(row, left - 2);
    scr.PutByte(Vertical);
    ui_detail::PrintBlanks(scr, inner);
    scr.PutByte(Vertical);
  }
  // Without content rows the bottom line lands on the row below the top
  // line.
  scr.Locate(row, left - 2);
  HorizontalLine(scr, BottomLeft, inner, BottomRight);
}

void SaveScreen(Screen& scr) { scr.CopyPage(VisiblePage, SavePage); }

void RestoreScreen(Screen& scr) { scr.CopyPage(SavePage, VisiblePage); }

void PrintPrintable(Screen& scr, std::string_view text) {
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32) scr.PutByte(code);
  }
}

}  // namespace lumora
