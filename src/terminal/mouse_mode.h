// Mouse reports on terminals that have them: clicks and the wheel (mode
// 1000) in the SGR form (1006), which keeps every column apart. Shift with
// the mouse still selects text, as terminals keep that for themselves.
#pragma once

#include <string_view>

namespace lumora {

inline constexpr std::string_view MouseReportsOn = "\x1b[?1000h\x1b[?1006h";
inline constexpr std::string_view MouseReportsOff = "\x1b[?1006l\x1b[?1000l";

// Whether the terminal reports the mouse: terminfo knows its mouse key
// (kmous), or TERM names an xterm, whose kind all do. term may be null.
bool TerminalReportsMouse(std::string_view kmous, const char* term);

}  // namespace lumora
