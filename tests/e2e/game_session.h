// The real game in an 80x25 pseudo-terminal, in a scratch working folder of
// its own, with the helpers a play-through needs: keys typed one at a time
// with a wait for what they should show, and whole screens compared cell by
// cell with expected screens kept as text files in tests/e2e/data.
//
// An expected screen is <name>.txt: 25 rows of UTF-8 text, where "¤" (which
// the game can never show) matches any cell. Beside it may stand
// <name>.fore and <name>.back: 25 rows of 80 characters, each a console
// colour number in hex ("0".."f") or "." for any colour. Setting
// LUMORA_E2E_RECORD=1 writes the screens a run shows in place of missing
// files (to be checked by eye before they are kept).
#pragma once

#include <termios.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"

namespace lumora::testing {

// Where the expected screens live.
std::filesystem::path E2eData();

// The console colour a terminal palette index shows (the two numberings
// trade blue and red, cyan and brown, and their bright forms).
int ConsoleColour(int paletteIndex);

// Writes the settings file below an XDG_CONFIG_HOME and gives its path.
std::filesystem::path WriteSettingsFile(const std::filesystem::path& configHome,
                                        const std::string& text);

class GameSession {
 public:
  explicit GameSession(const std::vector<std::string>& env = {}, int rows = 25, int cols = 80);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  PtyTerminal& Term() { return term_; }
  const std::filesystem::path& Dir() const { return dir_; }
  // The game's XDG_CONFIG_HOME, in the scratch folder, and the settings file
  // below it (neither exists until a test writes it).
  std::filesystem::path ConfigHome() const { return dir_ / "config-home"; }
  // Writes the settings file the game reads.
  void WriteSettings(const std::string& text) const { WriteSettingsFile(ConfigHome(), text); }
  // The terminal modes before the game started.
  const termios& ModesBefore() const { return before_; }

  // Starts the game (the constructor does not), with the given
  // command-line arguments.
  void Start(const std::vector<std::string>& args = {});
  // Starts the game and waits for the help of start-up.
  ::testing::AssertionResult StartAndWaitForHelp();

  // Types bytes.
  void Type(std::string_view bytes) { term_.Send(bytes); }
  // Types bytes and waits until the screen shows text.
  ::testing::AssertionResult TypeUntil(std::string_view bytes, std::string_view text);
  ::testing::AssertionResult TypeUntil(std::string_view bytes, const std::function<bool()>& shown,
                                       const std::string& what);
  // Waits until the screen shows text / no longer shows it. A wait ends
  // only when the condition still holds once the program has stopped
  // writing for a moment (or after a short while of steady output), so that
  // half a frame never passes for a whole one.
  ::testing::AssertionResult WaitFor(std::string_view text);
  ::testing::AssertionResult WaitGone(std::string_view text);
  ::testing::AssertionResult WaitFor(const std::function<bool()>& shown, const std::string& what);

  // Types text one character at a time, each after the last one showed
  // (the list entries empty the key buffer before every key).
  ::testing::AssertionResult TypeSlowly(std::string_view text);

  // Chooses a main menu entry: Enter opens the menu, the entry's first
  // letter is typed until the entry is highlighted, Enter takes it.
  ::testing::AssertionResult ChooseFromMenu(std::string_view entry);
  // The text of the highlighted entry of a list on screen (the cells with
  // the light blue background), trimmed.
  std::string Highlighted() const;

  // The screen compared with the expected screen <name> cell by cell.
  ::testing::AssertionResult ScreenIs(const std::string& name);
  // Waits until the screen is the expected screen <name>.
  ::testing::AssertionResult WaitForScreen(const std::string& name);
  // The same for the glyphs alone, whatever the colours.
  ::testing::AssertionResult WaitForScreenText(const std::string& name);

  // Answers the exit question with "y" and waits for the end.
  ::testing::AssertionResult ExitWithYes();
  // After the end: the terminal as found, the exit status 0.
  ::testing::AssertionResult EndedCleanly();

  // Console colours of a cell.
  int Fore(int row, int col) const;
  int Back(int row, int col) const;
  std::string Glyph(int row, int col) const { return term_.CellAt(row, col).glyph; }
  // The text of length cells from row, col.
  std::string TextAt(int row, int col, int length) const;

 private:
  std::string Mismatch(const std::string& name, bool colours = true) const;
  ::testing::AssertionResult WaitForMatch(const std::string& name, bool colours);
  bool Settled(const std::function<bool()>& shown);

  std::vector<std::string> env_;
  PtyTerminal term_;
  termios before_{};
  // Declared after the terminal: removed before the terminal ends the game.
  ScratchFolder scratch_{"lumora-game"};
  std::filesystem::path dir_ = scratch_.path();
};

}  // namespace lumora::testing
