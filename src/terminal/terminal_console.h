// The console on a real terminal, through ncursesw: renders the cells of the
// screen buffer that changed, at a capped frame rate while the program is
// busy, decodes keys into key texts, and keeps the terminal sane on every way
// out.
#pragma once

#include <memory>

#include "console/console.h"
#include "console/themes.h"

namespace lumora {

class TerminalConsole;

// What the player chose for the terminal: the colour theme (which NO_COLOR
// overrides), whether the mouse is reported and whether the bell rings.
struct TerminalChoices {
  Theme theme = DefaultTheme();
  bool mouse = true;
  bool bell = true;
};

// Opens the terminal (curses mode, raw keys, colours). Prints a clear message
// and returns null when the terminal cannot be used (no UTF-8 locale, not a
// terminal).
std::unique_ptr<Console> OpenTerminalConsole(Screen& screen, const TerminalChoices& choices = {});

}  // namespace lumora
