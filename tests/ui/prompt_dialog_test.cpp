/*
 * Tests PromptDialog and AskYesNo on a scripted console. The cases cover a scrolling view-only
 * help text, single-row drawing edge cases, one-key answers and a one-line text entry. Keys are
 * queued before each call. When the script runs out, the console throws ScriptEnded out of the
 * dialog, which leaves the dialog drawn so its screen can be checked. A closing key (Enter or Esc)
 * instead makes the call return and give back the screen beneath it. Fixtures own the line vector
 * the dialog reads and keep the returned topLine or text, so a test can replay the same keys to
 * check both picture and answer.
 */
#include "ui/prompt_dialog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/ui_screens.h"

namespace lumora {
namespace {

using testing::Cells;
using testing::ExpectedScreen;
using testing::PaintBackdrop;
using testing::Shot;
using testing::TestProgram;
using testing::TrimmedDump;

// Runs the dialog on the keys typed so far; the dialog is still open when
// the keys run out, so the screen shows it.
template <typename Open>
void RunUntilKeysRunOut(TestProgram& t, const char* keys, Open open) {
  t.con.Script(keys);
  // The throw skips the dialog's closing steps, so its frame and text stay on the screen for the
  // caller to inspect.
  EXPECT_THROW(open(), ScriptEnded);
}

// The help's view: a heading and 26 lines in 11 scrolling rows.
struct HelpView : ::testing::Test {
  TestProgram t;
  std::vector<std::string> lines;
  int topLine = -1;  // where the player left the text
  HelpView() {
    lines.push_back("Pentomino help");
    // Line i is stored at index i, so a returned topLine reads directly as the help's line number.
    for (int i = 1; i <= 26; ++i) lines.push_back("line " + std::to_string(i) + " of the help");
    // Text beyond the last line must never show.
    for (int i = 27; i <= 40; ++i) lines.push_back("stale text");
  }
  void Open() {
    topLine = PromptDialog(t.con,
                           {.row = 5,
                            .col = 17,
                            .width = 46,
                            .height = 12,
                            .headerCount = 1,
                            .firstLine = 2,
                            .lastLine = 26,
                            .inputMode = DialogInput::ViewOnly,
                            .frameColour = 13,
                            .headerColour = 15,
                            .bodyColour = 7},
                           lines)
                  .topLine;
  }
  void OpenWith(const char* keys) {
    RunUntilKeysRunOut(t, keys, [&] { Open(); });
  }
  // The text of the 11 body rows.
  std::vector<std::string> Body() const {
    std::vector<std::string> rows;
    // The body starts at row 7: the frame top is at row 5 and the heading at row 6. Text starts at
    // column 19, two columns right of col 17.
    for (int r = 7; r <= 17; ++r) rows.push_back(testing::TrimRight(Cells(t.screen, r, 19, 46)));
    return rows;
  }
};

TEST_F(HelpView, OpensWithTheFrameHeadingAndBodyInTheirColours) {
  OpenWith("");
  EXPECT_EQ(TrimmedDump(t.con), ExpectedScreen("help_dialog.txt"));
  const auto fore = t.con.ForeMap();
  const auto back = t.con.BackMap();
  // The colour maps are 0-based and hold one hex digit per cell, so frame colour 13 shows as 'd'.
  // Index 4 with offset 15 covers row 5, columns 16 to 65.
  EXPECT_EQ(fore[4].substr(15, 50), std::string(50, 'd'));   // frame, row 5
  EXPECT_EQ(fore[17].substr(15, 50), std::string(50, 'd'));  // frame, row 18
  EXPECT_EQ(fore[5].substr(18, 46), std::string(46, 'f'));   // heading, row 6
  EXPECT_EQ(fore[6].substr(18, 46), std::string(46, '7'));   // body, row 7
  EXPECT_EQ(back[10].substr(15, 50), std::string(50, '0'));
  // A view-only dialog leaves the text cursor hidden.
  EXPECT_FALSE(t.screen.CursorVisible());
}

struct ScrollCase {
  const char* keys;
  int top;  // first body line shown
};

class HelpScroll : public HelpView, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(HelpScroll, KeysMoveTheWindowWithinItsBounds) {
  const ScrollCase& c = GetParam();
  OpenWith(c.keys);
  std::vector<std::string> expected;
  for (int i = c.top; i < c.top + 11; ++i) {
    expected.push_back(i <= 26 ? "line " + std::to_string(i) + " of the help" : "");
  }
  EXPECT_EQ(Body(), expected) << c.keys;
  // The same keys are replayed and closed with Esc, so the returned topLine can be compared with
  // the position the screen showed.
  t.con.Script(c.keys);
  t.con.Script("Esc");
  Open();
  EXPECT_EQ(topLine, c.top) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HelpScroll,
    ::testing::Values(ScrollCase{"", 2}, ScrollCase{"Home", 1}, ScrollCase{"Up", 1},
                      ScrollCase{"Up Up", 1}, ScrollCase{"Down", 3}, ScrollCase{"PgDn", 12},
                      ScrollCase{"PgDn PgDn", 22}, ScrollCase{"PgDn PgDn PgDn", 16},
                      ScrollCase{"PgUp", 1}, ScrollCase{"End", 16}, ScrollCase{"End Down", 17},
                      ScrollCase{"End Down Down Down Down Down Down Down Down Down Down", 26},
                      ScrollCase{"End Down Down Down Down Down Down Down Down Down Down Down", 16},
                      ScrollCase{"End Home", 1}, ScrollCase{"Left Right Ins Del", 2},
                      ScrollCase{"a b Bksp Space", 2}));

TEST_F(HelpView, EnterAndEscCloseItAndGiveTheScreenBack) {
  for (const char* key : {"Enter", "Esc"}) {
    PaintBackdrop(t.screen);
    t.screen.Locate(3, 3);
    const auto before = Shot(t.con);
    // End puts the top at 16, Down moves it to 17, and x is ignored before the closing key.
    t.con.Script(std::string("PgDn End Down x ") + key);
    Open();
    EXPECT_EQ(Shot(t.con), before) << key;
    // No keys are left, so the dialog consumed exactly up to its closing key.
    EXPECT_EQ(t.con.PendingKeys(), 0u);
    EXPECT_EQ(topLine, 17) << "the last window position comes back";
  }
}

TEST(PromptDialogRows, ATabIsLeftOutAndItsRowIsOneColumnShort) {
  TestProgram t;
  // The second line has a tab after "ab" and is 24 characters long.
  const std::vector<std::string> lines = {std::string(20, 'x'), "ab\tcd" + std::string(20, 'y')};
  // One body row of 20 columns: the tab line follows a full line, so its
  // short row leaves the full line's last character standing.
  RunUntilKeysRunOut(t, "Down", [&] {
    PromptDialog(t.con,
                 {.row = 3,
                  .col = 10,
                  .width = 20,
                  .height = 1,
                  .headerCount = 0,
                  .firstLine = 0,
                  .lastLine = 1,
                  .inputMode = DialogInput::ViewOnly,
                  .frameColour = 7,
                  .headerColour = 7,
                  .bodyColour = 7},
                 lines);
  });
  // The body starts at row 4, column 12, which is row+1 and col+2. Down brings up the tab line.
  // Without the tab it draws "abcd" and 15 y's, 19 cells in all, so the x from the first line
  // stays in the twentieth cell.
  EXPECT_EQ(Cells(t.screen, 4, 12, 20), "abcd" + std::string(15, 'y') + "x");
}

TEST(PromptDialogRows, AnswerLineShowsItsTailAndTheMark) {
  TestProgram t;
  const std::vector<std::string> lines = {"Heading", "body", "0123456789abc"};
  RunUntilKeysRunOut(t, "", [&] {
    PromptDialog(t.con,
                 {.row = 3,
                  .col = 10,
                  .width = 8,
                  .height = 3,
                  .headerCount = 1,
                  .firstLine = 1,
                  .lastLine = 2,
                  .inputMode = DialogInput::Text,
                  .frameColour = 7,
                  .headerColour = 7,
                  .bodyColour = 7},
                 lines);
  });
  EXPECT_EQ(Cells(t.screen, 4, 12, 8), "Heading ");
  EXPECT_EQ(Cells(t.screen, 5, 12, 8), "body    ");
  // Eight columns leave room for six characters, then the "_" mark and a blank. The 13-character
  // answer therefore shows its last six characters, "789abc".
  EXPECT_EQ(Cells(t.screen, 6, 12, 8), "789abc_ ");
}

TEST(PromptDialogRows, WithoutRoomForTheFrameOnlyTheTextIsDrawn) {
  TestProgram t;
  const std::vector<std::string> lines = {"message"};
  RunUntilKeysRunOut(t, "", [&] {
    PromptDialog(t.con,
                 {.row = 3,
                  .col = 1,
                  .width = 10,
                  .height = 1,
                  .headerCount = 0,
                  .firstLine = 0,
                  .lastLine = 1,
                  .inputMode = DialogInput::ViewOnly,
                  .frameColour = 3,
                  .headerColour = 6,
                  .bodyColour = 6},
                 lines);
  });
  // With col 1, the frame's left edge would fall at column 0. Rows 3 and 5, where the frame's top
  // and bottom would go, stay empty, and only the body text is drawn at column 3.
  EXPECT_EQ(TrimmedDump(t.con)[2], "");
  EXPECT_EQ(TrimmedDump(t.con)[3], "  message");
  EXPECT_EQ(TrimmedDump(t.con)[4], "");
}

struct OneKeyCase {
  const char* key;
  std::string answer;
};

class OneKeyAnswer : public ::testing::TestWithParam<OneKeyCase> {};

TEST_P(OneKeyAnswer, TheFirstKeyClosesItAndIsLeftInLowerCase) {
  const OneKeyCase& c = GetParam();
  TestProgram t;
  PaintBackdrop(t.screen);
  const auto before = Shot(t.con);
  const std::vector<std::string> lines = {"Continue?", "old answer"};
  // Each key is queued twice and followed by x. The first copy is read by PromptDialog, the second
  // by AskYesNo, and x is left over.
  t.con.Script(std::string(c.key) + " " + c.key + " x");
  const DialogAnswer answer = PromptDialog(t.con,
                                           {.row = 14,
                                            .col = 33,
                                            .width = 34,
                                            .height = 1,
                                            .headerCount = 1,
                                            .firstLine = 1,
                                            .lastLine = 1,
                                            .inputMode = DialogInput::OneKey,
                                            .frameColour = 3,
                                            .headerColour = 6,
                                            .bodyColour = 6},
                                           lines);
  EXPECT_EQ(answer.key, c.answer) << c.key;
  // AskYesNo is true only when the lowercased key is "y".
  EXPECT_EQ(AskYesNo(t.con,
                     {.row = 14,
                      .col = 33,
                      .width = 34,
                      .height = 1,
                      .lastLine = 1,
                      .inputMode = DialogInput::OneKey},
                     lines),
            c.answer == "y")
      << c.key;
  // One key left shows that each call read exactly one key.
  EXPECT_EQ(t.con.PendingKeys(), 1u);
  EXPECT_EQ(Shot(t.con), before);
}

// Extended keys come back as a zero byte and a scan code, and the scan code is lowercased too, so
// Up's 'H' returns as 'h'. The 45 from Alt+x is not a letter, so it is left as it is.
INSTANTIATE_TEST_SUITE_P(Keys, OneKeyAnswer,
                         ::testing::Values(OneKeyCase{"Y", "y"}, OneKeyCase{"y", "y"},
                                           OneKeyCase{"N", "n"}, OneKeyCase{"Enter", "\r"},
                                           OneKeyCase{"Esc", "\x1b"},
                                           OneKeyCase{"Up", std::string{'\0', 'h'}},
                                           OneKeyCase{"PgDn", std::string{'\0', 'q'}},
                                           OneKeyCase{"Alt+x", std::string{'\0', 45}}));

// A one-line text entry 41 columns wide.
struct TextEntry : ::testing::Test {
  TestProgram t;
  // The heading and the text the entry begins with.
  std::vector<std::string> lines = {"File name:", ""};
  std::string typed;  // the answer when the dialog closed
  void Open() {
    typed = PromptDialog(t.con,
                         {.row = 10,
                          .col = 18,
                          .width = 41,
                          .height = 2,
                          .headerCount = 1,
                          .firstLine = 1,
                          .lastLine = 1,
                          .inputMode = DialogInput::Text,
                          .frameColour = 11,
                          .headerColour = 14,
                          .bodyColour = 15},
                         lines)
                .text;
  }
  std::string& Entry() { return lines[1]; }
  // The entry row is 12: the frame top is at row 10 and the heading at row 11. Its text starts at
  // column 20.
  std::string EntryRow() const { return Cells(t.screen, 12, 20, 41); }
};

TEST_F(TextEntry, ShowsTheTextAndTheMarkThenOnlyTheTail) {
  struct Case {
    int typed;
    std::string row;
  };
  const std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS";  // 45
  // Up to 39 characters fit before the mark and a trailing blank. At 40 the row drops the first
  // character, and at 45 it shows characters 6 to 44.
  for (const Case& c : {Case{0, "_" + std::string(40, ' ')}, Case{1, "a_" + std::string(39, ' ')},
                        Case{38, text.substr(0, 38) + "_  "}, Case{39, text.substr(0, 39) + "_ "},
                        Case{40, text.substr(1, 39) + "_ "}, Case{45, text.substr(6, 39) + "_ "}}) {
    Entry().clear();
    for (int i = 0; i < c.typed; ++i) t.con.AddKey(std::string(1, text[i]));
    // The first pass throws when the keys run out, which leaves lines[1] empty. The second pass
    // types the same keys and closes with a carriage return to read the answer.
    EXPECT_THROW(Open(), ScriptEnded);
    EXPECT_EQ(EntryRow(), c.row) << c.typed << " characters";
    for (int i = 0; i < c.typed; ++i) t.con.AddKey(std::string(1, text[i]));
    t.con.AddKey("\r");
    Open();
    EXPECT_EQ(typed, text.substr(0, c.typed));
  }
}

TEST_F(TextEntry, AcceptsOnlyCharacters32To122AndBackspace) {
  struct Case {
    std::vector<std::string> keys;
    std::string text;
  };
  for (const Case& c : {
           // Only characters 32 to 122 are kept, so '~', '{' to '}', 127 and high bytes are
           // dropped. Backspace on empty text does nothing. Control characters and extended keys
           // are ignored.
           Case{{"a", " ", "z", "~"}, "a z"},
           Case{{"{", "|", "}", "\x7f", "\x80", "\x82", "\xff"}, ""},
           Case{{"\b", "\b", "Q"}, "Q"},
           Case{{"a", "b", "\b", "c"}, "ac"},
           Case{{"x", "\t", "\x01", "\n", "y"}, "xy"},
           Case{{"1", std::string{'\0', 'H'}, std::string{'\0', 'S'}, "2"}, "12"},
       }) {
    Entry().clear();
    for (const std::string& k : c.keys) t.con.AddKey(k);
    t.con.AddKey("\r");
    Open();
    EXPECT_EQ(typed, c.text);
  }
}

TEST_F(TextEntry, TypedTextIsAppendedAndKeptOnEscAndEnter) {
  for (const char* close : {"Esc", "Enter"}) {
    PaintBackdrop(t.screen);
    const auto before = Shot(t.con);
    // The entry opens holding "old" and typing appends to it. Esc returns the text just as Enter
    // does.
    Entry() = "old";
    t.con.Script(std::string("new ") + close);
    Open();
    EXPECT_EQ(typed, "oldnew") << close;
    EXPECT_EQ(Shot(t.con), before) << close;
  }
}

// A name typed in one burst (or pasted) keeps every character.
TEST_F(TextEntry, AQuicklyTypedNameKeepsEveryCharacter) {
  // Flushes now discard queued keys. The four letters arrive together between two waits, so losing
  // any of them would show up in the answer.
  t.con.KeepKeysOnFlush(false);
  Entry().clear();
  t.con.Script("Wait:0.1 a b c d Wait:0.1 Enter");
  Open();
  EXPECT_EQ(typed, "abcd");
  // Nothing is left pending, so the Enter after the burst was read and closed the entry.
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

}  // namespace
}  // namespace lumora
