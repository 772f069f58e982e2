/*
 * Runs the game binary in an emulated terminal and gives the tests typing, waiting and screen
 * comparison on top of it. Start launches the game in the session's folder with its own settings
 * folder; WaitFor polls a predicate through the terminal, and Settled then waits for output to go
 * quiet, so a half-drawn frame never counts as a match. Mismatch compares the screen cell by cell
 * with expected .txt, .fore and .back files in the test data folder, or writes them when recording
 * is on and the .txt file is missing. Colours are read as console colour numbers through
 * ConsoleColour. The constructor keeps the terminal modes from before the game, which EndedCleanly
 * later compares against.
 */
#include "e2e/game_session.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/test_paths.h"

namespace lumora::testing {

namespace {

namespace fs = std::filesystem;

// Matches any one cell in an expected screen.
constexpr std::string_view AnyCell = "\u00a4";
// In a .fore or .back file this character leaves a cell's colour unchecked; recording writes it
// for the foreground of a blank and the background of a full block.
constexpr char AnyColour = '.';
constexpr std::string_view FullBlock = "\u2588";
// A list's highlighted entry has a light blue background.
constexpr int HighlightBack = 9;

// PaletteIndex[c] is the terminal palette index for console colour c, and ConsoleColour inverts
// it: a cell drawn in palette 3 reads as console colour 6, and palette 1 reads as 4.
constexpr int PaletteIndex[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Recording is on only when the variable is exactly "1"; any other value, or none, compares.
bool Recording() {
  const char* record = std::getenv("LUMORA_E2E_RECORD");
  return record != nullptr && std::string_view(record) == "1";
}

// The cells of one line of UTF-8 text.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  for (size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    cells.push_back(line.substr(i, length));
    i += length;
  }
  return cells;
}

std::vector<std::string> ReadRows(const fs::path& path) {
  std::vector<std::string> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) rows.push_back(line);
  return rows;
}

void WriteRows(const fs::path& path, const std::vector<std::string>& rows) {
  std::ofstream out(path);
  for (const std::string& row : rows) out << row << '\n';
}

// Only spaces are stripped, from both ends; an empty or all-space text gives "".
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

fs::path E2eData() { return TestDataDir; }

// Any index outside the table gives -1.
int ConsoleColour(int paletteIndex) {
  for (int c = 0; c < 16; ++c) {
    if (PaletteIndex[c] == paletteIndex) return c;
  }
  return -1;
}

// The modes are taken here, before any Start, so they are the terminal's state before the game
// touched it.
GameSession::GameSession(const std::vector<std::string>& env, int rows, int cols)
    : env_(env), term_(rows, cols) {
  before_ = term_.Modes();
}

void GameSession::Start(const std::vector<std::string>& args) {
  // The settings file is the session's own, never the user's.
  std::vector<std::string> env = {"SHELL=/bin/sh", "XDG_CONFIG_HOME=" + ConfigHome().string()};
  // The test's own entries come after the defaults in the list handed to the terminal.
  env.insert(env.end(), env_.begin(), env_.end());
  term_.Start(LumoraBinary, dir_.string(), env, args);
}

// Creates the lumora folder under configHome if needed and replaces any earlier config file there.
std::filesystem::path WriteSettingsFile(const std::filesystem::path& configHome,
                                        const std::string& text) {
  const std::filesystem::path file = configHome / "lumora" / "config";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  return file;
}

::testing::AssertionResult GameSession::StartAndWaitForHelp() {
  Start();
  return WaitFor("Exit help: Esc,");
}

bool GameSession::Settled(const std::function<bool()>& shown) {
  // Let the program finish the frame it is writing: wait for a quiet moment
  // of 30 ms, for at most 300 ms, then look again.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  for (;;) {
    const std::string before = term_.ScreenText();
    term_.Pump(std::chrono::milliseconds(30));
    // The loop stops when a 30 ms pump leaves the text unchanged or at the 300 ms deadline, so a
    // screen that keeps changing, such as a running clock, ends by the deadline.
    if (term_.ScreenText() == before || std::chrono::steady_clock::now() >= end) break;
  }
  // The predicate is judged again on the settled screen, so a condition true only in the middle of
  // a frame fails here and the outer wait keeps polling.
  return shown();
}

std::string GameSession::TextAt(int row, int col, int length) const {
  std::string text;
  // Rows and columns count from 1 and reading stops at the right edge: TextAt(7, 13, 6) reads
  // columns 13 to 18.
  for (int c = col; c < col + length && c <= term_.Cols(); ++c) text += term_.CellAt(row, c).glyph;
  return text;
}

