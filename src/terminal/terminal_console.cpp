// The console on a real terminal. Curses draws; the keyboard is read as raw
// bytes and decoded by DecodeKey, so that every escape sequence is handled
// the same way on every terminal.
#define NCURSES_WIDECHAR 1
#include "terminal/terminal_console.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <random>
#include <string>
#include <thread>

#include "console/cp437.h"
#include "console/escaped_text.h"
#include "console/key_decoder.h"
#include "console/local_clock.h"
#include "console/shell_process.h"
#include "terminal/mouse_mode.h"
#include "terminal/terminal_rescue.h"
#include "terminal/terminal_style.h"

namespace lumora {

namespace {

constexpr int64_t Millisecond = 1'000'000;
// The busy program shows a new frame at most this often.
constexpr int64_t FrameInterval = 33 * Millisecond;
// A non-waiting key read looks at the terminal at most this often.
constexpr int64_t PollInterval = 2 * Millisecond;
// A wait for keys wakes this often to notice a resized window.
constexpr int ResizeCheckMs = 250;

// Monotonic nanoseconds from the coarse clock: cheap enough for every key
// poll of the search.
int64_t CoarseNow() { return LocalClock::CoarseNs(); }

// A resize only has to interrupt a waiting poll(); the size itself is read
// with TIOCGWINSZ. Having a handler of our own also keeps curses from
// resizing behind our back.
void NoteResize(int) {}

// The terminfo text of a capability, without padding ("$<5>").
std::string Capability(const char* name) {
  const char* text = tigetstr(name);
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return "";
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

// The TERM value as a message repeats it.
std::string TerminalType() {
  const char* type = std::getenv("TERM");
  return EscapedText(type != nullptr ? type : "");
}

}  // namespace

class TerminalConsole final : public Console {
 public:
  TerminalConsole(Screen& screen, const TerminalChoices& choices)
      : Console(screen, TerminalControlsStride), choices_(choices) {}
  ~TerminalConsole() override { Restore(); }

  bool Open();

  void Refresh() override;
  void Present() override;
  std::string ReadKey() override;
  std::string WaitKeyFor(int timeout_ms) override { return WaitForKey(timeout_ms); }
  std::string WaitKey() override { return WaitForKey(-1); }
  void FlushKeys() override;
  double Clock() override;
  double SteadyClock() override { return LocalClock::SteadySeconds(); }
  void Sleep(int ms) override;
  void Beep() override {
    if (choices_.bell) beep();
  }
  int ColourCount() const override { return colours_; }
  double Random() override {
    return static_cast<double>(random_() >> 11) * (1.0 / 9007199254740992.0);
  }
  void Randomize(double seed) override {
    random_.seed(static_cast<uint64_t>(std::llround(std::fabs(seed) * 1000.0)));
  }
  std::string RunShell() override;
  [[noreturn]] void EndProgram(int code) override;

 private:
  bool AdoptTerminalSize();
  bool TooSmall() const { return rows_ < Screen::Rows || cols_ < Screen::Cols; }
  void WaitUntilBigEnough();
  void ShowTooSmallMessage();
  void Draw();
  void DrawCell(int row, int col, const Screen::Cell& cell);
  int PairFor(int fore, int back);
  void SetCursorVisible(bool visible);

  std::string WaitForKey(int timeoutMs);
  void PollInput(int timeoutMs);
  void DecodePending();
  void FinishPendingKey();
  std::string PopKey();
  [[noreturn]] void TerminalLost();
  void Restore();

  TerminalChoices choices_;
  SCREEN* term_ = nullptr;
  bool open_ = false;
  int colours_ = 0;
  // Colour pairs made so far by foreground (any of 256) and background.
  std::array<std::array<short, 16>, WideColourCount> pairs_{};
  int nextPair_ = 1;

  // What the terminal shows now; invalid after a resize or the shell.
  Screen::Page shown_{};
  bool shownValid_ = false;
  int cursorState_ = -1;
  uint64_t presentedGeneration_ = 0;
  int64_t lastPresent_ = 0;
  int rows_ = 0;
  int cols_ = 0;

  std::string pending_;  // bytes not yet decoded
  int64_t lastByte_ = 0;
  int64_t lastPoll_ = 0;
  // The reading behind the last Clock(); a key read that follows at once
  // (the search's controls read the clock, then the keys) goes by it.
  int64_t clockReading_ = 0;
  bool clockFresh_ = false;
  std::deque<std::string> keys_;
  std::string showCursor_;     // the terminal's "cnorm"
  std::string clearForShell_;  // plain colours, then a cleared screen
  // What turns the mouse reports on and off; empty on a terminal without.
  std::string mouseOn_;
  std::string mouseOff_;

