#include "console/themes.h"

#include "console/colours.h"

namespace lumora {

namespace {

using namespace Colour;

constexpr std::array<int, 16> Same = {
    Black,    Blue,      Green,      Cyan,      Red,      Magenta,      Brown,  LightGrey,
    DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White};

// Every dark colour in its bright form: text and pieces stand out from the
// black, and the pieces that now share a colour show their letters.
constexpr std::array<int, 16> Bright = {
    Black,     LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
    LightGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White};

// A dark bar behind the highlighted list entry, under bright text.
constexpr std::array<int, 16> DarkBar = {
    Black,    Blue, Green,      Cyan,      Red,      Magenta,      Brown,  LightGrey,
    DarkGrey, Blue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White};

// Red and green, which the common forms of colour blindness confuse, become
// warm and cool: red ones brown and yellow, green ones cyan. Sixteen colours
// cannot keep twelve pieces apart for those eyes, so the letters show too.
constexpr std::array<int, 16> WarmAndCool = {
    Black,    Blue,      Cyan,      Cyan,      Brown,  Magenta,      Brown,  LightGrey,
    DarkGrey, LightBlue, LightCyan, LightCyan, Yellow, LightMagenta, Yellow, White};

// The same on 256 colours: twelve piece colours chosen to stay apart (by at
// least 23 in CIELAB) for normal, protanope and deuteranope eyes, and from
// the black screen and the brown walls; white, light grey and yellow text
// stay as they are.
constexpr std::array<int, 16> WarmAndCool256 = {
    16,   // black
    20,   // blue (vartel's B)
    29,   // green
    31,   // cyan
    25,   // red
    71,   // magenta
    130,  // brown: walls
    250,  // light grey
    240,  // dark grey (vartel's A)
    27,   // light blue
    85,   // light green
    45,   // light cyan
    149,  // light red
    105,  // light magenta
    226,  // yellow
    231,  // white
};

// For a light background: black and white trade places, the greys too, and
// most colours their dark and bright forms, so that bright text turns dark
// on white and the pieces stay apart. The cyan of the frames turns blue
// rather than light cyan, and yellow, unreadable on white, becomes the
// walls' brown (with 16 colours there is no other left).
constexpr std::array<int, 16> Inverted = {
    White,     LightCyan, LightGreen, Blue, LightRed, LightMagenta, Brown, DarkGrey,
    LightGrey, LightBlue, Green,      Cyan, Red,      Magenta,      Brown, Black};

// The same on 256 colours, where yellow can turn orange and stay apart from
// the brown walls.
constexpr std::array<int, 16> Inverted256 = {
    231,  // black: the white screen
    75,   // blue
    70,   // green
    25,   // cyan: the frames
    203,  // red
    213,  // magenta
    94,   // brown: walls
    240,  // light grey
    250,  // dark grey
    63,   // light blue
    28,   // light green
    30,   // light cyan
    160,  // light red
    127,  // light magenta
    172,  // yellow
    16,   // white
};

// A white screen, and a light cyan bar under the dark text of the
// highlighted list entry.
constexpr std::array<int, 16> WhitePaper = {
    White,    Blue,      Green,      Cyan,      Red,      Magenta,      Brown,  LightGrey,
    DarkGrey, LightCyan, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White};

}  // namespace

const std::vector<Theme>& Themes() {
  static const std::vector<Theme> themes = {
      {.name = "default", .fore = Same, .back = Same},
      {.name = "high-contrast", .fore = Bright, .back = DarkBar, .lettersView = true},
      {.name = "colour-blind",
       .fore = WarmAndCool,
       .back = Same,
       .lettersView = true,
       .fore256 = WarmAndCool256},
      {.name = "light", .fore = Inverted, .back = WhitePaper, .fore256 = Inverted256},
  };
  return themes;
}

bool ThemeNeedsLetters(const Theme& theme, int colourCount) {
  return theme.lettersView && !(theme.fore256 && colourCount >= WideColourCount);
}

const Theme& DefaultTheme() { return Themes().front(); }

std::optional<Theme> ThemeNamed(std::string_view name) {
  for (const Theme& theme : Themes()) {
    if (theme.name == name) return theme;
  }
  return std::nullopt;
}

}  // namespace lumora
