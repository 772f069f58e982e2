// Outside input (an argument, an environment variable) repeated in a
// message: its control characters must not reach the terminal as commands.
#pragma once

#include <string>
#include <string_view>

namespace lumora {

// The bytes as a message shows them: printable UTF-8 as it is; every byte
// of a control character (C0, DEL, C1) or of a sequence that is not valid
// UTF-8 as \xHH; a backslash as \\, so that the escapes cannot be mistaken
// for the bytes they stand for.
std::string EscapedText(std::string_view bytes);

}  // namespace lumora
