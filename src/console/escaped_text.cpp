#include "console/escaped_text.h"

#include <cstdint>

#include "console/cp437.h"

namespace lumora {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";

void AppendEscaped(std::string& out, uint8_t byte) {
  out += "\\x";
  out += HexDigits[byte >> 4];
  out += HexDigits[byte & 0xf];
}

// The length of the valid UTF-8 sequence at the start of bytes (overlong
// forms, surrogates and code points above U+10FFFF are not valid), 0 when
// there is none; the code point goes to codePoint.
size_t Utf8Length(std::string_view bytes, uint32_t& codePoint) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  size_t length;
  uint32_t least;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    least = 0x80;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    least = 0x800;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    least = 0x10000;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(bytes[i]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return 0;
  return length;
}

struct CodeRange {
  uint32_t first, last;
};

// Characters that draw nothing yet act on the text around them: the format
// characters (among them the bidirectional controls, which could turn a
// message's words round, and the zero-width ones, which hide in a name), the
// line and paragraph separators, and the other invisible fillers and
// variation selectors.
constexpr CodeRange InvisibleRanges[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
};

bool IsControl(uint32_t codePoint) {
  if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F)) return true;
  for (const CodeRange& range : InvisibleRanges) {
    if (codePoint >= range.first && codePoint <= range.last) return true;
  }
  return false;
}

}  // namespace

std::string EscapedText(std::string_view bytes) {
  std::string out;
  while (!bytes.empty()) {
    uint32_t codePoint = 0;
    const size_t length = Utf8Length(bytes, codePoint);
    if (length == 0 || IsControl(codePoint)) {
      // A control or invisible character's bytes, or one byte that starts no valid
      // sequence; the bytes after it are looked at afresh.
      const size_t escaped = length == 0 ? 1 : length;
      for (size_t i = 0; i < escaped; ++i) AppendEscaped(out, static_cast<uint8_t>(bytes[i]));
      bytes.remove_prefix(escaped);
    } else if (bytes[0] == '\\') {
      out += "\\\\";
      bytes.remove_prefix(1);
    } else {
      out.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
    }
  }
  return out;
}

std::string Cp437Text(std::string_view text) {
  constexpr char Unknown = '?';
  constexpr int FirstHighByte = 0x80;
  std::string out;
  while (!text.empty()) {
    uint32_t codePoint = 0;
    const size_t length = Utf8Length(text, codePoint);
    text.remove_prefix(length == 0 ? 1 : length);
    if (length == 0) {
      out += Unknown;
    } else if (codePoint >= 0x20 && codePoint < 0x7F) {
      out += static_cast<char>(codePoint);
    } else {
      // Only above the control range: the bytes below 32 print as symbols,
      // not as the characters a text means.
      char byte = Unknown;
      for (int b = FirstHighByte; b < static_cast<int>(Cp437ToUnicode.size()); ++b) {
        if (Cp437ToUnicode[b] == codePoint) byte = static_cast<char>(b);
      }
      out += byte;
    }
  }
  return out;
}

}  // namespace lumora
