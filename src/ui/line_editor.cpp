#include "ui/line_editor.h"

#include <algorithm>
#include <cstdint>

#include "ui/cells.h"

namespace lumora {

namespace {

constexpr int MaxCursor = INT16_MAX;

void ShowRow(Screen& scr, const LineSetup& setup, std::string_view text, int viewStart) {
  scr.Locate(setup.row, setup.col - 1);
  scr.PutByte(' ');
  const size_t from = static_cast<size_t>(viewStart - 1);
  const std::string_view shown =
      from < text.size() ? ui_detail::Head(text.substr(from), setup.width + 2) : std::string_view();
  ui_detail::PrintCells(scr, shown);
  ui_detail::PrintBlanks(scr, setup.width + 2 - static_cast<int>(shown.size()));
}

// Draws the row and puts the screen's cursor on the text cursor, kept inside
// the window.
void Show(Screen& scr, const LineSetup& setup, std::string_view text, int cursor, int viewStart) {
  scr.Color(setup.foreColour, setup.backColour);
  ShowRow(scr, setup, text, viewStart);
  const int cursorCol = setup.col + cursor - viewStart + 1;
  scr.Locate(setup.row, std::max(setup.col, std::min(cursorCol, setup.col + setup.width)));
}

void TypeCharacter(EditedText& line, char c, bool overwrite) {
  const size_t at = static_cast<size_t>(line.cursor);
  if (line.text.size() < at) line.text.resize(at, ' ');
  if (overwrite && at < line.text.size()) {
    line.text[at] = c;
  } else {
    line.text.insert(at, 1, c);
  }
  if (line.cursor < MaxCursor) ++line.cursor;
}

// Acts on a cursor or editing key; false for a key that ends the edit.
bool ActOnExtendedKey(EditedText& line, const std::string& key, bool& overwrite) {
  const int length = static_cast<int>(std::min<size_t>(line.text.size(), MaxCursor));
  if (key == KeyLeft) {
    if (line.cursor > 0) --line.cursor;
  } else if (key == KeyRight) {
    if (line.cursor < length) ++line.cursor;
  } else if (key == KeyHome) {
    line.cursor = 0;
  } else if (key == KeyEnd) {
    line.cursor = length;
  } else if (key == KeyInsert) {
    overwrite = !overwrite;
  } else if (key == KeyDelete) {
    if (static_cast<size_t>(line.cursor) < line.text.size()) {
      line.text.erase(static_cast<size_t>(line.cursor), 1);
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

int CursorFromKey(std::string_view key, int cursor) {
  const double n = LeadingNumber(key);
  return n >= 1 ? static_cast<int>(std::min<double>(n - 1, MaxCursor)) : cursor;
}

std::string ShowLineForKey(Console& con, const LineSetup& setup, std::string_view text,
                           int cursor) {
  // Keys typed before the row is shown are dropped, so that a held arrow
  // stops on the entry it reached.
  con.FlushKeys();
  Show(con.screen(), setup, text, std::max(cursor, 0), 1);
  return con.WaitKey();
}

EditEnd EditLine(Console& con, const LineSetup& setup, EditedText& line) {
  Screen& scr = con.screen();
  scr.SetCursor(-1);
  int viewStart = 1;
  bool overwrite = false;
  if (line.cursor < 0) line.cursor = 0;

  // Keys typed before the editor opened are dropped; keys typed while it
  // edits are all kept, however fast they come, as when a name is pasted.
  con.FlushKeys();
  EditEnd end;
  for (;;) {
    Show(scr, setup, line.text, line.cursor, viewStart);
    end.key = con.WaitKey();

    bool finish = false;
    if (end.key.size() == 1) {
      const auto c = static_cast<unsigned char>(end.key[0]);
      if (end.key == KeyBackspace && line.cursor > 0) {
        const size_t before = static_cast<size_t>(line.cursor - 1);
        if (before < line.text.size()) line.text.erase(before, 1);
        --line.cursor;
      } else if (end.key == KeyBackspace) {
        end.backspaceAtStart = true;
        finish = true;
      } else if (c < 32) {
        line.cursor = 0;
        finish = true;
      } else {
        TypeCharacter(line, end.key[0], overwrite);
      }
    } else if (end.key.size() == 2 && end.key[0] == '\0') {
      finish = !ActOnExtendedKey(line, end.key, overwrite);
    } else {
      finish = true;
    }
    if (finish) break;

    // Keep the cursor inside the window.
    if (line.cursor - viewStart > setup.width - 1) viewStart = line.cursor - setup.width + 1;
    if (line.cursor - viewStart < 0) viewStart = std::max(line.cursor, 1);
  }
  scr.Locate(setup.row, setup.col);
  scr.SetCursor(0);
  return end;
}

}  // namespace lumora
