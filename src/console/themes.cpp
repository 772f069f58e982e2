#include "console/themes.h"

#include "console/colours.h"

namespace lumora {

namespace {

using namespace Colour;

constexpr std::array<int, 16> Same = {Black,     Blue,       Green,     Cyan,
                                      Red,       Magenta,    Brown,     LightGrey,
                                      DarkGrey,  LightBlue,  LightGreen, LightCyan,
                                      LightRed,  LightMagenta, Yellow,  White};

// Every dark colour in its bright form: text and pieces stand out from the
// black, and the pieces that now share a colour show their letters.
constexpr std::array<int, 16> Bright = {Black,     LightBlue,  LightGreen, LightCyan,
                                        LightRed,  LightMagenta, Yellow,  White,
                                        LightGrey, LightBlue,  LightGreen, LightCyan,
                                        LightRed,  LightMagenta, Yellow,  White};

// A dark bar behind the highlighted list entry, under bright text.
constexpr std::array<int, 16> DarkBar = {Black,    Blue,       Green,     Cyan,
                                         Red,      Magenta,    Brown,     LightGrey,
                                         DarkGrey, Blue,       LightGreen, LightCyan,
                                         LightRed, LightMagenta, Yellow,  White};

// Red and green, which the common forms of colour blindness confuse, become
// warm and cool: red ones brown and yellow, green ones cyan. Sixteen colours
// cannot keep twelve pieces apart for those eyes, so the letters show too.
constexpr std::array<int, 16> WarmAndCool = {Black,    Blue,       Cyan,      Cyan,
                                             Brown,    Magenta,    Brown,     LightGrey,
                                             DarkGrey, LightBlue,  LightCyan, LightCyan,
                                             Yellow,   LightMagenta, Yellow,  White};

// For a light background: black and white trade places, the greys too, and
// every other colour its dark and bright forms, so that bright text turns
// dark on white and the pieces stay apart; yellow, unreadable on white,
// becomes the walls' brown.
constexpr std::array<int, 16> Inverted = {White,    LightBlue, LightGreen, LightCyan,
                                          LightRed, LightMagenta, Brown,   DarkGrey,
                                          LightGrey, Blue,     Green,      Cyan,
                                          Red,      Magenta,   Brown,      Black};

constexpr std::array<int, 16> WhitePaper = {White,    Blue,       Green,     Cyan,
                                            Red,      Magenta,    Brown,     LightGrey,
                                            DarkGrey, LightBlue,  LightGreen, LightCyan,
                                            LightRed, LightMagenta, Yellow,  White};

}  // namespace

const std::vector<Theme>& Themes() {
  static const std::vector<Theme> themes = {
      {.name = "default", .fore = Same, .back = Same},
      {.name = "high-contrast", .fore = Bright, .back = DarkBar, .lettersView = true},
      {.name = "colour-blind", .fore = WarmAndCool, .back = Same, .lettersView = true},
      {.name = "light", .fore = Inverted, .back = WhitePaper},
  };
  return themes;
}

const Theme& DefaultTheme() { return Themes().front(); }

std::optional<Theme> ThemeNamed(std::string_view name) {
  for (const Theme& theme : Themes()) {
    if (theme.name == name) return theme;
  }
  return std::nullopt;
}

}  // namespace lumora
