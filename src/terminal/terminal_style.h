// How the 16 console colours of a cell appear on a terminal that has 16 or
// more colours, only 8, or none.
#pragma once

namespace lumora {

// A console colour number (0 black, 1 blue, 4 red, ...) as a curses colour
// number (0 black, 1 red, 4 blue, ...): bits 0 and 2 swap, bright stays.
int CursesColour(int consoleColour);

struct TerminalStyle {
  int fore = -1;  // curses colour, -1 for the terminal's default
  int back = -1;
  bool bold = false;
  bool reverse = false;
  bool blank = false;  // the glyph would be invisible: draw a space
  bool operator==(const TerminalStyle&) const = default;
};

// The style of a cell in console colours fore and back (0..15) on a
// terminal with colourCount colours: 16 or more use the bright colours
// directly; 8 show a bright foreground as its base colour in bold and a
// bright background as its base colour; fewer than 8 have attributes only
// (a coloured background is reverse video, a bright foreground bold, and a
// glyph in its own background colour a blank).
TerminalStyle StyleFor(int fore, int back, int colourCount);

// Whether the NO_COLOR convention asks for no colour: the variable's value
// (null when unset) is set and not empty.
bool NoColourAsked(const char* noColourValue);

}  // namespace lumora
