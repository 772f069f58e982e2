// Which terminals get mouse reports turned on.
#include "terminal/mouse_mode.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// One row of the table: the terminfo mouse string, the TERM value (null when unset) and whether
// reports go on.
struct MouseCase {
  const char* kmous;
  const char* term;
  bool reports;
};

TEST(MouseModeTest, OnWhereTerminfoKnowsTheMouseOrTheTerminalIsAnXterm) {
  const MouseCase cases[] = {
      {"\x1b[M", "xterm-256color", true},
      {"\x1b[M", "tmux-256color", true},
      {"\x1b[<", "foot", true},
      {"", "xterm", true},
      {"", "xterm-kitty", true},
      {"", "vt100", false},
      {"", "linux", false},
      {"", nullptr, false},
  };
  for (const MouseCase& c : cases) {
    // The TERM name is streamed so a failing row names itself.
    EXPECT_EQ(TerminalReportsMouse(c.kmous, c.term), c.reports) << (c.term ? c.term : "(no TERM)");
  }
}

}  // namespace
}  // namespace lumora
