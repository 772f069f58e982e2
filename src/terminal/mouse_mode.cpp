/*
 * Decides whether mouse reports may be turned on for this terminal.
 */
#include "terminal/mouse_mode.h"

namespace lumora {

bool TerminalReportsMouse(std::string_view kmous, const char* term) {
  // A prefix test, so "xterm-256color" also counts.
  return !kmous.empty() || (term != nullptr && std::string_view(term).starts_with("xterm"));
}

}  // namespace lumora
