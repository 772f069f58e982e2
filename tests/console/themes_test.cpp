// The colour themes: the default is the game's own colours, and a theme
// that leaves the pieces without their letters keeps the twelve piece
// colours apart from each other and from the screen.
#include "console/themes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lumora {
namespace {

// The console colours of the twelve pentominoes (their palette) and of the
// screen.
constexpr int PieceColours[12] = {9, 12, 13, 4, 2, 15, 7, 11, 14, 10, 3, 5};
constexpr int Screen = 0;

TEST(Themes, TheDefaultShowsTheGamesOwnColours) {
  const Theme& theme = DefaultTheme();
  EXPECT_EQ(theme.name, "default");
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(theme.fore[c], c);
    EXPECT_EQ(theme.back[c], c);
  }
  EXPECT_FALSE(theme.fore256.has_value());
  EXPECT_FALSE(ThemeNeedsLetters(theme, 16));
}

TEST(Themes, WithoutLettersTheTwelvePiecesKeepColoursOfTheirOwn) {
  for (const Theme& theme : Themes()) {
    for (const int colourCount : {16, WideColourCount}) {
      SCOPED_TRACE(std::string(theme.name) + " on " + std::to_string(colourCount));
      if (ThemeNeedsLetters(theme, colourCount)) continue;
      const bool wide = colourCount >= WideColourCount && theme.fore256;
      const auto shown = [&](int c) { return wide ? (*theme.fore256)[c] : theme.fore[c]; };
      std::set<int> colours;
      for (const int piece : PieceColours) colours.insert(shown(piece));
      EXPECT_EQ(colours.size(), 12u);
      EXPECT_EQ(colours.count(shown(Screen)), 0u);
    }
  }
}

TEST(Themes, LettersWhereColoursCannotCarryThePieces) {
  EXPECT_TRUE(ThemeNeedsLetters(*ThemeNamed("high-contrast"), WideColourCount));
  EXPECT_TRUE(ThemeNeedsLetters(*ThemeNamed("colour-blind"), 16));
  EXPECT_FALSE(ThemeNeedsLetters(*ThemeNamed("colour-blind"), WideColourCount));
  EXPECT_FALSE(ThemeNeedsLetters(*ThemeNamed("light"), 16));
  EXPECT_EQ(ThemeNamed("dark"), std::nullopt);
}

}  // namespace
}  // namespace lumora
