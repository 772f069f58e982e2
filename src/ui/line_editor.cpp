#include "ui/line_editor.h"

#include <algorithm>
#include <cstdint>

#include "ui/cells.h"

namespace lumora {

namespace {

constexpr int MaxCursor = INT16_MAX;

// A number at the start of the key text places the cursor: n puts it before
// the n-th character.
void TakeCursorFromKey(Program& g, const std::string& key) {
  const double n = LeadingNumber(key);
  if (n >= 1) g.dialog.EditCursor = static_cast<int16_t>(std::min<double>(n - 1, MaxCursor));
}

void ShowRow(Program& g, int row, int col, int width, const std::string& text, int viewStart) {
  Screen& scr = g.scr;
  scr.Locate(row, col - 1);
  scr.PutByte(' ');
  const size_t from = static_cast<size_t>(viewStart - 1);
  const std::string_view shown =
      from < text.size() ? ui_detail::Head(std::string_view(text).substr(from), width + 2)
                         : std::string_view();
  ui_detail::PrintCells(scr, shown);
  ui_detail::PrintBlanks(scr, width + 2 - static_cast<int>(shown.size()));
}

void TypeCharacter(Program& g, std::string& text, char c, bool overwrite) {
  const size_t at = static_cast<size_t>(g.dialog.EditCursor);
  if (text.size() < at) text.resize(at, ' ');
  if (overwrite && at < text.size()) {
    text[at] = c;
  } else {
    text.insert(at, 1, c);
  }
  if (g.dialog.EditCursor < MaxCursor) ++g.dialog.EditCursor;
}

}  // namespace

void LineEditor(Program& g, int row, int col, int width, std::string& text, std::string& key,
                EditMode editMode, int foreColour, int backColour) {
  Screen& scr = g.scr;
  const bool editing = editMode == EditMode::Edit;
  if (editing) scr.SetCursor(-1);
  int viewStart = 1;
  bool overwrite = false;
  TakeCursorFromKey(g, key);
  if (g.dialog.EditCursor < 0) g.dialog.EditCursor = 0;

  // Keys typed before the editor opened are dropped (in display mode that
  // stops a held arrow from running past a list entry); keys typed while
  // it edits are all kept, however fast they come, as when a name is pasted.
  g.con.FlushKeys();
  for (;;) {
    scr.Color(foreColour, backColour);
    ShowRow(g, row, col, width, text, viewStart);
    const int cursorCol = col + g.dialog.EditCursor - viewStart + 1;
    scr.Locate(row, std::max(col, std::min(cursorCol, col + width)));

    key = g.con.WaitKey();
    if (!editing) return;

    bool finish = false;
    if (key.size() == 1) {
      const auto c = static_cast<unsigned char>(key[0]);
      if (c == 8 && g.dialog.EditCursor > 0) {
        const size_t before = static_cast<size_t>(g.dialog.EditCursor - 1);
        if (before < text.size()) text.erase(before, 1);
        --g.dialog.EditCursor;
      } else if (c == 8) {
        key = "yy";
        finish = true;
      } else if (c < 32) {
        g.dialog.EditCursor = 0;
        finish = true;
      } else {
        TypeCharacter(g, text, key[0], overwrite);
      }
    } else if (key.size() == 2 && key[0] == '\0') {
      const int length = static_cast<int>(std::min<size_t>(text.size(), MaxCursor));
      switch (key[1]) {
        case 'K':
          if (g.dialog.EditCursor > 0) --g.dialog.EditCursor;
          break;
        case 'M':
          if (g.dialog.EditCursor < length) ++g.dialog.EditCursor;
          break;
        case 'G': g.dialog.EditCursor = 0; break;
        case 'O': g.dialog.EditCursor = static_cast<int16_t>(length); break;
        case 'R': overwrite = !overwrite; break;
        case 'S':
          if (static_cast<size_t>(g.dialog.EditCursor) < text.size()) {
            text.erase(static_cast<size_t>(g.dialog.EditCursor), 1);
          }
          break;
        default: finish = true; break;
      }
    } else {
      finish = true;
    }
    if (finish) break;

    // Keep the cursor inside the window.
    if (g.dialog.EditCursor - viewStart > width - 1) viewStart = g.dialog.EditCursor - width + 1;
    if (g.dialog.EditCursor - viewStart < 0) viewStart = std::max<int>(g.dialog.EditCursor, 1);
  }
  scr.Locate(row, col);
  scr.SetCursor(0);
}

}  // namespace lumora
