// Keys written as terminal users write them: "x", "^X" or "C-x", "M-x",
// and named keys such as "Up", "PageDown", "F5", "Space". A pure
// translation between that notation and the key texts the console reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The key text a notation names; nothing when it names no key the console
// can read. Letters name their key in either case ("a" and "A" are the same
// key: the board editor reads letters in upper case), names ignore case.
std::optional<std::string> KeyFromNotation(std::string_view notation);

// The notation of a key text, as KeyFromNotation reads it back: a name
// where the key has one, "^X" for a control character, "M-x" for Alt with
// a letter, a letter in lower case; "" for a key no notation names.
std::string KeyNotation(std::string_view key);

}  // namespace lumora
