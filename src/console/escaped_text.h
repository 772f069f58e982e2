// Outside input (an argument, an environment variable) repeated in a
// message: its control characters must not reach the terminal as commands.
#pragma once

#include <string>
#include <string_view>

namespace lumora {

// The bytes as a message shows them: printable UTF-8 as it is; every byte
// of a control character (C0, DEL, C1), of a character that is invisible or
// steers the text around it (U+200B zero width space, U+202E right-to-left
// override, the other format characters) or of a sequence that is not valid
// UTF-8 as \xHH; a backslash as \\, so that the escapes cannot be mistaken
// for the bytes they stand for.
std::string EscapedText(std::string_view bytes);

// UTF-8 text, such as a file's name in a message, in the screen's code page
// 437: each printable character the code page has as its byte (é as 130);
// every other character, control characters included, and each byte that is
// not valid UTF-8 as '?'.
std::string Cp437Text(std::string_view text);

}  // namespace lumora
