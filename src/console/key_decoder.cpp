#include "console/key_decoder.h"

#include <algorithm>

#include "console/ascii_case.h"
#include "console/console.h"
#include "console/cp437.h"

namespace lumora {

namespace {

constexpr char Esc = 0x1b;
// A sequence longer than this is garbage, not a key.
constexpr size_t LongestSequence = 32;

// Scan codes of the function keys F1..F12 (index 1..12).
constexpr unsigned char FunctionScanCode[13] = {0,  59, 60, 61, 62,  63, 64,
                                                65, 66, 67, 68, 133, 134};
// Shift+Tab.
constexpr unsigned char BackTabScanCode = 15;

std::string Extended(unsigned char scan) { return std::string{'\0', static_cast<char>(scan)}; }

DecodedKey Wait() { return {"", 0}; }
DecodedKey Swallow(size_t used) { return {"", used}; }
DecodedKey Take(std::string key, size_t used) { return {std::move(key), used}; }

// Length of the UTF-8 sequence a lead byte starts; 0 for a byte that
// cannot start one.
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The key of a cursor or editing key named by the final byte of a CSI or
// SS3 sequence; "" when the final byte names none of them.
std::string LetterKey(char final) {
  switch (final) {
    case 'A':
    case 'a':
      return KeyUp;
    case 'B':
    case 'b':
      return KeyDown;
    case 'C':
    case 'c':
      return KeyRight;
    case 'D':
    case 'd':
      return KeyLeft;
    case 'H':
      return Extended('G');
    case 'F':
      return Extended('O');
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return Extended(FunctionScanCode[1 + final - 'P']);
    default:
      return "";
  }
}

// The key of "CSI n ~" (and rxvt's "^", "$", "@" variants with modifiers).
std::string TildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return Extended('G');
    case 2:
      return Extended('R');
    case 3:
      return Extended('S');
    case 4:
    case 8:
      return Extended('O');
    case 5:
      return Extended('I');
    case 6:
      return Extended('Q');
    default:
      break;
  }
  if (n >= 11 && n <= 15) return Extended(FunctionScanCode[n - 10]);
  if (n >= 17 && n <= 21) return Extended(FunctionScanCode[n - 11]);
  if (n == 23 || n == 24) return Extended(FunctionScanCode[n - 12]);
  return "";
}

// Mouse report buttons: the low two bits name the button (3 a release in
// the old form), 4, 8 and 16 are Shift, Alt and Ctrl, 32 a motion, 64 the
// wheel and 128 the extra buttons.
constexpr int MouseButtonBits = 3;
constexpr int MouseModifierBits = 4 | 8 | 16;
constexpr int MouseMotion = 32;
constexpr int MouseWheel = 64;
constexpr int MouseExtraButtons = 128;
// The old form's bytes carry 32 more than their numbers.
constexpr int MouseByteOffset = 32;
constexpr size_t OldMouseLength = 6;

// The key of a mouse report: a press of the left button without modifiers
// is a click, a wheel step up or down is one; releases, motions, the other
// buttons and modified presses give no key.
DecodedKey MouseReport(int button, int col, int row, bool press, size_t used) {
  if (!press || (button & (MouseModifierBits | MouseMotion | MouseExtraButtons)) != 0) {
    return Swallow(used);
  }
  const int which = button & MouseButtonBits;
  MouseAction action;
  if (button & MouseWheel) {
    if (which > 1) return Swallow(used);
    action = which == 0 ? MouseAction::WheelUp : MouseAction::WheelDown;
  } else {
    if (which != 0) return Swallow(used);
    action = MouseAction::Click;
  }
  if (row < 1 || col < 1) return Swallow(used);
  return Take(MouseKey({action, row, col}), used);
}