::testing::AssertionResult GameSession::WaitFor(const std::function<bool()>& shown,
                                                const std::string& what) {
  // The predicate must hold both before and after settling.
  if (term_.WaitFor([&] { return shown() && Settled(shown); })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "waited in vain for " << what << "; the screen:\n"
                                       << term_.ScreenText();
}

::testing::AssertionResult GameSession::WaitFor(std::string_view text) {
  return WaitFor([&] { return term_.ScreenContains(text); }, "\"" + std::string(text) + "\"");
}

::testing::AssertionResult GameSession::WaitGone(std::string_view text) {
  return WaitFor([&] { return !term_.ScreenContains(text); },
                 "\"" + std::string(text) + "\" to go");
}

::testing::AssertionResult GameSession::TypeUntil(std::string_view bytes, std::string_view text) {
  term_.Send(bytes);
  return WaitFor(text);
}

::testing::AssertionResult GameSession::TypeUntil(std::string_view bytes,
                                                  const std::function<bool()>& shown,
                                                  const std::string& what) {
  term_.Send(bytes);
  return WaitFor(shown, what);
}

::testing::AssertionResult GameSession::TypeSlowly(std::string_view text) {
  // Each character is sent alone and must move the cursor, by column or onto another row, before
  // the next is sent.
  for (size_t i = 0; i < text.size(); ++i) {
    // The cursor moves one column on for every character taken.
    const int col = term_.CursorCol();
    const int row = term_.CursorRow();
    term_.Send(text.substr(i, 1));
    auto moved = WaitFor([&] { return term_.CursorCol() != col || term_.CursorRow() != row; },
                         "the cursor to move after \"" + std::string(text.substr(i, 1)) + "\"");
    if (!moved) return moved;
  }
  return ::testing::AssertionSuccess();
}

// Returns the cells with the highlight background in the first such row from the top, joined and
// trimmed; "" when no cell is highlighted.
std::string GameSession::Highlighted() const {
  for (int row = 1; row <= term_.Rows(); ++row) {
    std::string text;
    for (int col = 1; col <= term_.Cols(); ++col) {
      if (Back(row, col) == HighlightBack) text += term_.CellAt(row, col).glyph;
    }
    if (!text.empty()) return Trim(text);
  }
  return "";
}

::testing::AssertionResult GameSession::ChooseFromMenu(std::string_view entry) {
  // Enter opens the main menu; its highlighted title "CHOOSE" shows that it is open.
  auto opened = TypeUntil(
      "\r", [&] { return Highlighted() == "CHOOSE"; }, "the main menu");
  if (!opened) return opened;
  // The entry must not be empty: its first letter, in lower case, is the key that moves the
  // highlight, e.g. "t" for "Table of Honor".
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(entry[0])));
  // Each press of the letter must move the highlight to another entry starting with it; after 6
  // presses without reaching the entry the search gives up.
  for (int tries = 0; tries < 6 && Highlighted() != entry; ++tries) {
    const std::string before = Highlighted();
    auto moved = TypeUntil(
        std::string(1, letter),
        [&] {
          const std::string now = Highlighted();
          return now != before && !now.empty() &&
                 std::tolower(static_cast<unsigned char>(now[0])) == letter;
        },
        "the highlight to leave \"" + before + "\"");
    if (!moved) return moved;
  }
  if (Highlighted() != entry) {
    return ::testing::AssertionFailure() << "the menu has no entry \"" << entry << "\"";
  }
  Type("\r");
  return ::testing::AssertionSuccess();
}

int GameSession::Fore(int row, int col) const {
  const int fore = term_.CellAt(row, col).fore;
  // A cell with no colour set reads as the default: foreground 7 and, below, background 0.
  return fore < 0 ? 7 : ConsoleColour(fore);
}

int GameSession::Back(int row, int col) const {
  const int back = term_.CellAt(row, col).back;
  return back < 0 ? 0 : ConsoleColour(back);
}

