// Turns the bytes a terminal sends into key texts. A pure function of the
// bytes waiting to be decoded and of how long ago the last of them arrived,
// so that every escape sequence can be checked from a table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora {

// How long a lone ESC waits for the rest of a sequence before it counts as
// the Esc key.
inline constexpr int EscapeDelayMs = 25;

struct DecodedKey {
  // The key text: "" when the bytes make no key (a swallowed unknown
  // sequence, a character code page 437 cannot show).
  std::string key;
  // Bytes taken from the front; 0 when the bytes are the start of a
  // sequence whose rest may still come.
  size_t used = 0;
};

// Decodes the first key in bytes. idleMs is the time since the last byte
// arrived: an unfinished sequence is waited for until it reaches
// EscapeDelayMs, after which a lone ESC is the Esc key and an unfinished
// sequence is dropped.
DecodedKey DecodeKey(std::string_view bytes, int idleMs);

// The scan code of a letter key (q..p 16..25, a..l 30..38, z..m 44..50,
// either case); 0 for anything else.
int LetterKeyScanCode(char letter);

// The key text of the function key Fn (1..12); "" for any other n.
std::string FunctionKey(int n);

// The key text of Shift+Tab.
std::string BackTabKey();

// The code page 437 byte of a Unicode character above ASCII; 0 when code
// page 437 has none.
unsigned char UnicodeToCp437(char32_t cp);

}  // namespace lumora
