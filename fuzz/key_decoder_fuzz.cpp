// Feeds arbitrary terminal bytes to the key decoder, the way the terminal
// console does: decode keys off the front while they come, then once more
// after the escape delay. The first input byte sets how long the last byte
// has been waiting. A decoder that takes more bytes than it has, makes a key
// that is neither a key text nor a mouse event, or leaves bytes waiting for
// ever once the delay is over stops the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/key_decoder.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckKey(const std::string& key) {
  // A mouse event: a known action at a place on a screen.
  if (const auto mouse = lumora::ReadMouseKey(key)) {
    using lumora::MouseAction;
    Check(mouse->action == MouseAction::Click || mouse->action == MouseAction::WheelUp ||
          mouse->action == MouseAction::WheelDown);
    Check(mouse->row >= 1 && mouse->row <= lumora::MousePlaceLimit);
    Check(mouse->col >= 1 && mouse->col <= lumora::MousePlaceLimit);
    return;
  }
  // Otherwise "" (no key), one character other than NUL, or NUL and a scan
  // code.
  Check(key.size() <= 2);
  if (key.size() == 1) Check(key[0] != '\0');
  if (key.size() == 2) Check(key[0] == '\0');
}

// Decodes as much as the idle time allows; returns the bytes left over.
std::string_view DecodeAll(std::string_view bytes, int idleMs) {
  while (!bytes.empty()) {
    const lumora::DecodedKey decoded = lumora::DecodeKey(bytes, idleMs);
    Check(decoded.used <= bytes.size());
    CheckKey(decoded.key);
    if (decoded.used == 0) {
      // Only the start of a sequence may wait, and only until the delay.
      Check(idleMs < lumora::EscapeDelayMs);
      Check(decoded.key.empty());
      break;
    }
    bytes.remove_prefix(decoded.used);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int idleMs = data[0] % 64;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string_view left = DecodeAll(bytes, idleMs);
  // After the escape delay every byte is used up.
  Check(DecodeAll(left, lumora::EscapeDelayMs).empty());
  return 0;
}