  std::mt19937_64 random_{std::random_device{}()};
  LocalClock clock_;
};

bool TerminalConsole::Open() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    std::fprintf(stderr,
                 "lumora: the terminal needs a UTF-8 locale to show the game's characters.\n"
                 "Set one, for example: LANG=C.UTF-8 lumora\n");
    return false;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || !SaveTerminalModes(STDIN_FILENO)) {
    std::fprintf(stderr, "lumora: standard input and output must be a terminal.\n");
    return false;
  }
  struct sigaction resize {};
  resize.sa_handler = NoteResize;
  sigemptyset(&resize.sa_mask);
  sigaction(SIGWINCH, &resize, nullptr);

  term_ = newterm(nullptr, stdout, stdin);
  if (term_ == nullptr) {
    std::fprintf(stderr, "lumora: cannot use the terminal type \"%s\" (TERM).\n",
                 TerminalType().c_str());
    return false;
  }
  set_term(term_);
  if (Capability("cup").empty()) {
    // Without cursor addressing every screen would come out as one long
    // stream of characters.
    endwin();
    delscreen(term_);
    term_ = nullptr;
    RestoreTerminalModes();
    std::fprintf(stderr,
                 "lumora: the terminal type \"%s\" (TERM) cannot place the cursor on the "
                 "screen.\n",
                 TerminalType().c_str());
    return false;
  }
  open_ = true;
  raw();  // Ctrl+C, Ctrl+Z, Ctrl+\ and Ctrl+S arrive as keys, never as signals
  noecho();
  nonl();  // Enter is 13, Ctrl+J 10
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  typeahead(-1);
  set_escdelay(EscapeDelayMs);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  // With NO_COLOR the terminal is treated as monochrome: colour is never
  // started, so not one colour code goes out.
  if (!NoColourAsked(std::getenv("NO_COLOR")) && has_colors() && start_color() == OK) {
    colours_ = COLORS >= WideColourCount ? WideColourCount
               : COLORS >= 16            ? 16
               : COLORS >= 8             ? 8
                                         : 0;
  }
  showCursor_ = Capability("cnorm");
  clearForShell_ = Capability("sgr0") + Capability("clear");
  if (choices_.mouse && TerminalReportsMouse(Capability("kmous"), std::getenv("TERM"))) {
    mouseOn_ = MouseReportsOn;
    mouseOff_ = MouseReportsOff;
  }
  ArmTerminalRescue(STDOUT_FILENO, mouseOff_ + Capability("rmcup") + Capability("sgr0") +
                                       showCursor_ + Capability("rmkx"));
  std::fputs(mouseOn_.c_str(), stdout);
  std::fflush(stdout);
  rows_ = LINES;
  cols_ = COLS;
  AdoptTerminalSize();
  Present();
  return true;
}

void TerminalConsole::Restore() {
  if (!open_) return;
  open_ = false;
  // The handlers stay armed until the terminal is back, so that a signal in
  // between still finds it restored.
  endwin();
  // The cursor shown once more after leaving the alternate screen, as the
  // rescue does: terminals that give the main screen back with the cursor
  // state saved on entering the alternate one (libvterm-based ones) would
  // otherwise keep it hidden when it was hidden at that moment (a return
  // from the shell or from a too-small window during a search).
  std::fputs((mouseOff_ + showCursor_).c_str(), stdout);
  std::fflush(stdout);
  RestoreTerminalModes();
  DisarmTerminalRescue();
}

void TerminalConsole::EndProgram(int code) {
  Restore();
  std::exit(code);
}

void TerminalConsole::TerminalLost() { EndProgram(1); }

// ---------------------------------------------------------------- screen

bool TerminalConsole::AdoptTerminalSize() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) {
    return false;
  }
  if (ws.ws_row == rows_ && ws.ws_col == cols_) return false;
  rows_ = ws.ws_row;
  cols_ = ws.ws_col;
  resize_term(rows_, cols_);
  shownValid_ = false;
  return true;
}

void TerminalConsole::ShowTooSmallMessage() {
  const std::string lines[2] = {
      "Please make this window at least 80 x 25.",
      "It is " + std::to_string(cols_) + " x " + std::to_string(rows_) + " now.",
  };
  wattrset(stdscr, A_NORMAL);
  werase(stdscr);
  const int top = rows_ / 2 - 1;
  for (int i = 0; i < 2; ++i) {
    const int row = top + i;
    if (row < 0 || row >= rows_) continue;
    const int length = static_cast<int>(lines[i].size());
    const int col = length < cols_ ? (cols_ - length) / 2 : 0;
    mvwaddnstr(stdscr, row, col, lines[i].c_str(), cols_ - col);
  }
  SetCursorVisible(false);
  clearok(curscr, TRUE);
  wrefresh(stdscr);
}

