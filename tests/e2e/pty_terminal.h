// A program running in a pseudo-terminal whose output is parsed by libvterm,
// so that a test can read every cell's glyph and colour as a player would
// see them, type keys, resize the window and send signals. Every wait has a
// deadline; nothing sleeps for a fixed time.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace lumora::testing {

class PtyTerminal {
 public:
  using Duration = std::chrono::milliseconds;
  static constexpr Duration DefaultDeadline{15000};

  struct Cell {
    std::string glyph;  // UTF-8, " " for an empty cell
    int fore = -1;      // terminal palette index, -1 for the default colour
    int back = -1;
    bool bold = false;
    bool reverse = false;
  };

  // A terminal of the given size (rows, columns).
  explicit PtyTerminal(int rows = 25, int cols = 80);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Starts program in workDir with a clean environment: TERM=xterm-256color,
  // a UTF-8 locale, PATH, HOME and the sanitizers' settings, plus the given
  // "NAME=value" entries (which override those), and with the given
  // command-line arguments. Core dumps are off for the child.
  void Start(const std::string& program, const std::string& workDir,
             const std::vector<std::string>& extraEnv = {},
             const std::vector<std::string>& args = {});

  // Types bytes at the keyboard (reading the program's output meanwhile
  // when the terminal cannot take them all at once).
  void Send(std::string_view bytes);
  // Hangs the line up, as when the terminal window is closed: the program
  // loses its terminal (and gets SIGHUP unless it ignores it).
  void Hangup();
  // Changes the window size (the program gets SIGWINCH).
  void Resize(int rows, int cols);
  void Signal(int sig);

  // Reads what the program wrote, for up to timeout.
  void Pump(Duration timeout = Duration{0});
  // Pumps output until condition holds; false when the deadline passed.
  bool WaitFor(const std::function<bool()>& condition, Duration deadline = DefaultDeadline);
  bool WaitForText(std::string_view utf8, Duration deadline = DefaultDeadline);
  // Waits for the program to end; false when it is still running at the
  // deadline.
  bool WaitExit(Duration deadline = DefaultDeadline);

  bool Exited();
  int ExitStatus() const { return status_; }  // as from waitpid

  // Screen contents, 1-based.
  Cell CellAt(int row, int col) const;
  std::string RowText(int row) const;
  std::string ScreenText() const;  // all rows, joined by '\n'
  bool ScreenContains(std::string_view utf8) const;
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }

  // Terminal state as the program left it.
  bool AltScreen() const { return altScreen_; }
  bool CursorVisible() const { return cursorVisible_; }
  // Whether the program has asked for mouse reports.
  bool MouseReporting() const { return mouseReporting_; }
  int CursorRow() const;
  int CursorCol() const;
  // Bells (BEL) the program has sounded so far.
  int Bells() const { return bells_; }
  // The modes of the terminal line, as a program on it would see them.
  termios Modes() const;

 private:
  friend struct PtyTerminalCallbacks;
  void OnOutput(const char* bytes, size_t length);

  int rows_;
  int cols_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  int status_ = 0;
  bool exited_ = false;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool altScreen_ = false;
  bool cursorVisible_ = true;
  bool mouseReporting_ = false;
  int bells_ = 0;
};

// True when the two terminal modes are the same in every field a program
// can change.
bool SameModes(const termios& a, const termios& b);

// The words as the NULL-ended list that exec takes; the words must outlive it.
std::vector<char*> ExecList(std::vector<std::string>& words);

}  // namespace lumora::testing
