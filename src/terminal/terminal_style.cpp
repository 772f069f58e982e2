/*
 * Turns console colour numbers into curses colour numbers and attributes for the terminal's colour
 * depth, and reads the NO_COLOR value.
 */
#include "terminal/terminal_style.h"

namespace lumora {

int CursesColour(int consoleColour) {
  const int c = consoleColour & 15;
  // Bits 1 and 3 stay; bits 0 and 2 trade places, so 12 (0b1100) becomes 8 + 1 = 9.
  return (c & 0b1010) | ((c & 1) << 2) | ((c >> 2) & 1);
}

TerminalStyle StyleFor(int fore, int back, int colourCount) {
  fore &= 15;
  back &= 15;
  TerminalStyle style;
  if (colourCount >= 16) {
    style.fore = CursesColour(fore);
    style.back = CursesColour(back);
  } else if (colourCount >= 8) {
    style.fore = CursesColour(fore & 7);
    style.back = CursesColour(back & 7);
    // The bright bit is dropped from both colours; only the foreground's survives, as bold.
    style.bold = fore >= 8;
  } else {
    style.reverse = back != 0;
    style.bold = fore > 8 && fore != back;
    style.blank = fore == back;
  }
  return style;
}

bool NoColourAsked(const char* noColourValue) {
  return noColourValue != nullptr && noColourValue[0] != '\0';
}

}  // namespace lumora