void TerminalConsole::WaitUntilBigEnough() {
  ShowTooSmallMessage();
  while (TooSmall()) {
    // Keys typed meanwhile wait for the game; a resize signal ends the wait
    // early, and a terminal that has gone ends the program.
    PollInput(100);
    if (AdoptTerminalSize()) ShowTooSmallMessage();
  }
  shownValid_ = false;
}

int TerminalConsole::PairFor(int fore, int back) {
  if (fore == COLOR_WHITE && back == COLOR_BLACK) return 0;
  short& pair = pairs_[fore][back];
  if (pair == 0) {
    if (nextPair_ >= COLOR_PAIRS || nextPair_ > 32767) return -1;
    init_pair(static_cast<short>(nextPair_), static_cast<short>(fore), static_cast<short>(back));
    pair = static_cast<short>(nextPair_++);
  }
  return pair;
}

void TerminalConsole::DrawCell(int row, int col, const Screen::Cell& cell) {
  // The theme changes colours only where there are colours to show.
  const int fore = colours_ > 0 ? choices_.theme.fore[cell.fore & 15] : cell.fore;
  const int back = colours_ > 0 ? choices_.theme.back[cell.back & 15] : cell.back;
  TerminalStyle style = StyleFor(fore, back, colours_);
  if (colours_ >= WideColourCount && choices_.theme.fore256) {
    style.fore = (*choices_.theme.fore256)[cell.fore & 15];
  }
  int pair = 0;
  if (style.fore >= 0) {
    pair = PairFor(style.fore, style.back);
    if (pair < 0) {  // out of colour pairs: attributes only
      style = StyleFor(cell.fore, cell.back, 0);
      pair = 0;
    }
  }
  const wchar_t glyph[2] = {style.blank ? L' ' : static_cast<wchar_t>(Cp437ToUnicode[cell.ch]),
                            L'\0'};
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.reverse) attrs |= A_REVERSE;
  cchar_t cc{};
  setcchar(&cc, glyph, attrs, static_cast<short>(pair), nullptr);
  // Writing the bottom-right cell of the terminal reports an error although
  // the glyph is shown; nothing to do about it.
  mvwadd_wch(stdscr, row, col, &cc);
}

void TerminalConsole::SetCursorVisible(bool visible) {
  const int state = visible ? 1 : 0;
  if (state == cursorState_) return;
  curs_set(state);
  cursorState_ = state;
}

void TerminalConsole::Draw() {
  if (!shownValid_) {
    wattrset(stdscr, A_NORMAL);
    werase(stdscr);
    clearok(curscr, TRUE);
    cursorState_ = -1;
  }
  const Screen::Page& page = screen_.Visible();
  for (int r = 0; r < Screen::Rows; ++r) {
    for (int c = 0; c < Screen::Cols; ++c) {
      const Screen::Cell& cell = page[r][c];
      if (shownValid_ && shown_[r][c] == cell) continue;
      DrawCell(r, c, cell);
      shown_[r][c] = cell;
    }
  }
  shownValid_ = true;
  SetCursorVisible(screen_.CursorVisible());
  wmove(stdscr, screen_.CursorRow() - 1, screen_.CursorCol() - 1);
  wrefresh(stdscr);
  presentedGeneration_ = screen_.Generation();
}

void TerminalConsole::Present() {
  lastPresent_ = CoarseNow();
  AdoptTerminalSize();
  if (TooSmall()) WaitUntilBigEnough();
  Draw();
}

void TerminalConsole::Refresh() {
  const int64_t now = CoarseNow();
  if (now - lastPresent_ < FrameInterval) return;
  lastPresent_ = now;
  const bool resized = AdoptTerminalSize();
  if (!resized && shownValid_ && screen_.Generation() == presentedGeneration_) return;
  Present();
}

// ---------------------------------------------------------------- keys

void TerminalConsole::PollInput(int timeoutMs) {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&in, 1, timeoutMs);
  if (ready > 0) {
    if (in.revents & POLLIN) {
      char buffer[256];
      const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
      if (got > 0) {
        pending_.append(buffer, static_cast<size_t>(got));
        lastByte_ = CoarseNow();
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        TerminalLost();
      }
    } else if (in.revents & (POLLHUP | POLLERR | POLLNVAL)) {
      TerminalLost();
    }
  }
  DecodePending();
}

void TerminalConsole::DecodePending() {
  if (pending_.empty()) return;
  const int idleMs = static_cast<int>((CoarseNow() - lastByte_) / Millisecond);
  const std::string_view bytes(pending_);
  size_t at = 0;
  while (at < bytes.size()) {
    DecodedKey decoded = DecodeKey(bytes.substr(at), idleMs);
    if (decoded.used == 0) break;
    at += decoded.used;
    if (!decoded.key.empty()) keys_.push_back(std::move(decoded.key));
  }
  pending_.erase(0, at);
}

