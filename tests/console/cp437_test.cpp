// The glyph table against the C library's own code page 437 converter.
#include "console/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "console/key_decoder.h"

namespace lumora {
namespace {

// One code page 437 byte as UTF-8, converted by iconv.
std::string IconvGlyph(iconv_t cd, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  size_t inLeft = 1;
  size_t outLeft = sizeof out;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return "?";
  return std::string(out, sizeof out - outLeft);
}

TEST(Cp437Test, PrintableBytesMatchTheSystemConverter) {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "iconv has no CP437";
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    if (byte == 0x7F) continue;  // a control code there; the table shows the house
    std::string ours;
    AppendUtf8(ours, Cp437ToUnicode[byte]);
    EXPECT_EQ(ours, IconvGlyph(cd, static_cast<unsigned char>(byte))) << "byte " << byte;
  }
  iconv_close(cd);
}

TEST(Cp437Test, ControlRangeShowsSymbols) {
  EXPECT_EQ(Cp437ToUnicode[0], U' ');
  EXPECT_EQ(Cp437ToUnicode[1], U'\u263A');
  EXPECT_EQ(Cp437ToUnicode[219], U'\u2588');
  EXPECT_EQ(Cp437ToUnicode[0x7F], U'\u2302');
  for (int byte = 1; byte < 32; ++byte) {
    EXPECT_GE(Cp437ToUnicode[byte], 0xA0u) << "byte " << byte;
  }
}

TEST(Cp437Test, EveryUpperByteComesBackFromItsCharacter) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode[byte]), byte);
  }
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), 0);  // the euro sign has no byte
}

}  // namespace
}  // namespace lumora
