// Outside input repeated in a message: control characters and bytes that
// are not UTF-8 show as escapes, everything else as it is.
#include "console/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

struct EscapeCase {
  std::string bytes;
  std::string shown;
};

TEST(EscapedText, ShowsControlsAndBrokenUtf8AsEscapes) {
  const EscapeCase cases[] = {
      {"xterm-256color", "xterm-256color"},
      {"", ""},
      {"caf\xc3\xa9 \xe2\x96\x88 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x96\x88 \xf0\x9f\x98\x80"},
      {"a\x1b[2J\x07\x7f", "a\\x1b[2J\\x07\\x7f"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\t\r\n", "\\x09\\x0d\\x0a"},
      // C1 controls, as UTF-8 and as single bytes (the CSI of 8-bit
      // terminals).
      {"\xc2\x9b" "31m", "\\xc2\\x9b" "31m"},
      {"\x9b" "31m", "\\x9b" "31m"},
      {"\xc2\xa0", "\xc2\xa0"},  // no-break space, printable
      // Not UTF-8: a stray continuation byte, a cut sequence, an overlong
      // form, a surrogate, a lead byte that never starts one.
      {"\x80", "\\x80"},
      {"\xe2\x96", "\\xe2\\x96"},
      {"\xc0\xaf", "\\xc0\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xff" "a", "\\xff" "a"},
      // A backslash cannot pass for the start of an escape.
      {"\\x1b", "\\\\x1b"},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(EscapedText(c.bytes), c.shown);
  }
}

}  // namespace
}  // namespace lumora
