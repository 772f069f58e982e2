/*
 * Tests DrawBox, PrintPrintable and SaveScreen/RestoreScreen on a TestProgram's screen. Results
 * are checked by comparing areas read as UTF-8, colours cell by cell, or whole shots before and
 * after. PaintBackdrop fills the screen first, so any cell a call overwrites shows.
 */
#include "ui/box.h"

#include <gtest/gtest.h>

#include "ui/ui_screens.h"

namespace lumora {
namespace {

using testing::PaintBackdrop;
using testing::Shot;
using testing::TestProgram;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Builds an expected frame row: left corner, inner copies of fill, then right corner.
std::string Line(const char* left, const char* fill, int inner, const char* right) {
  return left + Repeat(fill, inner) + right;
}

TEST(DrawBox, FramesTheContentAreaWithAMarginColumnOnEachSide) {
  TestProgram t;
  PaintBackdrop(t.screen);
  t.screen.Color(11, 1);
  // The frame sits one row above and below the content and two columns to each side (margin plus
  // line), so columns 10..14 give lines at 8 and 16.
  DrawBox(t.g->scr, 10, 14, 4, 6);  // content 5 columns, 3 rows
  EXPECT_EQ(t.Area(3, 8, 7, 16), (std::vector<std::string>{
                                     "┌───────┐",
                                     "│       │",
                                     "│       │",
                                     "│       │",
                                     "└───────┘",
                                 }));
  for (int r = 3; r <= 7; ++r) {
    for (int c = 8; c <= 16; ++c) {
      EXPECT_EQ(t.screen.At(r, c).fore, 11) << r << "," << c;
      EXPECT_EQ(t.screen.At(r, c).back, 1) << r << "," << c;
    }
  }
  // Nothing outside the frame changes, and the cursor waits right of the
  // bottom-right corner.
  EXPECT_NE(t.screen.At(3, 7).ch, ' ');
  // Cells just beyond the frame keep the backdrop, so they are not blank.
  EXPECT_NE(t.screen.At(8, 8).ch, ' ');
  EXPECT_EQ(t.screen.CursorRow(), 7);
  EXPECT_EQ(t.screen.CursorCol(), 17);
}

TEST(DrawBox, TheWidestBoxFillsTheScreenFromColumn1To80) {
  TestProgram t;
  // Content 3..78 puts the frame lines at columns 1 and 80; row 4 stays blank.
  DrawBox(t.g->scr, 3, 78, 2, 2);
  EXPECT_EQ(t.Rows(1, 4), (std::vector<std::string>{
                              Line("┌", "─", 78, "┐"),
                              Line("│", " ", 78, "│"),
                              Line("└", "─", 78, "┘"),
                              std::string(80, ' '),
                          }));
}

TEST(DrawBox, ColumnsThatWouldLeaveTheScreenDrawNothing) {
  struct Case {
    int left, right;
  };
  // Each pair would put a frame line at column 0 or 81: left 2 puts the left line at 0, right 79
  // puts the right line at 81.
  for (const Case& c : {Case{2, 40}, Case{10, 79}, Case{1, 80}}) {
    TestProgram t;
    PaintBackdrop(t.screen);
    const auto before = Shot(t.con);
    DrawBox(t.g->scr, c.left, c.right, 5, 8);
    EXPECT_EQ(Shot(t.con), before) << c.left << ".." << c.right;
  }
}

TEST(DrawBox, WithoutContentRowsTheTwoLinesMeet) {
  TestProgram t;
  // With top 5 after bottom 4 there are no content rows, so the top and bottom lines take rows 4
  // and 5, columns 8..14.
  DrawBox(t.g->scr, 10, 12, 5, 4);
  EXPECT_EQ(t.Area(3, 8, 6, 14), (std::vector<std::string>{
                                     "       ",
                                     "┌─────┐",
                                     "└─────┘",
                                     "       ",
                                 }));
}

TEST(PrintPrintable, ControlCharactersTakeNoColumn) {
  TestProgram t;
  t.screen.Locate(3, 5);
  PrintPrintable(t.g->scr,
                 "ab\tc\rd\ne\x01"
                 "f");
  // Six printable characters from column 5 leave the cursor at 11 on row 3; the tab, CR, LF and
  // \x01 move nothing.
  EXPECT_EQ(t.Area(3, 5, 4, 12), (std::vector<std::string>{"abcdef  ", "        "}));
  EXPECT_EQ(t.screen.CursorRow(), 3);
  EXPECT_EQ(t.screen.CursorCol(), 11);
}

TEST(PrintPrintable, HighCodePage437CharactersArePrinted) {
  TestProgram t;
  t.screen.Locate(2, 1);
  PrintPrintable(t.g->scr, "\x82\xdb");
  EXPECT_EQ(t.Area(2, 1, 2, 3), (std::vector<std::string>{"é█ "}));
}

TEST(ScreenPages, EveryRestoreShowsTheScreenAsItWasAtTheSave) {
  TestProgram t;
  PaintBackdrop(t.screen);
  const auto saved = Shot(t.con);
  SaveScreen(t.g->scr);
  t.screen.Color(14, 4);
  DrawBox(t.g->scr, 5, 70, 3, 20);
  ASSERT_NE(Shot(t.con), saved);
  RestoreScreen(t.g->scr);
  EXPECT_EQ(Shot(t.con), saved);
  t.screen.Clear();
  // A second restore, even after a Clear, shows the same page, so a restore does not use up the
  // save.
  RestoreScreen(t.g->scr);
  EXPECT_EQ(Shot(t.con), saved);
}

TEST(ScreenPages, ASaveReplacesTheEarlierOne) {
  TestProgram t;
  PaintBackdrop(t.screen);
  SaveScreen(t.g->scr);
  t.screen.Color(7, 0);
  t.screen.Clear();
  t.screen.Print("second");
  const auto second = Shot(t.con);
  SaveScreen(t.g->scr);
  PaintBackdrop(t.screen);
  RestoreScreen(t.g->scr);
  EXPECT_EQ(Shot(t.con), second);
}

TEST(ScreenPages, RestoreBeforeAnySaveShowsABlankScreen) {
  TestProgram t;
  PaintBackdrop(t.screen);
  RestoreScreen(t.g->scr);
  for (int r = 1; r <= Screen::Rows; ++r) {
    for (int c = 1; c <= Screen::Cols; ++c) {
      // With nothing saved, every cell comes back as a space in colour 7 on 0.
      ASSERT_EQ(t.screen.At(r, c), (Screen::Cell{' ', 7, 0})) << r << "," << c;
    }
  }
}

}  // namespace
}  // namespace lumora
