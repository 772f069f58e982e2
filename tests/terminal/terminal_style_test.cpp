// How the console colours show on terminals with 16, 8 and no colours.
#include "terminal/terminal_style.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(TerminalStyleTest, ConsoleColoursToCursesColours) {
  // black blue green cyan red magenta brown grey, then the bright ones
  const int curses[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(CursesColour(c), curses[c]) << "colour " << c;
}

struct StyleCase {
  int fore, back, colours;
  TerminalStyle style;
};

TEST(TerminalStyleTest, StylesByColourCount) {
  const StyleCase cases[] = {
      // 16 colours and more: every colour as itself.
      {7, 0, 16, {7, 0, false, false, false}},
      {14, 1, 16, {11, 4, false, false, false}},
      {15, 9, 256, {15, 12, false, false, false}},
      {4, 13, 16, {1, 13, false, false, false}},
      {0, 0, 16, {0, 0, false, false, false}},
      // 8 colours: bright foreground in bold, bright background as its base.
      {14, 1, 8, {3, 4, true, false, false}},
      {6, 9, 8, {3, 4, false, false, false}},
      {11, 3, 8, {6, 6, true, false, false}},
      {8, 0, 8, {0, 0, true, false, false}},
      {7, 0, 8, {7, 0, false, false, false}},
      // No colours: a coloured background in reverse, bright text bold,
      // text in its own background colour blank.
      {7, 0, 0, {-1, -1, false, false, false}},
      {0, 3, 0, {-1, -1, false, true, false}},
      {15, 0, 0, {-1, -1, true, false, false}},
      {14, 9, 2, {-1, -1, true, true, false}},
      {0, 0, 0, {-1, -1, false, false, true}},
      {9, 9, 0, {-1, -1, false, true, true}},
  };
  for (const StyleCase& c : cases) {
    EXPECT_EQ(StyleFor(c.fore, c.back, c.colours), c.style)
        << "fore " << c.fore << " back " << c.back << " colours " << c.colours;
  }
}

TEST(TerminalStyleTest, NoColourWhenNoColorIsSetAndNotEmpty) {
  EXPECT_FALSE(NoColourAsked(nullptr));
  EXPECT_FALSE(NoColourAsked(""));
  // Any value counts, "0" and "false" included.
  for (const char* value : {"1", "0", "false", "yes"}) EXPECT_TRUE(NoColourAsked(value)) << value;
}

}  // namespace
}  // namespace lumora
