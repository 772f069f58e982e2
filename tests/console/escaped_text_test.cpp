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
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b"
       "31m"},
      {"\x9b"
       "31m",
       "\\x9b"
       "31m"},
      {"\xc2\xa0", "\xc2\xa0"},  // no-break space, printable
      // Not UTF-8: a stray continuation byte, a cut sequence, an overlong
      // form, a surrogate, a lead byte that never starts one.
      {"\x80", "\\x80"},
      {"\xe2\x96", "\\xe2\\x96"},
      {"\xc0\xaf", "\\xc0\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xff"
       "a",
       "\\xff"
       "a"},
      // A backslash cannot pass for the start of an escape.
      {"\\x1b", "\\\\x1b"},
      // Characters that draw nothing but steer or hide the text around
      // them: the right-to-left override and the other bidirectional
      // controls, the zero width space, joiners, the byte-order mark, the
      // soft hyphen, the line separator, a variation selector, a tag.
      {"a\xe2\x80\xaetxt.exe", "a\\xe2\\x80\\xaetxt.exe"},
      {"a\xe2\x80\x8b"
       "b",
       "a\\xe2\\x80\\x8bb"},
      {"\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c",
       "\\xe2\\x81\\xa6\\xe2\\x81\\xa9\\xe2\\x80\\x8e\\xe2\\x80\\x8f\\xd8\\x9c"},
      {"\xe2\x80\x8d\xef\xbb\xbf\xc2\xad", "\\xe2\\x80\\x8d\\xef\\xbb\\xbf\\xc2\\xad"},
      {"\xe2\x80\xa8\xef\xb8\x8f\xf3\xa0\x80\x81",
       "\\xe2\\x80\\xa8\\xef\\xb8\\x8f\\xf3\\xa0\\x80\\x81"},
      // Letters of other scripts stay readable.
      {"\xc3\xa9t\xc3\xa9 \xce\xb1\xce\xb2 \xe6\x97\xa5",
       "\xc3\xa9t\xc3\xa9 \xce\xb1\xce\xb2 \xe6\x97\xa5"},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(EscapedText(c.bytes), c.shown);
  }
}

TEST(Cp437Text, ShowsWhatTheScreensCodePageHasAndAQuestionMarkForTheRest) {
  const EscapeCase cases[] = {
      {"plain 6x10.txt", "plain 6x10.txt"},
      {"\xc3\xa9t\xc3\xa9.txt", "\x82t\x82.txt"},                // é
      {"\xc3\x84\xc3\x9f\xc3\xb1\xce\xb1", "\x8e\xe1\xa4\xe0"},  // Ä ß ñ α
      {"\xe2\x82\xac \xe6\x97\xa5", "? ?"},                      // € and 日: not in it
      {"\xe2\x98\xba", "?"},  // the smiley is a glyph of byte 1, no character to print
      {"a\x1b\x7f\xc2\x9b", "a???"},
      {"\xff\xc3", "??"},                        // not UTF-8
      {"a\\xe2\\x80\\xae", "a\\xe2\\x80\\xae"},  // an escape as it is
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Cp437Text(c.bytes), c.shown);
  }
}

}  // namespace
}  // namespace lumora
