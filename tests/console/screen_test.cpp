/*
 * Tests the text screen model through its public calls: number and picture-mask formatting,
 * printing at the cursor in the current colours, cursor moves that ignore off-screen coordinates,
 * line ends and scrolling on the last row, clearing, page copies and the cursor shape. The last
 * two tests cover owed drawing. A drawing handed to Owe runs once, the first time a non-const call
 * reads or writes the screen. Const readers see the screen as drawn so far and leave the debt in
 * place until Settle pays it.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lumora {
namespace {

TEST(NumberFormat, NumbersTakeASignPositionAndPrintedOnesATrailingBlank) {
  EXPECT_EQ(NumberText(5), " 5");
  EXPECT_EQ(NumberText(-5), "-5");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(2339), " 2339");
  Screen s;
  s.Locate(3, 10);
  s.PrintNumber(5);
  s.PrintNumber(-5);
  // Column 10 is index 9 of the row text. ' 5' plus its trailing blank and '-5' plus its blank
  // take six columns, so the cursor ends at 10 + 6 = 16.
  EXPECT_EQ(s.RowText(3).substr(9, 6), " 5 -5 ");
  EXPECT_EQ(s.CursorCol(), 16);
}

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

class MaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskTest, FormatsLikeThePictureMask) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(FormatMask(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
}

// Halves round to even: 2.5 gives 2, 3.5 gives 4, and 0.125 at two places gives 0.12. A value
// wider than its mask prints whole rather than cut (1234567 in six places). Rounding can carry
// into a new digit (86399.996 gives 86400.00). Text after the digits, such as ' sec', is kept.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskTest,
    ::testing::Values(
        MaskCase{0, "###########", "          0"}, MaskCase{2339, "###########", "       2339"},
        MaskCase{2.5, "###########", "          2"}, MaskCase{3.5, "###########", "          4"},
        MaskCase{0.125, "#######.## sec", "      0.12 sec"},
        MaskCase{0.5, "########.## sec", "       0.50 sec"},
        MaskCase{0, "########.## sec", "       0.00 sec"},
        MaskCase{0, "#######.### sec", "      0.000 sec"},
        MaskCase{0.125, "#######.### sec", "      0.125 sec"},
        MaskCase{-3.25, "########.## sec", "      -3.25 sec"}, MaskCase{-7, "######", "    -7"},
        MaskCase{2000, "######", "  2000"}, MaskCase{1234567, "######", "1234567"},
        MaskCase{123456789012345.0, "###########", "123456789012345"},
        MaskCase{1700.4, "##########", "      1700"},
        MaskCase{86399.996, "########.## sec", "   86400.00 sec"}));

TEST(ScreenPrint, TextGoesAtTheCursorInTheCurrentColours) {
  Screen s;
  s.Color(14, 1);
  s.Locate(5, 44);
  s.Print("ab");
  EXPECT_EQ(s.At(5, 44).ch, 'a');
  EXPECT_EQ(s.At(5, 45).ch, 'b');
  EXPECT_EQ(s.At(5, 45).fore, 14);
  EXPECT_EQ(s.At(5, 45).back, 1);
  s.Color(-1, 2);  // -1 keeps the foreground
  EXPECT_EQ(s.Fore(), 14);
  EXPECT_EQ(s.Back(), 2);
}

TEST(ScreenPrint, OffScreenMovesKeepTheCurrentRowOrColumn) {
  Screen s;
  s.Locate(7, 9);
  // Row 0 is off the screen, so only the column moves. Column 81 below is past the 80 columns, so
  // only the row moves.
  s.Locate(0, 30);
  EXPECT_EQ(s.CursorRow(), 7);
  EXPECT_EQ(s.CursorCol(), 30);
  s.Locate(12, 81);
  EXPECT_EQ(s.CursorRow(), 12);
  EXPECT_EQ(s.CursorCol(), 30);
}

TEST(ScreenPrint, LineEndsGoToColumnOneOfTheNextRowAndScrollOnTheLast) {
  Screen s;
  s.Locate(3, 20);
  s.PrintLine("x");
  EXPECT_EQ(s.CursorRow(), 4);
  EXPECT_EQ(s.CursorCol(), 1);

  s.Locate(1, 1);
  s.Print("top");
  s.Locate(25, 1);
  s.Print("bottom");
  // On row 25 the line end scrolls everything up one row: 'top' is lost, 'bottom' moves to row 24,
  // row 25 is blank, and the cursor stays on the last row.
  s.NewLine();
  EXPECT_EQ(s.RowText(1).substr(0, 3), "   ");  // row 1 scrolled away
  EXPECT_EQ(s.RowText(24).substr(0, 6), "bottom");
  EXPECT_EQ(s.RowText(25), std::string(80, ' '));
  EXPECT_EQ(s.CursorRow(), 25);
}

TEST(ScreenPrint, TextEndingInTheLastColumnDoesNotScroll) {
  Screen s;
  s.Locate(25, 79);
  s.Print("\xDB\xDB");
  EXPECT_EQ(s.At(25, 80).ch, 0xDB);
  EXPECT_EQ(s.At(25, 79).ch, 0xDB);
  // Moving the cursor after filling the last cell does not scroll either; the blocks stay in row
  // 25.
  s.Locate(1, 1);
  EXPECT_EQ(s.At(25, 80).ch, 0xDB);
  // Only a further character wraps (and so scrolls).
  s.Locate(25, 80);
  s.Print("ab");
  // 'a' lands in (25, 80). 'b' then wraps past the last column of the last row, which scrolls the
  // screen up one row, so 'a' is read at (24, 80) and 'b' at (25, 1).
  EXPECT_EQ(s.At(24, 80).ch, 'a');
  EXPECT_EQ(s.At(25, 1).ch, 'b');
}

TEST(ScreenPrint, ClearFillsWithBlanksInTheCurrentColoursAndHomesTheCursor) {
  Screen s;
  s.Locate(10, 10);
  s.Print("zz");
  s.Color(7, 4);
  s.Clear();
  // The blanks take the colours set before Clear (7 on 4), not the default ones.
  EXPECT_EQ(s.At(10, 10), (Screen::Cell{' ', 7, 4}));
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST(ScreenPages, WholePagesCopyBothWays) {
  Screen s;
  s.Locate(2, 2);
  s.Print("board");
  // Page 3 keeps its copy while Clear blanks only the shown page 1; At with a third argument reads
  // another page.
  s.CopyPage(1, 3);
  s.Clear();
  EXPECT_EQ(s.At(2, 2).ch, ' ');
  EXPECT_EQ(s.At(2, 2, 3).ch, 'b');
  s.CopyPage(3, 1);
  EXPECT_EQ(s.RowText(2).substr(1, 5), "board");
}

TEST(ScreenCursor, ShapeHidesShowsAndKeepsItsSize) {
  Screen s;
  s.SetCursor(0);
  EXPECT_FALSE(s.CursorVisible());
  // -1 shows the cursor again without touching its size, which is 20 here since no size was set.
  s.SetCursor(-1);
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_EQ(s.CursorSize(), 20);
}

TEST(LeadingNumberTest, ReadsTheNumberAtTheStart) {
  EXPECT_EQ(LeadingNumber("  3 per row"), 3);
  EXPECT_EQ(LeadingNumber("2.5"), 2.5);
  EXPECT_EQ(LeadingNumber("abc"), 0);
  EXPECT_EQ(LeadingNumber(""), 0);
  // Hex and 'inf' read as 0, so only plain decimal numbers count; strtod would accept both forms.
  EXPECT_EQ(LeadingNumber("0x10"), 0);
  EXPECT_EQ(LeadingNumber("inf"), 0);
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// Drawing owed to the screen, counting how often it is done.
struct CountedDrawing final : OwedDrawing {
  explicit CountedDrawing(Screen& s) : screen(s) {}
  // Draws 'ab' at row 3, column 4, leaving the cursor at column 6, so a looker can tell whether
  // the drawing ran before it.
  void Draw() override {
    ++done;
    screen.Locate(3, 4);
    screen.Print("ab");
  }
  Screen& screen;
  int done = 0;
};

// Owed drawing is done before anything reads or writes the screen, once.
TEST(ScreenOwedWork, DoneBeforeTheScreenIsReadOrWrittenAndOnlyOnce) {
  // Each looker passes only if the drawing was done first. 'print' expects 'c' right after 'ab'.
  // 'locate' expects 'ab' still in row 3. 'clear' expects the drawing to have been wiped out,
  // which fails if it ran after Clear.
  const std::vector<std::pair<std::string, std::function<void(Screen&)>>> lookers = {
      {"cell read", [](Screen& s) { EXPECT_EQ(s.At(3, 4).ch, 'a'); }},
      {"row text", [](Screen& s) { EXPECT_EQ(s.RowText(3).substr(3, 2), "ab"); }},
      {"cursor", [](Screen& s) { EXPECT_EQ(s.CursorCol(), 6); }},
      {"change mark", [](Screen& s) { (void)s.Generation(); }},
      {"print",
       [](Screen& s) {
         s.Print("c");
         EXPECT_EQ(s.RowText(3).substr(3, 3), "abc");
       }},
      {"locate",
       [](Screen& s) {
         s.Locate(1, 1);
         EXPECT_EQ(s.RowText(3).substr(3, 2), "ab");
       }},
      {"clear",
       [](Screen& s) {
         s.Clear();
         EXPECT_EQ(s.RowText(3).substr(3, 2), "  ");
       }},
  };
  for (const auto& [name, look] : lookers) {
    // A fresh screen and drawing for each looker, so every debt starts unpaid.
    Screen screen;
    CountedDrawing owed(screen);
    screen.Owe(owed);
    EXPECT_TRUE(screen.Owes()) << name;
    EXPECT_EQ(owed.done, 0) << name;
    look(screen);
    EXPECT_EQ(owed.done, 1) << name;
    EXPECT_FALSE(screen.Owes()) << name;
    (void)screen.RowText(3);
    EXPECT_EQ(owed.done, 1) << name;
  }
}

// Reading a const screen changes nothing: the debt stays, and the screen
// reads as drawn so far.
TEST(ScreenOwedWork, ConstReadersLeaveItOwed) {
  Screen screen;
  CountedDrawing owed(screen);
  screen.Owe(owed);
  const Screen& shown = screen;
  const uint64_t generation = shown.Generation();
  // Through the const view the cell, row text, cursor and Visible rows all still show the blank
  // screen.
  EXPECT_EQ(shown.At(3, 4).ch, ' ');
  EXPECT_EQ(shown.RowText(3).substr(3, 2), "  ");
  EXPECT_EQ(shown.CursorCol(), 1);
  EXPECT_EQ(shown.Visible()[2][3].ch, ' ');
  EXPECT_EQ(shown.Generation(), generation);
  EXPECT_EQ(owed.done, 0);
  EXPECT_TRUE(screen.Owes());
  // Settle pays the debt. The const view then sees the drawing, and the change mark has moved.
  screen.Settle();
  EXPECT_EQ(owed.done, 1);
  EXPECT_EQ(shown.RowText(3).substr(3, 2), "ab");
  EXPECT_NE(shown.Generation(), generation);
}

}  // namespace
}  // namespace lumora
