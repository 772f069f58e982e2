// One text in a one-row window: shown until the next key, or edited in
// place.
#pragma once

#include <string>
#include <string_view>

#include "console/colours.h"
#include "console/console.h"

namespace lumora {

// Where the row stands: the text from col, the cursor within col..col+width.
struct LineSetup {
  int row = 0;
  int col = 0;
  int width = 0;
  int foreColour = Colour::LightGrey;
  int backColour = Colour::Black;
};

// A text being edited and its cursor: n stands before the (n+1)-th
// character.
struct EditedText {
  std::string text;
  int cursor = 0;
};

// What ended an edit: a key the editor does not handle (Enter, Esc, Tab,
// an arrow up or down, ...), or Backspace with the cursor at the start.
struct EditEnd {
  std::string key;
  bool backspaceAtStart = false;
};

// Lets the player change the text until a key that the editor does not
// handle; the cursor then stands hidden at the row's first column.
EditEnd EditLine(Console& con, const LineSetup& setup, EditedText& line);

// Shows the text with the cursor at `cursor` and returns the next key.
std::string ShowLineForKey(Console& con, const LineSetup& setup, std::string_view text, int cursor);

// A number at the start of a key text places a cursor: n puts it before the
// n-th character. Any other key leaves the cursor where it was.
int CursorFromKey(std::string_view key, int cursor);

}  // namespace lumora