// Returns "" on a match, or after recording; otherwise a message naming the first difference.
std::string GameSession::Mismatch(const std::string& name, bool colours) const {
  const fs::path base = E2eData() / name;
  std::ostringstream out;
  const fs::path textPath = fs::path(base.string() + ".txt");
  if (!fs::exists(textPath)) {
    // With recording on, the .txt file is always written and the colour files only when colours
    // are compared; the empty result lets the recording run pass.
    if (Recording()) {
      std::vector<std::string> rows;
      for (int row = 1; row <= term_.Rows(); ++row) rows.push_back(term_.RowText(row));
      WriteRows(textPath, rows);
      for (const char* kind : {".fore", ".back"}) {
        if (!colours) break;
        std::vector<std::string> colourRows;
        for (int row = 1; row <= term_.Rows(); ++row) {
          std::string line;
          for (int col = 1; col <= term_.Cols(); ++col) {
            // The colour a cell cannot show is left open: the foreground of
            // a blank, the background of a full block.
            const std::string glyph = term_.CellAt(row, col).glyph;
            const bool fore = kind[1] == 'f';
            if ((fore && glyph == " ") || (!fore && glyph == FullBlock)) {
              line += AnyColour;
              continue;
            }
            const int c = fore ? Fore(row, col) : Back(row, col);
            // The colour is written as one hex digit; a -1 from ConsoleColour masks to 'f'.
            line += "0123456789abcdef"[c & 15];
          }
          colourRows.push_back(line);
        }
        WriteRows(fs::path(base.string() + kind), colourRows);
      }
      return "";
    }
    return "no expected screen " + textPath.string();
  }
  const std::vector<std::string> rows = ReadRows(textPath);
  // An expected screen must have exactly the terminal's rows and, per row, exactly its columns of
  // cells, 25 by 80 for the default window.
  if (static_cast<int>(rows.size()) != term_.Rows()) {
    out << textPath << " has " << rows.size() << " rows";
    return out.str();
  }
  for (int row = 1; row <= term_.Rows(); ++row) {
    const std::vector<std::string> cells = Cells(rows[row - 1]);
    if (static_cast<int>(cells.size()) != term_.Cols()) {
      out << textPath << " row " << row << " has " << cells.size() << " cells";
      return out.str();
    }
    for (int col = 1; col <= term_.Cols(); ++col) {
      const std::string& want = cells[col - 1];
      if (want != AnyCell && term_.CellAt(row, col).glyph != want) {
        out << name << ": row " << row << " column " << col << " shows \""
            << term_.CellAt(row, col).glyph << "\", expected \"" << want
            << "\"\n  shown:    " << term_.RowText(row) << "\n  expected: " << rows[row - 1];
        return out.str();
      }
    }
  }
  // Colour files are optional; rows or columns missing from them are left unchecked.
  for (const char* kind : {".fore", ".back"}) {
    const fs::path colourPath = fs::path(base.string() + kind);
    if (!colours || !fs::exists(colourPath)) continue;
    const std::vector<std::string> colourRows = ReadRows(colourPath);
    for (int row = 1; row <= term_.Rows(); ++row) {
      const std::string& line =
          row <= static_cast<int>(colourRows.size()) ? colourRows[row - 1] : "";
      for (int col = 1; col <= term_.Cols() && col <= static_cast<int>(line.size()); ++col) {
        const char want = line[col - 1];
        if (want == AnyColour) continue;
        const int shown = kind[1] == 'f' ? Fore(row, col) : Back(row, col);
        // A colour of -1 fails even though its digit reads 'f'.
        if ("0123456789abcdef"[shown & 15] != want || shown < 0) {
          out << name << kind << ": row " << row << " column " << col << " (\""
              << term_.CellAt(row, col).glyph << "\") has colour " << shown << ", expected "
              << want;
          return out.str();
        }
      }
    }
  }
  return "";
}

::testing::AssertionResult GameSession::ScreenIs(const std::string& name) {
  // Compares once, after a single pump, without waiting for the screen to settle.
  term_.Pump();
  const std::string mismatch = Mismatch(name);
  if (mismatch.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << mismatch << "\nthe screen:\n" << term_.ScreenText();
}

::testing::AssertionResult GameSession::WaitForMatch(const std::string& name, bool colours) {
  const auto matches = [&] { return Mismatch(name, colours).empty(); };
  // On a timeout, Mismatch runs again so the message shows the difference on the current screen.
  if (term_.WaitFor([&] { return matches() && Settled(matches); })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << Mismatch(name, colours) << "\nthe screen:\n"
                                       << term_.ScreenText();
}

::testing::AssertionResult GameSession::WaitForScreen(const std::string& name) {
  return WaitForMatch(name, true);
}

::testing::AssertionResult GameSession::WaitForScreenText(const std::string& name) {
  return WaitForMatch(name, false);
}

::testing::AssertionResult GameSession::ExitWithYes() {
  // The exit question must already be showing or about to show; "y" is sent only once it is there.
  auto asked = WaitFor(" Exit?  <Yes/No> ?");
  if (!asked) return asked;
  term_.Send("y");
  if (!term_.WaitExit()) {
    return ::testing::AssertionFailure() << "still running after \"y\"\n" << term_.ScreenText();
  }
  // The checks run in order — normal exit, status 0, modes restored, alternate screen left, cursor
  // visible — and the first that fails is reported.
  return EndedCleanly();
}

::testing::AssertionResult GameSession::EndedCleanly() {
  const int status = term_.ExitStatus();
  if (!WIFEXITED(status)) {
    return ::testing::AssertionFailure() << "ended by signal " << WTERMSIG(status);
  }
  if (WEXITSTATUS(status) != 0) {
    return ::testing::AssertionFailure() << "exit status " << WEXITSTATUS(status);
  }
  if (!SameModes(term_.Modes(), before_)) {
    return ::testing::AssertionFailure() << "the terminal modes were not restored";
  }
  if (term_.AltScreen()) return ::testing::AssertionFailure() << "still in the alternate screen";
  if (!term_.CursorVisible()) return ::testing::AssertionFailure() << "the cursor was left hidden";
  return ::testing::AssertionSuccess();
}

}  // namespace lumora::testing
