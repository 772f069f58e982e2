// Keys in the notation terminal users write: read into key texts and
// written back.
#include "console/key_notation.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"

namespace lumora {
namespace {

// One notation as typed, the key text it must read into, and the single spelling that key is
// written back as; several spellings of one key share that spelling, so "C-x", "^x" and "^X" all
// write "^X".
struct NotationCase {
  const char* notation;
  std::string key;
  const char* written;  // how the key is written back
};

const NotationCase GoodNotations[] = {
    {"x", "X", "x"},
    {"X", "X", "x"},
    {"h", "H", "h"},
    {";", ";", ";"},
    {"0", "0", "0"},
    {"?", "?", "?"},
    {"^X", "\x18", "^X"},
    {"^x", "\x18", "^X"},
    {"C-x", "\x18", "^X"},
    {"c-R", "\x12", "^R"},
    {"^Y", KeyCtrlY, "^Y"},
    {"^H", KeyBackspace, "Backspace"},
    {"^M", KeyEnter, "Enter"},
    {"^I", "\t", "Tab"},
    {"^[", KeyEsc, "Esc"},
    {"M-x", std::string{'\0', 45}, "M-x"},
    {"M-K", std::string{'\0', 37}, "M-k"},
    {"Up", KeyUp, "Up"},
    {"down", KeyDown, "Down"},
    {"Left", KeyLeft, "Left"},
    {"Right", KeyRight, "Right"},
    {"PageUp", KeyPageUp, "PageUp"},
    {"PgDn", KeyPageDown, "PageDown"},
    {"Home", KeyHome, "Home"},
    {"End", KeyEnd, "End"},
    {"Insert", KeyInsert, "Insert"},
    {"Del", KeyDelete, "Delete"},
    {"Return", KeyEnter, "Enter"},
    {"Escape", KeyEsc, "Esc"},
    {"BSpace", KeyBackspace, "Backspace"},
    {"Space", " ", "Space"},
    {"F1", KeyF1, "F1"},
    {"f2", KeyF2, "F2"},
    {"F5", std::string{'\0', 63}, "F5"},
    {"F10", std::string{'\0', 68}, "F10"},
    {"F12", std::string{'\0', static_cast<char>(134)}, "F12"},
};

// The last check reads back the written spelling, so every written form must itself be a good
// notation for the same key.
TEST(KeyNotationTest, ReadsEveryFormAndWritesItBack) {
  for (const NotationCase& c : GoodNotations) {
    SCOPED_TRACE(c.notation);
    EXPECT_EQ(KeyFromNotation(c.notation), c.key);
    EXPECT_EQ(KeyNotation(c.key), c.written);
    EXPECT_EQ(KeyFromNotation(c.written), c.key);
  }
}

// Control of a non-letter, Alt of a non-letter, F outside 1 to 12 or with a leading zero, unknown
// modifiers, raw control bytes and non-ASCII text all give nullopt.
TEST(KeyNotationTest, RefusesWhatNamesNoKey) {
  for (const char* notation :
       {"",   "xy",  "^1",  "^ ",      "^@",  "C-",  "C-xx", "M-1",  "M-;", "M-",
        "F0", "F13", "F01", "Page Up", "Upp", "S-x", " ",    "\x7f", "\t",  "\xc3\xa9"}) {
    SCOPED_TRACE(notation);
    EXPECT_EQ(KeyFromNotation(notation), std::nullopt);
  }
}

// A key text with no notation gives an empty string, not an error.
TEST(KeyNotationTest, KeysWithoutANotationAreWrittenAsNothing) {
  EXPECT_EQ(KeyNotation(""), "");
  EXPECT_EQ(KeyNotation(std::string(1, '\0')), "");
  EXPECT_EQ(KeyNotation(MouseKey({MouseAction::Click, 3, 4})), "");
}

}  // namespace
}  // namespace lumora
