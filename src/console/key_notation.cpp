/*
 * Translates between written key notations and the key texts the console reads, using one table of
 * named keys plus rules for single characters, control characters, Alt with a letter and F1..F12.
 * KeyFromNotation tries the short forms by length first, then function keys, then the names
 * without regard to case. KeyNotation searches the same table first and takes the first match,
 * then function keys, then single bytes and Alt letters. An Alt letter is a NUL byte followed by
 * the letter's scan code, the same two bytes the decoder's Extended makes.
 */
#include "console/key_notation.h"

#include <vector>

#include "console/ascii_case.h"
#include "console/console.h"
#include "console/key_decoder.h"

namespace lumora {

namespace {

struct NamedKey {
  std::string_view name;
  std::string key;
};

constexpr int FunctionKeyCount = 12;
constexpr char ControlBase = '@';  // ^A is 1, ^[ is 27
constexpr char LastControlName = '_';

// Every named key, the name KeyNotation writes first for each key.
const std::vector<NamedKey>& NamedKeys() {
  // Built once on first use. The later spellings repeat keys listed earlier, so KeyNotation,
  // taking the first match, never writes them, while KeyFromNotation accepts both.
  static const std::vector<NamedKey> keys = {
      {"Up", KeyUp},
      {"Down", KeyDown},
      {"Left", KeyLeft},
      {"Right", KeyRight},
      {"PageUp", KeyPageUp},
      {"PageDown", KeyPageDown},
      {"Home", KeyHome},
      {"End", KeyEnd},
      {"Insert", KeyInsert},
      {"Delete", KeyDelete},
      {"Enter", KeyEnter},
      {"Esc", KeyEsc},
      {"Backspace", KeyBackspace},
      {"Tab", "\t"},
      {"Space", " "},
      {"BackTab", BackTabKey()},
      // Other spellings in use.
      {"PgUp", KeyPageUp},
      {"PgDn", KeyPageDown},
      {"Ins", KeyInsert},
      {"Del", KeyDelete},
      {"Return", KeyEnter},
      {"Escape", KeyEsc},
      {"BSpace", KeyBackspace},
      {"BTab", BackTabKey()},
  };
  return keys;
}

// "F1".."F12" as a number; 0 for anything else.
int FunctionKeyNumber(std::string_view notation) {
  // The n > FunctionKeyCount check inside the loop stops long digit runs before they can overflow:
  // "F999" stops at its third digit with n already 99. A leading zero is refused, so "F05" and
  // "F0" give 0.
  if (notation.size() < 2 || AsciiUpper(notation[0]) != 'F') return 0;
  int n = 0;
  for (const char ch : notation.substr(1)) {
    if (ch < '0' || ch > '9' || n > FunctionKeyCount) return 0;
    n = n * 10 + (ch - '0');
  }
  return notation[1] == '0' || n > FunctionKeyCount ? 0 : n;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

// A control character named by the character after "^" or "C-".
std::optional<std::string> ControlKey(std::string_view rest) {
  // Upper-casing makes "^a" and "C-a" the same key: 'A' (65) minus '@' (64) gives byte 1, and "^["
  // gives 27.
  if (rest.size() != 1) return std::nullopt;
  const char named = AsciiUpper(rest[0]);
  // Ctrl+Space and Ctrl+@ send NUL, which is no key of its own.
  if (named <= ControlBase || named > LastControlName) return std::nullopt;
  return std::string(1, static_cast<char>(named - ControlBase));
}

// Space is left out, so a lone " " names nothing and space goes through the "Space" name.
bool IsPlainCharacter(char ch) { return ch > ' ' && ch < '\x7f'; }

}  // namespace

std::optional<std::string> KeyFromNotation(std::string_view notation) {
  if (notation.size() == 1) {
    if (!IsPlainCharacter(notation[0])) return std::nullopt;
    return std::string(1, AsciiUpper(notation[0]));
  }
  if (notation.size() == 2 && notation[0] == '^') return ControlKey(notation.substr(1));
  if (notation.size() == 3 && notation[1] == '-') {
    const char prefix = AsciiUpper(notation[0]);
    if (prefix == 'C') return ControlKey(notation.substr(2));
    if (prefix == 'M') {
      // Only letters have a scan code: "M-q" gives the bytes 0 and 16, while "M-1" gives nothing.
      const int scan = LetterKeyScanCode(notation[2]);
      if (scan == 0) return std::nullopt;
      return std::string{'\0', static_cast<char>(scan)};
    }
  }
  if (const int n = FunctionKeyNumber(notation)) return FunctionKey(n);
  for (const NamedKey& named : NamedKeys()) {
    if (SameName(named.name, notation)) return named.key;
  }
  return std::nullopt;
}

std::string KeyNotation(std::string_view key) {
  // A name wins over the other forms: "\t" is written "Tab", not "^I".
  for (const NamedKey& named : NamedKeys()) {
    if (named.key == key) return std::string(named.name);
  }
  for (int n = 1; n <= FunctionKeyCount; ++n) {
    if (FunctionKey(n) == key) return "F" + std::to_string(n);
  }
  if (key.size() == 1) {
    const char ch = key[0];
    if (IsPlainCharacter(ch)) return std::string(1, AsciiLower(ch));
    // Control bytes 1..31 come back as "^" and the byte plus '@': byte 1 gives "^A".
    if (ch > 0 && ch <= LastControlName - ControlBase) {
      return std::string{'^', static_cast<char>(ch + ControlBase)};
    }
    return "";
  }
  if (key.size() == 2 && key[0] == '\0') {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      if (LetterKeyScanCode(letter) == static_cast<unsigned char>(key[1])) {
        return std::string{'M', '-', letter};
      }
    }
  }
  return "";
}

}  // namespace lumora
