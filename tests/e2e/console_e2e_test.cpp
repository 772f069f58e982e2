// The terminal console seen from outside, through a small program that
// draws every colour and glyph, echoes the keys it reads and runs the shell.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

// The terminal palette index a console colour must show as: blue and red,
// cyan and brown, light blue and light red trade places.
constexpr int ProbePaletteIndex[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

class ConsoleE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before = term.Modes();
    term.Start(ProbeBinary, dir.string(), {"SHELL=/bin/sh"});
    ASSERT_TRUE(term.WaitFor([&] { return term.AltScreen() && term.ScreenContains("keys:"); }))
        << term.ScreenText();
  }

  std::string KeyRow() const { return term.RowText(6).substr(0, 40); }

  // Types bytes and waits until the echo row shows the expected codes.
  bool EchoShows(const std::string& bytes, const std::string& codes) {
    term.Send(bytes);
    return term.WaitFor([&] { return KeyRow().starts_with(codes + " /"); });
  }

  void Quit() {
    term.Send("q");
    ASSERT_TRUE(term.WaitExit());
    ASSERT_TRUE(WIFEXITED(term.ExitStatus()));
    EXPECT_EQ(WEXITSTATUS(term.ExitStatus()), 0);
    EXPECT_TRUE(SameModes(term.Modes(), before));
    EXPECT_FALSE(term.AltScreen());
    EXPECT_TRUE(term.CursorVisible());
  }

  ScratchFolder scratch{"lumora-probe"};
  const fs::path dir = scratch.path();
  PtyTerminal term;
  termios before{};
};

TEST_F(ConsoleE2eTest, ShowsEveryConsoleColour) {
  for (int c = 0; c < 16; ++c) {
    const PtyTerminal::Cell fore = term.CellAt(1, c + 1);
    EXPECT_EQ(fore.glyph, std::string(1, static_cast<char>('A' + c)));
    EXPECT_EQ(fore.fore, ProbePaletteIndex[c]) << "foreground " << c;
    EXPECT_EQ(fore.back, 0) << "foreground " << c;
    const PtyTerminal::Cell back = term.CellAt(2, c + 1);
    EXPECT_EQ(back.glyph, "\u2588");
    EXPECT_EQ(back.fore, 15) << "background " << c;
    EXPECT_EQ(back.back, ProbePaletteIndex[c]) << "background " << c;
    EXPECT_FALSE(back.bold || back.reverse);
  }
  Quit();
}

TEST_F(ConsoleE2eTest, ShowsEveryCodePage437Glyph) {
  std::string row3;
  std::string row4;
  for (int b = 128; b < 208; ++b) row3 += static_cast<char>(b);
  for (int b = 208; b < 256; ++b) row4 += static_cast<char>(b);
  for (int b = 0; b < 32; ++b) row4 += static_cast<char>(b);
  EXPECT_EQ(term.RowText(3), Cp437ToUtf8(row3));
  EXPECT_EQ(term.RowText(4), Cp437ToUtf8(row4));
  Quit();
}

TEST_F(ConsoleE2eTest, ReadsKeysAsKeyTexts) {
  struct KeyCase {
    const char* name;
    std::string bytes;
    std::string codes;
  };
  const KeyCase cases[] = {
      {"up", "\x1b[A", "0 72"},
      {"down, application mode", "\x1bOB", "0 80"},
      {"ctrl+page up", "\x1b[5;5~", "0 73"},
      {"delete", "\x1b[3~", "0 83"},
      {"alt+x", "\x1bx", "0 45"},
      {"esc alone", "\x1b", "27"},
      {"enter", "\r", "13"},
      {"ctrl+j", "\n", "10"},
      {"backspace", "\x7f", "8"},
      {"ctrl+c", "\x03", "3"},
      {"ctrl+s", "\x13", "19"},
      {"a umlaut", "\xc3\xa4", "132"},
      {"unknown sequence, then a", "\x1b[99~a", "97"},
  };
  for (const KeyCase& c : cases) {
    EXPECT_TRUE(EchoShows(c.bytes, c.codes)) << c.name << ": " << KeyRow();
  }
  Quit();
}

