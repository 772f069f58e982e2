#include "console/escaped_text.h"

#include <cstdint>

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

bool IsControl(uint32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::string EscapedText(std::string_view bytes) {
  std::string out;
  while (!bytes.empty()) {
    uint32_t codePoint = 0;
    const size_t length = Utf8Length(bytes, codePoint);
    if (length == 0 || IsControl(codePoint)) {
      // A control character's bytes, or one byte that starts no valid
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

}  // namespace lumora