// ESC [ < button ; column ; row M (press) or m (release): the SGR form.
DecodedKey DecodeSgrMouse(std::string_view params, char final, size_t used) {
  int numbers[3] = {0, 0, 0};
  int count = 0;
  for (const char ch : params) {
    if (ch == ';') {
      if (++count > 2) return Swallow(used);
    } else if (ch >= '0' && ch <= '9') {
      numbers[count] = std::min(numbers[count] * 10 + (ch - '0'), 9999);
    } else {
      return Swallow(used);
    }
  }
  if (count != 2) return Swallow(used);
  return MouseReport(numbers[0], numbers[1], numbers[2], final == 'M', used);
}

// ESC [ M and three bytes: the old form, which terminals without the SGR
// form send.
DecodedKey DecodeOldMouse(std::string_view b, bool timedOut) {
  if (b.size() < OldMouseLength) return timedOut ? Swallow(b.size()) : Wait();
  auto number = [&](size_t at) { return static_cast<unsigned char>(b[at]) - MouseByteOffset; };
  const int button = number(3);
  const bool release = (button & MouseButtonBits) == MouseButtonBits && !(button & MouseWheel);
  return MouseReport(button, number(4), number(5), !release, OldMouseLength);
}

// ESC [ ...: parameters, intermediates and one final byte.
DecodedKey DecodeCsi(std::string_view b, bool timedOut) {
  size_t i = 2;
  if (b.size() > 2 && b[2] == 'M') return DecodeOldMouse(b, timedOut);
  if (i < b.size() && b[i] == '[') {
    // The Linux console's F1..F5: ESC [ [ A..E.
    if (b.size() < 4) return timedOut ? Swallow(b.size()) : Wait();
    const char f = b[3];
    if (f >= 'A' && f <= 'E') return Take(Extended(FunctionScanCode[1 + f - 'A']), 4);
    return Swallow(4);
  }
  const bool privateLeader = i < b.size() && b[i] >= 0x3C && b[i] <= 0x3F;
  int first = -1;
  bool inFirst = true;
  for (; i < b.size() && b[i] >= 0x30 && b[i] <= 0x3F; ++i) {
    const char ch = b[i];
    if (ch >= '0' && ch <= '9' && inFirst) {
      first = std::min((first < 0 ? 0 : first) * 10 + (ch - '0'), 9999);
    } else {
      inFirst = false;
    }
  }
  // Intermediate bytes; rxvt ends its shifted editing keys with '$'.
  while (i < b.size() && b[i] >= 0x20 && b[i] <= 0x2F && b[i] != '$') ++i;
  if (i >= b.size()) {
    return timedOut || i > LongestSequence ? Swallow(b.size()) : Wait();
  }
  const char f = b[i];
  if ((f < 0x40 || f > 0x7E) && f != '$') {
    // Broken off by a byte that cannot belong to it: drop what came so far
    // and leave that byte for the next key.
    return Swallow(i);
  }
  const size_t used = i + 1;
  if (b[2] == '<' && (f == 'M' || f == 'm')) return DecodeSgrMouse(b.substr(3, i - 3), f, used);
  if (privateLeader) return Swallow(used);
  if (f == '~' || f == '^' || f == '$' || f == '@') return Take(TildeKey(first), used);
  if (f == 'Z') return Take(Extended(BackTabScanCode), used);
  return Take(LetterKey(f), used);
}

// ESC O ...: application-mode cursor keys, F1..F4 and the keypad.
DecodedKey DecodeSs3(std::string_view b, bool timedOut) {
  const std::string altO = Extended(static_cast<unsigned char>(LetterKeyScanCode('o')));
  size_t i = 2;
  while (i < b.size() && i < LongestSequence && ((b[i] >= '0' && b[i] <= '9') || b[i] == ';')) ++i;
  if (i >= b.size()) {
    if (!timedOut) return Wait();
    return i == 2 ? Take(altO, 2) : Swallow(b.size());
  }
  const char f = b[i];
  if (f < 0x40 || f > 0x7E) return i == 2 ? Take(altO, 2) : Swallow(i);
  const size_t used = i + 1;
  static constexpr std::string_view keypadFinals = "jklmnopqrstuvwxyX";
  static constexpr std::string_view keypadChars = "*+,-./0123456789=";
  if (f == 'M') return Take(KeyEnter, used);
  if (const size_t at = keypadFinals.find(f); at != std::string_view::npos) {
    return Take(std::string(1, keypadChars[at]), used);
  }
  return Take(LetterKey(f), used);
}