TEST_F(ConsoleE2eTest, ResizingRedrawsEverythingFromTheBuffer) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 6; ++row) rows.push_back(term.RowText(row));
  term.Resize(25, 70);
  ASSERT_TRUE(term.WaitForText("at least 80 x 25"));
  term.Resize(25, 80);
  const auto redrawn = [&] {
    for (int row = 1; row <= 6; ++row) {
      if (term.RowText(row) != rows[row - 1]) return false;
    }
    return true;
  };
  ASSERT_TRUE(term.WaitFor(redrawn)) << term.ScreenText();
  EXPECT_EQ(term.CellAt(2, 10).back, ProbePaletteIndex[9]);
  EXPECT_TRUE(EchoShows("z", "122"));
  Quit();
}

TEST_F(ConsoleE2eTest, RunsTheShellInTheTerminalAndComesBack) {
  term.Send("!");
  // The shell gets the terminal in its normal modes, outside full screen,
  // and prompts.
  ASSERT_TRUE(term.WaitFor([&] {
    const termios modes = term.Modes();
    return !term.AltScreen() &&
           (modes.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG) &&
           term.CursorCol() > 1;
  })) << term.ScreenText();
  // Ctrl+C belongs to the shell: it must not end the program waiting for it.
  term.Send("\x03");
  ASSERT_TRUE(term.WaitFor([&] {
    return term.ScreenContains("^C") && term.CursorRow() >= 2 && term.CursorCol() > 1;
  })) << term.ScreenText();
  term.Send("echo shell-$((6*7))\r");
  ASSERT_TRUE(term.WaitForText("shell-42")) << term.ScreenText();
  term.Send("exit\r");
  ASSERT_TRUE(term.WaitFor([&] { return term.AltScreen() && term.ScreenContains("keys:"); }))
      << term.ScreenText();
  EXPECT_EQ(term.RowText(1).substr(0, 16), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(term.CellAt(2, 5).back, ProbePaletteIndex[4]);
  EXPECT_FALSE(term.ScreenContains("shell-42"));
  EXPECT_TRUE(EchoShows("\x1b[D", "0 75"));
  Quit();
}

// A reader that reads without waiting once per pause gets an Esc from the
// read that finds its byte, not one pause later: the escape delay is waited
// out then and there.
TEST_F(ConsoleE2eTest, AnEscIsReadByTheReadThatFindsIt) {
  term.Send("p");
  ASSERT_TRUE(term.WaitForText("polling")) << term.ScreenText();
  term.Send("\x1b");
  ASSERT_TRUE(term.WaitForText("Esc from read")) << term.ScreenText();
  const std::string row = term.RowText(7);
  int waiting = 0;
  int esc = 0;
  ASSERT_EQ(std::sscanf(row.c_str(), "bytes waiting at read %d, Esc from read %d.", &waiting, &esc),
            2)
      << row;
  // A read that found the byte waiting returned the Esc itself (a byte that
  // came during a read counts as found by none).
  if (waiting != 0) {
    EXPECT_EQ(esc, waiting) << row;
  }
  Quit();
}

// Terminals with fewer colours: 8 colours show bright ones in bold, none
// use reverse video for a coloured background.
TEST(ConsoleColourFallbackTest, EightColoursAndNone) {
  const fs::path dir = fs::temp_directory_path();
  {
    PtyTerminal term;
    term.Start(ProbeBinary, dir.string(), {"TERM=xterm"});
    ASSERT_TRUE(term.WaitFor([&] { return term.ScreenContains("keys:"); }));
    for (int c = 0; c < 16; ++c) {
      const PtyTerminal::Cell fore = term.CellAt(1, c + 1);
      EXPECT_EQ(fore.fore, ProbePaletteIndex[c] & 7) << "foreground " << c;
      EXPECT_EQ(fore.bold, c >= 8) << "foreground " << c;
      EXPECT_EQ(term.CellAt(2, c + 1).back, ProbePaletteIndex[c] & 7) << "background " << c;
    }
    term.Send("q");
    ASSERT_TRUE(term.WaitExit());
  }
  {
    PtyTerminal term;
    term.Start(ProbeBinary, dir.string(), {"TERM=vt100"});
    ASSERT_TRUE(term.WaitFor([&] { return term.ScreenContains("keys:"); }));
    EXPECT_EQ(term.CellAt(1, 1).glyph, " ");  // black on black: nothing to see
    EXPECT_EQ(term.CellAt(1, 2).glyph, "B");
    EXPECT_TRUE(term.CellAt(1, 16).bold);
    EXPECT_FALSE(term.CellAt(2, 1).reverse);
    EXPECT_TRUE(term.CellAt(2, 2).reverse);
    term.Send("q");
    ASSERT_TRUE(term.WaitExit());
  }
}

}  // namespace
}  // namespace lumora::testing
