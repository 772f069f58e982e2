// Colour themes: how the sixteen console colours of the screen's cells are
// shown on the terminal. The screen always holds the game's own colours; a
// theme changes only what the terminal is asked to show.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace lumora {

struct Theme {
  std::string_view name;
  // The console colour shown for each console colour, in the foreground and
  // in the background.
  std::array<int, 16> fore;
  std::array<int, 16> back;
  // Whether the letters view is on from the start: a theme whose colours
  // cannot keep every piece apart shows the pieces' letters.
  bool lettersView = false;
  // On a terminal of 256 colours, the colour of the palette of 256 shown
  // for each console colour in the foreground, in place of fore.
  std::optional<std::array<int, 16>> fore256{};
};

// The colours a terminal of 256 colours or more has (Console::ColourCount).
inline constexpr int WideColourCount = 256;

// Whether the pieces need their letters to be told apart in this theme on
// a terminal of colourCount colours.
bool ThemeNeedsLetters(const Theme& theme, int colourCount);

// Every theme; the first is the default, the game's own colours.
const std::vector<Theme>& Themes();
const Theme& DefaultTheme();
std::optional<Theme> ThemeNamed(std::string_view name);

}  // namespace lumora