std::string TerminalConsole::PopKey() {
  while (!keys_.empty()) {
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    if (Deliverable(key)) return key;
  }
  return "";
}

std::string TerminalConsole::ReadKey() {
  const int64_t now = clockFresh_ ? clockReading_ : CoarseNow();
  clockFresh_ = false;
  if (now - lastPresent_ >= FrameInterval) Refresh();
  if (keys_.empty() && now - lastPoll_ >= PollInterval) {
    lastPoll_ = now;
    PollInput(0);
    if (keys_.empty() && !pending_.empty()) FinishPendingKey();
  }
  return PopKey();
}

void TerminalConsole::FinishPendingKey() {
  // The bytes may have waited at the terminal for a long while before this
  // read found them (a slide show reads once per pause): the escape delay
  // is waited out now, so that a lone Esc is this read's key and not the
  // next one's. The rest of a sequence comes within the delay.
  for (int i = 0; i < 4 && keys_.empty() && !pending_.empty(); ++i) {
    const int idleMs = static_cast<int>((CoarseNow() - lastByte_) / Millisecond);
    PollInput(std::max(0, EscapeDelayMs - idleMs + 1));
  }
}

std::string TerminalConsole::WaitForKey(int timeoutMs) {
  clockFresh_ = false;
  Present();
  const int64_t deadline = CoarseNow() + static_cast<int64_t>(timeoutMs) * Millisecond;
  for (;;) {
    // A mouse event the reader does not take is dropped: the wait goes on
    // for a key.
    if (std::string key = PopKey(); !key.empty()) return key;
    int wait = ResizeCheckMs;
    if (timeoutMs >= 0) {
      const int64_t left = deadline - CoarseNow();
      if (left <= 0) {
        PollInput(0);
        return PopKey();
      }
      wait = std::min<int64_t>(wait, (left + Millisecond - 1) / Millisecond);
    }
    if (!pending_.empty()) {
      // The rest of an escape sequence, or the escape delay, is due soon.
      const int idleMs = static_cast<int>((CoarseNow() - lastByte_) / Millisecond);
      wait = std::max(1, std::min(wait, EscapeDelayMs - idleMs + 1));
    }
    PollInput(wait);
    if (AdoptTerminalSize()) Present();
  }
}

void TerminalConsole::FlushKeys() {
  // Read out whatever has arrived, so that half a sequence left behind is
  // never mistaken for keys later.
  for (int i = 0; i < 64; ++i) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0 || !(in.revents & POLLIN)) break;
    PollInput(0);
  }
  DecodePending();
  keys_.clear();
}

// ---------------------------------------------------------------- services

double TerminalConsole::Clock() {
  clockReading_ = CoarseNow();
  clockFresh_ = true;
  return clock_.At(clockReading_);
}

void TerminalConsole::Sleep(int ms) {
  clockFresh_ = false;
  Present();
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string TerminalConsole::RunShell() {
  // The shell owns Ctrl+C and Ctrl+\ while it runs; they must not end us,
  // not even one typed the moment the terminal's signal keys come back.
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  def_prog_mode();
  endwin();
  // The shell starts on a cleared terminal in its plain colours, not over
  // what the terminal showed before the game or at the last visit.
  std::fputs((mouseOff_ + clearForShell_).c_str(), stdout);
  std::fflush(stdout);

  // An ending signal that comes while the shell starts waits until the
  // shell is known to the rescue, which then ends it too.
  sigset_t ending, unblocked;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &ending, &unblocked);
  std::string reason;
  const pid_t child = StartFirstProgram(ShellCandidates(), reason);
  if (child > 0) WatchChildShell(child);
  pthread_sigmask(SIG_SETMASK, &unblocked, nullptr);
  if (child > 0) {
    WaitForChildEnd(child);
    WatchChildShell(0);
  }
  // A job-control shell may have left the terminal to another process
  // group; take it back (without being stopped for asking).
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  pthread_sigmask(SIG_BLOCK, &ttou, &old);
  tcsetpgrp(STDIN_FILENO, getpgrp());
  pthread_sigmask(SIG_SETMASK, &old, nullptr);

  reset_prog_mode();
  std::fputs(mouseOn_.c_str(), stdout);
  std::fflush(stdout);
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  shownValid_ = false;
  AdoptTerminalSize();
  keys_.clear();
  pending_.clear();
  return reason;
}

std::unique_ptr<Console> OpenTerminalConsole(Screen& screen, const TerminalChoices& choices) {
  auto console = std::make_unique<TerminalConsole>(screen, choices);
  if (!console->Open()) return nullptr;
  return console;
}

}  // namespace lumora