DecodedKey DecodeEscape(std::string_view b, bool timedOut) {
  if (b.size() == 1) return timedOut ? Take(KeyEsc, 1) : Wait();
  const char next = b[1];
  if (next == '[') return DecodeCsi(b, timedOut);
  if (next == 'O') return DecodeSs3(b, timedOut);
  if (next == Esc) {
    // Esc pressed twice, or rxvt's Alt+cursor key (ESC before a sequence).
    if (b.size() == 2) return timedOut ? Take(KeyEsc, 1) : Wait();
    if (b[2] == '[' || b[2] == 'O') {
      const DecodedKey inner = DecodeEscape(b.substr(1), timedOut);
      if (inner.used == 0) return Wait();
      return Take(inner.key, inner.used + 1);
    }
    return Take(KeyEsc, 1);
  }
  if (const int scan = LetterKeyScanCode(next)) {
    return Take(Extended(static_cast<unsigned char>(scan)), 2);
  }
  // Esc quickly followed by Enter, Ctrl+C, Backspace...: both keys count.
  if (static_cast<unsigned char>(next) < 0x20 || next == 0x7F) return Take(KeyEsc, 1);
  // Alt with any other key: swallowed with the whole character after ESC.
  const auto lead = static_cast<unsigned char>(next);
  if (lead >= 0x80) {
    const size_t length = std::max<size_t>(Utf8Length(lead), 1);
    if (b.size() < 1 + length && !timedOut) return Wait();
    return Swallow(std::min(b.size(), 1 + length));
  }
  return Swallow(2);
}

DecodedKey DecodeUtf8(std::string_view b, bool timedOut) {
  const auto lead = static_cast<unsigned char>(b[0]);
  const size_t length = Utf8Length(lead);
  if (length == 0) return Swallow(1);
  char32_t cp = lead & (0xFF >> (length + 1));
  for (size_t i = 1; i < length; ++i) {
    if (i >= b.size()) return timedOut ? Swallow(i) : Wait();
    const auto ch = static_cast<unsigned char>(b[i]);
    if ((ch & 0xC0) != 0x80) return Swallow(i);
    cp = (cp << 6) | (ch & 0x3F);
  }
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Swallow(length);
  const unsigned char byte = UnicodeToCp437(cp);
  return byte ? Take(std::string(1, static_cast<char>(byte)), length) : Swallow(length);
}

}  // namespace

int LetterKeyScanCode(char letter) {
  static constexpr std::string_view rows[3] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr int base[3] = {16, 30, 44};
  const char lower = AsciiLower(letter);
  if (lower < 'a' || lower > 'z') return 0;
  for (int r = 0; r < 3; ++r) {
    if (const size_t at = rows[r].find(lower); at != std::string_view::npos) {
      return base[r] + static_cast<int>(at);
    }
  }
  return 0;
}

std::string FunctionKey(int n) {
  if (n < 1 || n > 12) return "";
  return Extended(FunctionScanCode[n]);
}

std::string BackTabKey() { return Extended(BackTabScanCode); }

unsigned char UnicodeToCp437(char32_t cp) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    if (Cp437ToUnicode[byte] == cp) return static_cast<unsigned char>(byte);
  }
  return 0;
}

DecodedKey DecodeKey(std::string_view bytes, int idleMs) {
  if (bytes.empty()) return Wait();
  const bool timedOut = idleMs >= EscapeDelayMs;
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first == Esc) return DecodeEscape(bytes, timedOut);
  if (first == 0) return Swallow(1);  // Ctrl+Space: no key of its own
  if (first == 127 || first == 8) return Take(KeyBackspace, 1);
  if (first < 0x80) return Take(std::string(1, bytes[0]), 1);
  return DecodeUtf8(bytes, timedOut);
}

}  // namespace lumora
