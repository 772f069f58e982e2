/*
 * Runs a program on the slave side of a pseudo-terminal and feeds everything it writes, read from
 * the master side, into a libvterm screen, so that a test can query glyphs, colours, the cursor
 * and terminal properties. The constructor opens the pty and sets up libvterm, and Start forks the
 * child onto the slave. Send, Resize, Signal and Hangup then act on the child. Pump is the only
 * place output is read and parsed, and every wait and Send go through it. libvterm's callbacks
 * write straight into the PtyTerminal's fields, and libvterm's own replies go back to the master
 * as if typed.
 */
#include "e2e/pty_terminal.h"

#include "console/cp437.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace lumora::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Encodes one code point through AppendUtf8; CellAt uses it to turn a cell's first character into
// its glyph.
std::string Utf8(uint32_t cp) {
  std::string out;
  AppendUtf8(out, cp);
  return out;
}

// The flag picks which default test applies, so a default background reads as -1 only when asked
// for as a background; indexed colours give their palette index.
int ColourIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -2;  // a direct RGB colour; the program never sends one
}

// Writes every byte, looping after EINTR, after a short write and after a return of 0. On EAGAIN
// it waits up to 100 ms for the descriptor to become writable. On any other error it returns at
// once and the rest of the bytes are dropped.
void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      return;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{fd, POLLOUT, 0};
      poll(&out, 1, 100);
    }
  }
}

}  // namespace

// Static trampolines that libvterm calls with the PtyTerminal as its user pointer; being a friend,
// they set its private fields directly.
struct PtyTerminalCallbacks {
  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<PtyTerminal*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) self->altScreen_ = value->boolean != 0;
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = value->boolean != 0;
    // Any mouse mode other than none counts as reporting.
    if (prop == VTERM_PROP_MOUSE) self->mouseReporting_ = value->number != VTERM_PROP_MOUSE_NONE;
    return 1;
  }
  static int Bell(void* user) {
    ++static_cast<PtyTerminal*>(user)->bells_;
    return 1;
  }
  // Bytes that libvterm itself emits, such as replies to the program's terminal queries, are sent
  // to the program as input.
  static void Output(const char* bytes, size_t length, void* user) {
    static_cast<PtyTerminal*>(user)->OnOutput(bytes, length);
  }
};

PtyTerminal::PtyTerminal(int rows, int cols) : rows_(rows), cols_(cols) {
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  // The window size is set at creation, so the child sees the right size before any Resize.
  if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) {
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  }
  // Close-on-exec keeps both ends out of the executed program; the child's dup2 copies onto 0, 1
  // and 2 do not carry the flag, so only those remain.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // A non-blocking master lets Pump drain without hanging and makes WriteAll see EAGAIN instead of
  // blocking.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

  vt_ = vterm_new(rows, cols);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &PtyTerminalCallbacks::Output, this);
  screen_ = vterm_obtain_screen(vt_);
  // Static, so the table given to the screen stays valid after the constructor returns; only the
  // property and bell slots are filled.
  static const VTermScreenCallbacks callbacks = {
      nullptr, nullptr, nullptr, &PtyTerminalCallbacks::SetTermProp, &PtyTerminalCallbacks::Bell,
      nullptr, nullptr, nullptr};
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

