// The bytes a terminal sends for each key, and the key texts they become.
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"

namespace lumora {
namespace {

// All keys in bytes, decoding until the decoder waits for more.
std::vector<std::string> DecodeAll(std::string_view bytes, int idleMs) {
  std::vector<std::string> keys;
  while (!bytes.empty()) {
    const DecodedKey decoded = DecodeKey(bytes, idleMs);
    if (decoded.used == 0) break;
    EXPECT_LE(decoded.used, bytes.size());
    bytes.remove_prefix(decoded.used);
    if (!decoded.key.empty()) keys.push_back(decoded.key);
  }
  return keys;
}

std::string Ext(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

std::string Click(int row, int col) { return MouseKey({MouseAction::Click, row, col}); }
std::string WheelUp(int row, int col) { return MouseKey({MouseAction::WheelUp, row, col}); }
std::string WheelDown(int row, int col) { return MouseKey({MouseAction::WheelDown, row, col}); }

// The old mouse form: ESC [ M and the button, column and row, each plus 32.
std::string OldMouse(int button, int col, int row) {
  return std::string("\x1b[M") + static_cast<char>(button + 32) + static_cast<char>(col + 32) +
         static_cast<char>(row + 32);
}

struct KeyCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> keys;
  bool endsUnfinished = false;  // its last key needs the escape delay
};

// Bytes that arrive together, as a terminal sends them for one key press
// (or a few), read long after the escape delay has passed.
const std::vector<KeyCase> KeyCases = {
    // Character keys and the control codes the game compares with.
    {"letters", "aZ5", {"a", "Z", "5"}},
    {"space and punctuation", " ~[", {" ", "~", "["}},
    {"enter", "\r", {KeyEnter}},
    {"ctrl+j", "\n", {KeyCtrlEnter}},
    {"ctrl+c", "\x03", {KeyCtrlC}},
    {"ctrl+z and ctrl+backslash", "\x1a\x1c", {"\x1a", "\x1c"}},
    {"tab", "\t", {"\t"}},
    {"delete code is backspace", "\x7f", {KeyBackspace}},
    {"ctrl+h is backspace", "\x08", {KeyBackspace}},
    {"nul gives nothing", std::string("\0a", 2), {"a"}},
    // Cursor and editing keys, normal mode (CSI) as xterm and vt220 send them.
    {"csi arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {KeyUp, KeyDown, KeyRight, KeyLeft}},
    {"csi home end", "\x1b[H\x1b[F", {KeyHome, KeyEnd}},
    {"csi tilde keys",
     "\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~",
     {KeyHome, KeyInsert, KeyDelete, KeyEnd, KeyPageUp, KeyPageDown}},
    {"rxvt home end", "\x1b[7~\x1b[8~", {KeyHome, KeyEnd}},
    // Application mode (SS3).
    {"ss3 arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {KeyUp, KeyDown, KeyRight, KeyLeft}},
    {"ss3 home end", "\x1bOH\x1bOF", {KeyHome, KeyEnd}},
    {"keypad enter and digits", "\x1bOM\x1bOq\x1bOk", {KeyEnter, "1", "+"}},
    // Ctrl, Shift and Alt on cursor keys: the same key.
    {"ctrl+up", "\x1b[1;5A", {KeyUp}},
    {"shift+end", "\x1b[1;2F", {KeyEnd}},
    {"ctrl+delete", "\x1b[3;5~", {KeyDelete}},
    {"alt+page down", "\x1b[6;3~", {KeyPageDown}},
    {"rxvt shifted", "\x1b[a\x1b[2$\x1b[3^", {KeyUp, KeyInsert, KeyDelete}},
    {"rxvt alt+up", "\x1b\x1b[A", {KeyUp}},
    // Function keys give their scan codes.
    {"f1 to f4 ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {Ext(59), Ext(60), Ext(61), Ext(62)}},
    {"f5 f10 f12", "\x1b[15~\x1b[21~\x1b[24~", {Ext(63), Ext(68), Ext(134)}},
    {"linux console f1", "\x1b[[A", {Ext(59)}},
    {"shift+tab", "\x1b[Z", {Ext(15)}},
    // Alt+letter: NUL and the letter key's scan code, either case.
    {"alt+q alt+p", "\x1bq\x1bp", {Ext(16), Ext(25)}},
    {"alt+a alt+l",
     "\x1b"
     "a\x1bl",
     {Ext(30), Ext(38)}},
    {"alt+z alt+m", "\x1bz\x1bm", {Ext(44), Ext(50)}},
    {"alt+shift+d",
     "\x1b"
     "D",
     {Ext(32)}},
    {"alt+o alone", "\x1bO", {Ext(24)}, true},
    // Esc on its own, also twice, also before other keys.
    {"esc alone", "\x1b", {KeyEsc}, true},
    {"esc twice", "\x1b\x1b", {KeyEsc, KeyEsc}, true},
    {"esc then enter", "\x1b\r", {KeyEsc, KeyEnter}},
    {"esc then ctrl+c", "\x1b\x03", {KeyEsc, KeyCtrlC}},
    {"esc then backspace", "\x1b\x7f", {KeyEsc, KeyBackspace}},
    // Unknown sequences vanish whole; what follows them is read as usual.
    {"unknown csi", "\x1b[99~x", {"x"}},
    {"unknown csi final", "\x1b[1;5Yx", {"x"}},
    // Mouse reports (SGR form: button; column; row; M press, m release): a
    // left click and the wheel are keys, everything else vanishes whole.
    {"mouse report", "\x1b[<0;12;5Mx", {Click(5, 12), "x"}},
    {"mouse release", "\x1b[<0;12;5mx", {"x"}},
    {"mouse wheel", "\x1b[<64;3;4M\x1b[<65;3;4M", {WheelUp(4, 3), WheelDown(4, 3)}},
    {"other buttons, drags, modified clicks",
     "\x1b[<1;1;1M\x1b[<2;1;1M\x1b[<32;1;1M\x1b[<4;1;1M\x1b[<16;1;1M\x1b[<66;1;1M\x1b[<128;1;1Mx",
     {"x"}},
    {"mouse far out", "\x1b[<0;300;2M", {Click(2, 255)}},
    {"broken mouse report", "\x1b[<0;1Mx\x1b[<0;1;2;3Mx\x1b[<0;;1Mx", {"x", "x", "x"}},
    {"old mouse click and release",
     OldMouse(0, 12, 5) + OldMouse(3, 12, 5) + "x",
     {Click(5, 12), "x"}},
    {"old mouse wheel", OldMouse(64, 1, 2) + OldMouse(65, 1, 2), {WheelUp(2, 1), WheelDown(2, 1)}},
    {"focus event", "\x1b[Ix", {"x"}},
    {"unknown ss3", "\x1bOzx", {"x"}},
    {"bracketed paste marker", "\x1b[200~ab\x1b[201~", {"a", "b"}},
    {"alt+digit",
     "\x1b"
     "1x",
     {"x"}},
    {"alt+bracket unfinished", "\x1b[", {}, true},
    {"unfinished csi", "\x1b[1;", {}, true},
    {"csi broken by a control code", "\x1b[1\r", {KeyEnter}},
    {"endless csi", "\x1b[" + std::string(60, '1') + "~x", {"x"}},
    // Characters above ASCII become their code page 437 byte.
    {"a umlaut", "\xc3\xa4", {"\x84"}},
    {"sharp s and pound", "\xc3\x9f\xc2\xa3", {"\xe1", "\x9c"}},
    {"box drawing", "\xe2\x95\x94", {"\xc9"}},
    {"full block", "\xe2\x96\x88", {"\xdb"}},
    {"no-break space", "\xc2\xa0", {"\xff"}},
    {"not in code page 437",
     "\xe2\x82\xac"
     "a",
     {"a"}},
    {"emoji",
     "\xf0\x9f\x98\x80"
     "a",
     {"a"}},
    {"stray continuation byte",
     "\x80"
     "a",
     {"a"}},
    {"broken sequence",
     "\xc3"
     "a",
     {"a"}},
    {"overlong encoding",
     "\xe0\x80\xa4"
     "a",
     {"a"}},
    {"alt+a umlaut",
     "\x1b\xc3\xa4"
     "a",
     {"a"}},
};

TEST(KeyDecoderTest, DecodesTheBytesOfEachKey) {
  for (const KeyCase& c : KeyCases) {
    EXPECT_EQ(DecodeAll(c.bytes, 1000), c.keys) << c.name;
  }
}

// Within the escape delay an unfinished sequence waits for its rest.
TEST(KeyDecoderTest, WaitsForTheRestOfASequenceWithinTheEscapeDelay) {
  const char* unfinished[] = {"\x1b", "\x1b[",    "\x1b[1;5", "\x1bO",      "\x1b\x1b", "\x1b\x1b[",
                              "\xc3", "\xe2\x95", "\x1b\xc3", "\x1b[<0;12", "\x1b[M!"};
  for (const char* bytes : unfinished) {
    EXPECT_EQ(DecodeKey(bytes, 0).used, 0u) << "bytes " << bytes + 1;
    EXPECT_EQ(DecodeKey(bytes, EscapeDelayMs - 1).used, 0u) << "bytes " << bytes + 1;
    EXPECT_GT(DecodeKey(bytes, EscapeDelayMs).used, 0u) << "bytes " << bytes + 1;
  }
}

TEST(KeyDecoderTest, FinishedSequencesNeedNoWaiting) {
  for (const KeyCase& c : KeyCases) {
    if (c.endsUnfinished) continue;
    EXPECT_EQ(DecodeAll(c.bytes, 0), c.keys) << c.name;
  }
}

TEST(KeyDecoderTest, EscAloneBecomesEscOnlyAfterTheDelay) {
  EXPECT_EQ(DecodeAll("\x1b", 0), std::vector<std::string>{});
  EXPECT_EQ(DecodeAll("\x1b", EscapeDelayMs), std::vector<std::string>{KeyEsc});
  // A letter that follows within the delay makes Alt+letter.
  EXPECT_EQ(DecodeAll("\x1bx", 0), std::vector<std::string>{Ext(45)});
}

TEST(KeyDecoderTest, LetterScanCodes) {
  const std::string rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  const int base[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r) {
    for (size_t i = 0; i < rows[r].size(); ++i) {
      EXPECT_EQ(LetterKeyScanCode(rows[r][i]), base[r] + static_cast<int>(i));
      EXPECT_EQ(LetterKeyScanCode(static_cast<char>(rows[r][i] - 32)),
                base[r] + static_cast<int>(i));
    }
  }
  EXPECT_EQ(LetterKeyScanCode('1'), 0);
  EXPECT_EQ(LetterKeyScanCode('['), 0);
}

}  // namespace
}  // namespace lumora
