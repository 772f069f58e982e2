#include "ui/list_selector.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "console/ascii_case.h"
#include "console/key_decoder.h"
#include "ui/box.h"
#include "ui/cells.h"
#include "ui/line_editor.h"

namespace lumora {

namespace {

// A popup list saves the screen first and puts it back at the end.
bool IsPopup(ListMode mode) { return mode == ListMode::Popup || mode == ListMode::PopupByDigit; }

// One entry as the list shows it, and the index of the caller's entry it
// came from (none for an entry the line commands made).
struct Row {
  std::string text;
  std::optional<int> origin;
};

// The working state of one list call. The rows start as the caller's
// entries and hold room for the entries the line commands may add.
struct List {
  Console& con;
  Screen& scr;
  const ListSetup& setup;
  std::vector<Row> rows;
  int row, col, width, height;
  int itemCount;
  int fixedCount;
  ListMode mode;
  int top = 0;
  int cursor = 0;
  Row clipboard;

  int visible() const { return height - fixedCount; }
  int firstRow() const { return row + fixedCount + 1; }
  int highlighted() const { return top + cursor + 1; }
  int count() const { return itemCount; }
  int capacity() const { return static_cast<int>(rows.size()); }

  bool Has(int j) const { return j >= 0 && j < capacity(); }
  std::string_view Entry(int j) const { return Has(j) ? std::string_view(rows[j].text) : ""; }
  Row At(int j) const { return Has(j) ? rows[j] : Row{}; }
  void Set(int j, Row entry) {
    if (Has(j)) rows[j] = std::move(entry);
  }
};

// The rows of a list of the caller's entries: entry 0 the title, then the
// entries, then empty rows up to the most entries the list may hold.
std::vector<Row> RowsOf(std::span<const std::string> items, int mostEntries) {
  const int count = std::max(static_cast<int>(items.size()) - 1, 0);
  std::vector<Row> rows(static_cast<size_t>(std::max(mostEntries, count) + 1));
  for (size_t j = 0; j < items.size(); ++j) rows[j] = {items[j], static_cast<int>(j)};
  return rows;
}

// Entry j on screen row r: a blank, then Width characters of the entry.
void ShowEntry(List& l, int r, int j) {
  Screen& scr = l.scr;
  scr.Locate(r, l.col);
  if (j <= l.count()) {
    scr.PutByte(' ');
    const std::string_view shown = ui_detail::Head(l.Entry(j), l.width);
    ui_detail::PrintCells(scr, shown);
    ui_detail::PrintBlanks(scr, l.width - static_cast<int>(shown.size()));
  } else {
    ui_detail::PrintBlanks(scr, l.width + 1);
  }
}

void ShowWindow(List& l) {
  for (int k = 0; k < l.visible(); ++k) ShowEntry(l, l.firstRow() + k, l.top + k + 1);
}

void DrawFrame(List& l) {
  Screen& scr = l.scr;
  scr.Color(l.setup.frameColour, l.setup.backColour);
  DrawBox(scr, l.col + 1, l.col + l.width - 1, l.row + 1, l.row + l.height);
  scr.Color(l.setup.titleColour);
  scr.Locate(l.row, l.col);
  ui_detail::PrintCells(scr, ui_detail::Head(l.Entry(0), l.width));
  scr.SetCursor(0);
  scr.Color(l.setup.itemColour, l.setup.backColour);
  for (int j = 1; j <= l.fixedCount; ++j) ShowEntry(l, l.row + j, j);
}

// Where the window opens: the page that holds entry s+1 (DrawOnly: the
// window reaches just down to it).
void PlaceWindow(List& l, int s) {
  if (l.mode == ListMode::DrawOnly) {
    l.top = 0;
    if (s > l.visible() - 1) l.top = s - l.visible() + 1;
  } else {
    l.top = l.visible() > 0 ? s - s % l.visible() : s;
  }
  if (l.top + l.visible() > l.count()) l.top = l.count() - l.visible();
  if (l.top < l.fixedCount) l.top = l.fixedCount;
  // The highlight starts inside the window and on an entry of the list even
  // when the caller's selection lies beyond either.
  l.cursor = std::min({s - l.top, l.visible() - 1, l.count() - l.top - 1});
  l.cursor = std::max(l.cursor, 0);
}

void ApplyBounds(List& l) {
  if (l.top + l.visible() > l.count()) l.top = l.count() - l.visible();
  if (l.top < 0) l.top = 0;
  if (l.cursor >= l.count() - l.top) l.cursor = l.count() - l.top - 1;
  if (l.cursor < 0) l.cursor = 0;
}

void MoveHighlightDown(List& l) {
  if (l.cursor < l.visible() - 1) {
    ++l.cursor;
  } else {
    ++l.top;
  }
}

enum class Insert { Empty, Copy, Paste, Split };

// Opens a place at the highlighted entry c: entries c.. move one down, so
// that entry c stands twice. A full list keeps its entries as they are.
void InsertEntry(List& l, Insert what) {
  l.con.Beep();
  const int c = l.highlighted();
  const int oldCount = l.count();
  if (oldCount + 1 >= l.capacity() || !l.Has(c + 1)) return;
  l.itemCount = oldCount + 1;
  for (int j = oldCount; j >= c; --j) l.rows[j + 1] = l.rows[j];
  switch (what) {
    case Insert::Empty:
      l.rows[c] = {};
      break;
    case Insert::Paste:
      l.rows[c] = l.clipboard;
      break;
    case Insert::Copy:
      break;
    case Insert::Split: {
      // The cut falls after as many characters as the highlight's
      // foreground colour number. A part that keeps the whole text is still
      // the entry it was; the other part is a new one.
      const size_t cut = static_cast<size_t>(std::max(l.setup.itemColour, 0));
      const Row whole = l.rows[c];
      if (cut < whole.text.size()) l.rows[c] = {whole.text.substr(0, cut), std::nullopt};
      l.rows[c + 1] = {cut < whole.text.size() ? whole.text.substr(cut) : std::string(),
                       std::nullopt};
      MoveHighlightDown(l);
      break;
    }
  }
}

// Takes the highlighted entry into the clipboard and closes the gap. The
// last entry is never removed, only emptied.
void DeleteEntry(List& l) {
  const int c = l.highlighted();
  const int oldCount = l.count();
  l.clipboard = l.At(c);
  for (int j = c; j <= oldCount; ++j) l.Set(j, l.At(j + 1));
  if (oldCount > 1) l.itemCount = oldCount - 1;
  l.Set(l.count() + 1, {});
}

// Jumps to the next entry that begins with k, wrapping round past the last
// entry and skipping the fixed ones. Returns the entry's 0-based index, or
// -1 without a match.
int QuickSearch(List& l, char k) {
  const char wanted = AsciiLower(k);
  int p = l.highlighted();
  int found = -1;
  for (int step = 0; step < l.count() - l.fixedCount + 1; ++step) {
    ++p;
    if (p > l.count() || p <= l.fixedCount) p = l.fixedCount + 1;
    const std::string_view entry = l.Entry(p);
    if (!entry.empty() && AsciiLower(entry[0]) == wanted) {
      found = p - 1;
      break;
    }
  }
  if (found < 0) return -1;
  const int i = found;
  if (i - l.cursor < l.fixedCount) {
    l.top = l.fixedCount;
  } else if (i < l.top || i >= l.top + l.visible()) {
    l.top = i - l.cursor;
  }
  if (l.top > l.count() - l.visible()) l.top = l.count() - l.visible();
  if (l.top < l.fixedCount) l.top = l.fixedCount;
  l.cursor = i - l.top;
  return i;
}

bool IsAltKey(const std::string& key, const char* letter) {
  return key[1] == AltLetterKey(letter)[0];
}

void ActOnExtendedKey(List& l, const std::string& key) {
  const int visible = l.visible();
  if (key == KeyUp) {
    if (--l.cursor < 0) {
      l.cursor = 0;
      if (l.top > l.fixedCount) --l.top;
    }
  } else if (key == KeyDown) {
    if (l.cursor > visible - 2) {
      ++l.top;
    } else {
      ++l.cursor;
    }
  } else if (key == KeyPageDown) {
    if (l.top < l.count() - visible + 1) {
      l.top += visible - 1;
    } else {
      l.top = std::max(l.count() - visible + 1, l.fixedCount);
      l.cursor = l.count() - l.top;
    }
  } else if (key == KeyPageUp) {
    l.top -= visible - 1;
    if (l.top < l.fixedCount) {
      l.top = l.fixedCount;
      l.cursor = 0;
    }
  } else if (key == KeyHome) {
    l.top = l.fixedCount;
    l.cursor = 0;
  } else if (key == KeyEnd) {
    l.top = std::max(l.count() - visible + 1, l.fixedCount);
    l.cursor = l.count() - l.top;
  } else if (IsAltKey(key, "i")) {
    InsertEntry(l, Insert::Empty);
  } else if (IsAltKey(key, "c")) {
    InsertEntry(l, Insert::Copy);
  } else if (IsAltKey(key, "p")) {
    InsertEntry(l, Insert::Paste);
  } else if (IsAltKey(key, "z")) {
    InsertEntry(l, Insert::Split);
  } else if (IsAltKey(key, "d")) {
    DeleteEntry(l);
  }
}

// The mouse on a list: the wheel moves the highlight as Up and Down do; a
// click on an entry of the window highlights it and chooses it (true).
bool ActOnMouse(List& l, const MouseEvent& event) {
  switch (event.action) {
    case MouseAction::WheelUp:
      ActOnExtendedKey(l, KeyUp);
      return false;
    case MouseAction::WheelDown:
      ActOnExtendedKey(l, KeyDown);
      return false;
    case MouseAction::Click:
      break;
  }
  const int k = event.row - l.firstRow();
  const bool onEntry = k >= 0 && k < l.visible() && l.top + k + 1 <= l.count() &&
                       event.col >= l.col && event.col <= l.col + l.width;
  if (!onEntry) return false;
  l.cursor = k;
  return true;
}

}  // namespace

std::string AltLetterKey(std::string_view text) {
  return std::string(1, static_cast<char>(text.empty() ? 0 : LetterKeyScanCode(text[0])));
}

ListAnswer ChooseFromList(Console& con, const ListSetup& setup,
                          std::span<const std::string> items) {
  const auto& [row, col, width, height, fixedCount, mode, highlight, mostEntries, itemColour,
               backColour, frameColour, titleColour, highlightBack] = setup;
  Screen& scr = con.screen();
  const int count = std::max(static_cast<int>(items.size()) - 1, 0);
  List l{
      con, scr, setup, RowsOf(items, mostEntries), row, col, width, height, count, fixedCount, mode,
      0,   0,   {}};
  const int s = std::abs(highlight) - 1;
  ListAnswer answer{.entry = std::abs(highlight), .chosen = false};
  if (IsPopup(mode)) SaveScreen(scr);

  DrawFrame(l);
  PlaceWindow(l, s);
  ShowWindow(l);
  if (mode == ListMode::DrawOnly) return answer;

  std::string key;
  int entryCursor = 0;  // where the screen's cursor stands in the highlighted entry
  for (;;) {
    entryCursor = CursorFromKey(key, entryCursor);
    {
      MouseScope mouse(con);
      key = ShowLineForKey(con,
                           {.row = l.firstRow() + l.cursor,
                            .col = col + 1,
                            .width = width - 2,
                            .foreColour = itemColour,
                            .backColour = highlightBack},
                           l.Entry(l.highlighted()), entryCursor);
    }
    scr.Color(itemColour, backColour);

    if (const auto mouse = ReadMouseKey(key)) {
      if (ActOnMouse(l, *mouse)) {
        answer = {.entry = l.At(l.highlighted()).origin, .chosen = true};
        break;
      }
    } else if (key.size() == 2 && key[0] == '\0') {
      ActOnExtendedKey(l, key);
    } else if (key == "\r") {
      answer = {.entry = l.At(l.highlighted()).origin, .chosen = true};
      break;
    } else if (key == "\x1b" || key == "\n") {
      answer = {.entry = l.At(l.highlighted()).origin, .chosen = false};
      break;
    } else if (key.size() == 1) {
      const int i = QuickSearch(l, key[0]);
      if (i >= 0 && mode == ListMode::PopupByDigit && key[0] >= '0' && key[0] <= '9') {
        answer = {.entry = l.At(i + 1).origin, .chosen = true};
        break;
      }
    }
    ApplyBounds(l);
    ShowWindow(l);
  }
  if (IsPopup(mode)) RestoreScreen(scr);
  return answer;
}

}  // namespace lumora