// A child still running is killed and reaped, so none outlives the test. The master is closed only
// if Hangup has not already closed it and set it to -1.
PtyTerminal::~PtyTerminal() {
  if (pid_ > 0 && !Exited()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
  if (vt_ != nullptr) vterm_free(vt_);
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

void PtyTerminal::OnOutput(const char* bytes, size_t length) {
  WriteAll(master_, std::string_view(bytes, length));
}

void PtyTerminal::Start(const std::string& program, const std::string& workDir,
                        const std::vector<std::string>& extraEnv,
                        const std::vector<std::string>& args) {
  // The environment is built from scratch, so only these entries, the listed variables that are
  // set here and the extraEnv entries reach the child.
  std::vector<std::string> env = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
  // The sanitizers' settings reach the program, so that a sanitized build
  // stops on its first report here too.
  for (const char* name :
       {"PATH", "HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  for (const std::string& entry : extraEnv) {
    // The name keeps its '=', so "FOO=1" removes FOO entries but not FOOBAR ones. An entry without
    // '=' gives npos + 1 == 0, an empty prefix, which matches and removes every entry before it is
    // added.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
    env.push_back(entry);
  }
  // The pointer lists point into env and words, which stay alive until execve copies them in the
  // child.
  std::vector<char*> envp = ExecList(env);
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv = ExecList(words);

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // A new session with the slave as its controlling terminal lets Hangup and terminal-generated
    // signals reach the program; the slave then becomes its stdin, stdout and stderr.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, 0);
    dup2(slave_, 1);
    dup2(slave_, 2);
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The child inherits the test process's signal mask and handlers; clearing both starts the
    // program with nothing blocked and default dispositions.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    // Status 126 marks a failed chdir and 127 a failed exec, both seen through ExitStatus.
    if (chdir(workDir.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
}

void PtyTerminal::Send(std::string_view bytes) {
  // Keys go in whole, a few at a time, each batch once the program has read
  // most of the last: a terminal never breaks an escape sequence in two,
  // and one broken by a full input queue would be read as loose keys once
  // the game's escape delay has passed. Meanwhile the program's output is
  // read, so that it never waits for us.
  constexpr size_t Batch = 256;
  constexpr int MostQueued = 1024;
  while (!bytes.empty()) {
    // Example: 600 bytes with ESC at offsets 250 and 400. The first look covers 257 bytes, the
    // last ESC there is at 250, so 250 bytes go and the next batch starts at that ESC.
    size_t length = std::min(bytes.size(), Batch);
    if (length < bytes.size()) {
      // Cut before an escape sequence, never inside one.
      const size_t esc = bytes.substr(0, length + 1).find_last_of('\x1b');
      // An ESC at offset 0 would give an empty batch and no progress, so in that case a full batch
      // goes.
      if (esc != std::string_view::npos && esc > 0) length = esc;
    }
    // FIONREAD on the slave gives the bytes the program has not read yet. While that is MostQueued
    // or more, the loop pumps for 5 ms so the program can write and get back to reading. If the
    // ioctl fails, the loop stops and the batch is written anyway.
    for (int queued = MostQueued; ioctl(slave_, FIONREAD, &queued) == 0 && queued >= MostQueued;) {
      Pump(Duration{5});
    }
    WriteAll(master_, bytes.substr(0, length));
    bytes.remove_prefix(length);
  }
}

// Closing the master is the hangup; -1 makes Pump only sleep and keeps the destructor from closing
// the descriptor twice.
void PtyTerminal::Hangup() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

void PtyTerminal::Resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  // libvterm and rows_ and cols_ change together, so RowText and ScreenText read the new area.
  vterm_set_size(vt_, rows, cols);
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  ioctl(master_, TIOCSWINSZ, &ws);
}

void PtyTerminal::Signal(int sig) {
  if (pid_ > 0) kill(pid_, sig);
}

void PtyTerminal::Pump(Duration timeout) {
  if (master_ < 0) {
    // Nothing more can come; only wait as asked.
    std::this_thread::sleep_for(timeout);
    return;
  }
  pollfd in{master_, POLLIN, 0};
  int wait = static_cast<int>(timeout.count());
  // Only the first poll waits up to timeout; after data arrives, wait drops to 0, so the call
  // returns as soon as nothing more is queued. A read of 0 or an error, or a hangup without
  // POLLIN, also ends it.
  while (poll(&in, 1, wait) > 0 && (in.revents & POLLIN)) {
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;
    vterm_input_write(vt_, buffer, static_cast<size_t>(n));
    wait = 0;  // take what is there, then return
  }
}

// The condition is checked at least once, even with a zero deadline, and always right after a
// pump. Between checks the loop waits up to 20 ms for output.
bool PtyTerminal::WaitFor(const std::function<bool()>& condition, Duration deadline) {
  const auto end = Clock::now() + deadline;
  for (;;) {
    Pump();
    if (condition()) return true;
    if (Clock::now() >= end) return false;
    Pump(Duration{20});
  }
}

bool PtyTerminal::WaitForText(std::string_view utf8, Duration deadline) {
  return WaitFor([&] { return ScreenContains(utf8); }, deadline);
}

bool PtyTerminal::Exited() {
  if (exited_) return true;
  if (pid_ <= 0) return false;
  // Once reaped, the child cannot be waited for again, so exited_ latches true and status_ keeps
  // the raw status.
  if (waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
  return exited_;
}

bool PtyTerminal::WaitExit(Duration deadline) {
  const bool ended = WaitFor([&] { return Exited(); }, deadline);
  Pump();  // the last words of the program
  return ended;
}

PtyTerminal::Cell PtyTerminal::CellAt(int row, int col) const {
  VTermScreenCell cell{};
  // Positions are 1-based, libvterm's are 0-based. Only the first code point is kept, and an empty
  // cell, whose first code point is 0, reads as a space.
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  Cell out;
  out.glyph = cell.chars[0] == 0 ? " " : Utf8(cell.chars[0]);
  out.fore = ColourIndex(cell.fg, true);
  out.back = ColourIndex(cell.bg, false);
  out.bold = cell.attrs.bold != 0;
  out.reverse = cell.attrs.reverse != 0;
  return out;
}

std::string PtyTerminal::RowText(int row) const {
  std::string text;
  // Glyphs are UTF-8, so a row of cols_ cells can be longer than cols_ bytes.
  for (int col = 1; col <= cols_; ++col) text += CellAt(row, col).glyph;
  return text;
}

std::string PtyTerminal::ScreenText() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) {
    if (row > 1) text += '\n';
    text += RowText(row);
  }
  return text;
}

bool PtyTerminal::ScreenContains(std::string_view utf8) const {
  // Rows are joined by '\n', so text without a newline is found only within one row.
  return ScreenText().find(utf8) != std::string::npos;
}

int PtyTerminal::CursorRow() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  // +1 matches CellAt's 1-based numbering.
  return pos.row + 1;
}

int PtyTerminal::CursorCol() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

termios PtyTerminal::Modes() const {
  termios modes{};
  // The slave stays open in this process until destruction, so the modes can be read before Start
  // and after the child exits. On failure the zeroed struct is returned.
  tcgetattr(slave_, &modes);
  return modes;
}

std::vector<char*> ExecList(std::vector<std::string>& words) {
  std::vector<char*> list;
  // Pointers into each string's buffer plus the nullptr that exec needs; they become invalid if
  // words reallocates or is destroyed.
  for (std::string& word : words) list.push_back(word.data());
  list.push_back(nullptr);
  return list;
}

bool SameModes(const termios& a, const termios& b) {
  // Speeds are compared through cfgetispeed and cfgetospeed, and the other fields listed here are
  // compared directly; any field not listed is ignored.
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

}  // namespace lumora::testing
