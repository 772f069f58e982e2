/*
 * Tests the single-line text editor used for the Table of Honor's name entry. EditLine edits a
 * string in place from scripted keys and reports the key that ended the edit. ShowLineForKey only
 * shows the text and returns the next key. CursorFromKey turns a number in a key into a cursor
 * place. The NameEntry fixture holds a TestProgram whose console replays a key script. Each test
 * then checks the text, the cursor, the ending key or the screen cells and colours. When the
 * script runs out, the console throws ScriptEnded, so a test can inspect the screen while the
 * editor still waits.
 */
#include "ui/line_editor.h"

#include <gtest/gtest.h>

#include "ui/ui_screens.h"

namespace lumora {
namespace {

using testing::Cells;
using testing::TestProgram;

// The Table of Honor's name entry: row 9, text from column 27, the cursor
// over columns 27 to 42, 17 text columns shown.
struct NameEntry : ::testing::Test {
  // Shown() and the colour checks read the 18 cells from column 26 to 43 around these columns;
  // foreColour 14 and backColour 1 appear in the console's maps as 'e' and '1'.
  static constexpr LineSetup Row{
      .row = 9, .col = 27, .width = 15, .foreColour = 14, .backColour = 1};
  TestProgram t;
  EditedText line;
  // An alias of line.text, so tests can set and read the text while EditLine keeps its cursor in
  // line.
  std::string& text = line.text;
  // The ending key and backspace flag left by the last Edit.
  EditEnd end;
  void Edit(const std::string& keys) {
    t.con.Script(keys);
    end = EditLine(t.con, Row, line);
  }
  // Shows the text, as a list shows its highlighted entry, until a key.
  std::string Show(const std::string& keys, int cursor = 0) {
    t.con.Script(keys);
    return ShowLineForKey(t.con, Row, text, cursor);
  }
  // Edits until the keys run out, leaving the editor waiting.
  void EditUntilKeysRunOut(const std::string& keys) {
    t.con.Script(keys);
    // ScriptEnded means EditLine was still waiting for a key, so the screen can be inspected
    // mid-edit.
    EXPECT_THROW(EditLine(t.con, Row, line), ScriptEnded);
  }
  std::string Shown() const { return Cells(t.screen, 9, 26, 18); }
};

struct EditCase {
  std::string text;
  std::string keys;
  std::string result;
  std::string endKey;
  int cursor;  // the text cursor afterwards
  // True only when Bksp ended the edit because the cursor was on the first character.
  bool backspaceAtStart = false;
};

class Editing : public NameEntry, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Editing, KeysEditTheTextInPlace) {
  const EditCase& c = GetParam();
  text = c.text;
  Edit(c.keys);
  EXPECT_EQ(text, c.result) << c.keys;
  EXPECT_EQ(end.key, c.endKey) << c.keys;
  EXPECT_EQ(end.backspaceAtStart, c.backspaceAtStart) << c.keys;
  EXPECT_EQ(line.cursor, c.cursor) << c.keys;
  // Every scripted key must be consumed; the ending key leaves nothing queued.
  EXPECT_EQ(t.con.PendingKeys(), 0u) << c.keys;
}

const std::string Name = "....................Hi :)";

// Typing inserts by default; Ins switches to overwriting and a second Ins switches back, so four
// letters typed over the 20 dots leave 16 of them.
INSTANTIATE_TEST_SUITE_P(
    OverwriteAndInsert, Editing,
    ::testing::Values(EditCase{Name, "Ins a b c d Enter", "abcd................Hi :)", "\r", 0},
                      EditCase{Name, "a b c d Enter", "abcd....................Hi :)", "\r", 0},
                      EditCase{Name, "Ins Ins a b Enter", "ab....................Hi :)", "\r", 0},
                      EditCase{"abcde", "Right Right Right Ins x y z Enter", "abcxyz", "\r", 0},
                      EditCase{"abcde", "Ins End x Enter", "abcdex", "\r", 0}));

// Right stops at the end of the text and Left at its start; Bksp deletes before the cursor, Del
// deletes under it and does nothing at the end.
INSTANTIATE_TEST_SUITE_P(
    CursorKeys, Editing,
    ::testing::Values(EditCase{"abcde", "End x Enter", "abcdex", "\r", 0},
                      EditCase{"abcde", "End Right Right x Enter", "abcdex", "\r", 0},
                      EditCase{"abcde", "Home Left x Enter", "xabcde", "\r", 0},
                      EditCase{"abcde", "End Home x Enter", "xabcde", "\r", 0},
                      EditCase{"abcde", "Right Right Bksp Enter", "acde", "\r", 0},
                      EditCase{"abcde", "Right Del Enter", "acde", "\r", 0},
                      EditCase{"abcde", "End Del Enter", "abcde", "\r", 0},
                      EditCase{"abcde", "End Left Left Del Del Del Enter", "abc", "\r", 0}));

// Bksp at the first place ends the edit instead of deleting. After Enter, Esc, Tab, Ctrl+Enter or
// that Bksp the cursor is 0, while Up, PgDn and Alt keys keep it and come back as a zero byte
// followed by a code.
INSTANTIATE_TEST_SUITE_P(
    EndingKeys, Editing,
    ::testing::Values(EditCase{"abcde", "Bksp", "abcde", "\b", 0, true},
                      EditCase{"abcde", "Right Bksp Bksp", "bcde", "\b", 0, true},
                      EditCase{"abcde", "Right Right Enter", "abcde", "\r", 0},
                      EditCase{"abcde", "Right Right Esc", "abcde", "\x1b", 0},
                      EditCase{"abcde", "Right Tab", "abcde", "\t", 0},
                      EditCase{"abcde", "Right CtrlEnter", "abcde", "\n", 0},
                      EditCase{"abcde", "Right Right Up", "abcde", std::string{'\0', 'H'}, 2},
                      EditCase{"abcde", "Right PgDn", "abcde", std::string{'\0', 'Q'}, 1},
                      EditCase{"abcde", "Right Alt+x", "abcde", std::string{'\0', 45}, 1}));

TEST_F(NameEntry, EveryCharacterFrom32To255CanBeTyped) {
  text = "ab";
  // Typed at cursor 0, so they land in order ahead of "ab".
  for (const char* k : {" ", "{", "~", "\x7f", "\x82", "\xff"}) t.con.AddKey(k);
  t.con.AddKey("\r");
  EditLine(t.con, Row, line);
  EXPECT_EQ(text,
            " {~\x7f\x82\xff"
            "ab");
}

TEST_F(NameEntry, TypingBeyondTheEndFillsTheGapWithBlanks) {
  text = "abcde";
  line.cursor = 30;
  // With the cursor at 30 on a 5-character text, 25 blanks fill places 5 to 29 before x.
  Edit("x Enter");
  EXPECT_EQ(text, "abcde" + std::string(25, ' ') + "x");
}

TEST_F(NameEntry, ANumberInTheKeyPlacesTheCursorElseItStaysWhereItWas) {
  struct Case {
    std::string key;
    int cursorBefore;
    std::string result;
  };
  for (const Case& c : {Case{"1", 3, "Xabcde"}, Case{"3", 0, "abXcde"}, Case{"  4", 0, "abcXde"},
                        Case{"", 2, "abXcde"}, Case{"0", 2, "abXcde"}, Case{"x", 1, "aXbcde"},
                        Case{std::string{'\0', 'H'}, 4, "abcdXe"}}) {
    text = "abcde";
    // A number n places the cursor at n - 1, leading blanks allowed: "3" gives 2 and X lands
    // before c. An empty key, "0", a letter or an extended key keep the cursor it had.
    line.cursor = CursorFromKey(c.key, c.cursorBefore);
    Edit("X Enter");
    EXPECT_EQ(text, c.result) << '"' << c.key << '"';
  }
}

TEST_F(NameEntry, ShowsTheTextInItsColoursWithTheCursorOnIt) {
  text = "Pentomino";
  line.cursor = 0;
  EditUntilKeysRunOut("Right Right");
  // Text starts at column 27 after one blank, so cursor 2 lands on column 29; the maps are
  // 0-based, hence index 8 for row 9 and offset 25 for column 26.
  EXPECT_EQ(Shown(), " Pentomino        ");
  EXPECT_EQ(t.con.ForeMap()[8].substr(25, 18), std::string(18, 'e'));
  EXPECT_EQ(t.con.BackMap()[8].substr(25, 18), std::string(18, '1'));
  EXPECT_EQ(t.screen.CursorRow(), 9);
  EXPECT_EQ(t.screen.CursorCol(), 29);
  EXPECT_TRUE(t.screen.CursorVisible());
}

TEST_F(NameEntry, FinishingPutsTheCursorOnTheFirstColumnHidden) {
  text = "Pentomino";
  Edit("End Up");
  EXPECT_EQ(t.screen.CursorRow(), 9);
  EXPECT_EQ(t.screen.CursorCol(), 27);
  EXPECT_FALSE(t.screen.CursorVisible());
}

std::string Keys(const std::string& key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key + " ";
  return out;
}

TEST_F(NameEntry, TheViewScrollsToKeepTheCursorInItsRange) {
  struct Step {
    std::string keys;
    std::string shown;
    int cursorCol;
  };
  const std::string twenty = "abcdefghij klmnopqrst ";
  for (const Step& s : {
           // While text lies left of the view, the cursor stays between columns 28 and 42. Sixteen
           // characters would put it at 27 + 16 = 43, so the view drops "a"; twenty characters
           // drop five. From cursor 20, 14 Lefts reach cursor 6 at column 28, and one more scrolls
           // the view to start at "e", still at column 28. Home shows from "a" at column 27.
           Step{"abcdefghij klmno", " abcdefghijklmno  ", 42},
           Step{"abcdefghij klmnop", " bcdefghijklmnop  ", 42},
           Step{twenty, " fghijklmnopqrst  ", 42},
           Step{twenty + "Home", " abcdefghijklmnopq", 27},
           Step{twenty + "Home End", " fghijklmnopqrst  ", 42},
           Step{twenty + Keys("Left", 14), " fghijklmnopqrst  ", 28},
           Step{twenty + Keys("Left", 15), " efghijklmnopqrst ", 28},
           Step{twenty + Keys("Left", 16), " defghijklmnopqrst", 28},
       }) {
    // Each step starts from an empty text with the cursor at 0.
    text.clear();
    line.cursor = 0;
    EditUntilKeysRunOut(s.keys);
    EXPECT_EQ(Shown(), s.shown) << s.keys;
    EXPECT_EQ(t.screen.CursorCol(), s.cursorCol) << s.keys;
  }
}

TEST_F(NameEntry, DisplayModeShowsTheTextAndReturnsTheNextKey) {
  text = "Hello";
  t.screen.SetCursor(0);
  // Display mode returns Up as read, leaves the text alone and leaves "x" queued, with the cursor
  // hidden.
  EXPECT_EQ(Show("Up x"), std::string({'\0', 'H'}));
  EXPECT_EQ(text, "Hello");
  EXPECT_EQ(t.con.PendingKeys(), 1u);
  EXPECT_EQ(Shown(), " Hello            ");
  EXPECT_EQ(t.con.BackMap()[8].substr(25, 18), std::string(18, '1'));
  EXPECT_FALSE(t.screen.CursorVisible());

  EXPECT_EQ(Show(""), "x");  // "x" is the next key; it is only returned
  EXPECT_EQ(text, "Hello");
}

TEST_F(NameEntry, DisplayModeTakesTheCursorFromANumberInTheKey) {
  text = "Hello";
  const int cursor = CursorFromKey("5", 0);
  // Cursor 4 puts the screen cursor on column 31 = 27 + 4.
  Show("Down", cursor);
  EXPECT_EQ(cursor, 4);
  EXPECT_EQ(text, "Hello");
  EXPECT_EQ(t.screen.CursorCol(), 31);
}

TEST_F(NameEntry, KeysTypedBeforeTheEditorWaitsAreDropped) {
  // With this flag off, keys already queued when the editor flushes are discarded; the "\r"
  // delayed by 1.0 is the first key to reach it.
  t.con.KeepKeysOnFlush(false);
  text = "abc";
  t.con.AddKey("x");        // already typed
  t.con.AddKey("\r", 1.0);  // arrives while the editor waits
  end = EditLine(t.con, Row, line);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(end.key, "\r");
}

// A name typed in one burst (or pasted) keeps every character: only the
// keys typed before the editor opened are dropped.
TEST_F(NameEntry, AQuicklyTypedNameKeepsEveryCharacter) {
  t.con.KeepKeysOnFlush(false);
  text = Name;
  // The first Wait lets the editor open and flush before a to d arrive; all four land in insert
  // mode ahead of Name, so no flush falls between those keys.
  Edit("Wait:0.1 a b c d Wait:0.1 Enter");
  EXPECT_EQ(text, "abcd" + Name);
  EXPECT_EQ(end.key, "\r");
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

// In display mode (a list's highlighted entry) the keys typed ahead are
// still dropped before each key, so that an arrow held down stops in time.
TEST_F(NameEntry, DisplayModeDropsKeysTypedAhead) {
  t.con.KeepKeysOnFlush(false);
  text = "Hello";
  t.con.AddKey("x");
  // "x" is queued before Show flushes and is dropped; "y" arrives later and is returned.
  t.con.AddKey("y", 1.0);
  EXPECT_EQ(Show(""), "y");
}

}  // namespace
}  // namespace lumora
