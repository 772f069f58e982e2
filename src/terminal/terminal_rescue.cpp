#include "terminal/terminal_rescue.h"

#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lumora {

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int CrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// What the handler needs. A signal handler can reach nothing but static
// storage, so this one record is the program's single piece of static state;
// it is written before the handlers are installed and only read by them.
struct RescueRecord {
  termios modes{};
  int termFd = -1;
  int outFd = -1;
  char resetText[512]{};
  size_t resetLength = 0;
  bool ignoredAtStart[sizeof(EndingSignals) / sizeof(int)]{};
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t shell = 0;  // the child shell's process id
  bool haveAltStack = false;
  alignas(16) char altStack[64 * 1024];
};

RescueRecord rescue;

void WriteAll(int fd, const char* text, size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, text, length);
    if (n > 0) {
      text += n;
      length -= static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

// How long a hung-up shell gets to end before it is killed, in steps of
// ShellWaitStepNs.
constexpr int ShellWaitSteps = 200;
constexpr long ShellWaitStepNs = 10'000'000;

// True once the child has ended and been reaped (or is no child of ours).
bool Reaped(pid_t child) {
  int status = 0;
  pid_t got;
  do {
    got = waitpid(child, &status, WNOHANG);
  } while (got < 0 && errno == EINTR);
  return got != 0;
}

// Ends the child shell as a hangup of its terminal would: SIGHUP (a
// stopped shell continued to take it), then SIGKILL if it is still there
// after a while. The shell is reaped, so no zombie stays behind.
void HangUpShell(pid_t shell) {
  kill(shell, SIGHUP);
  kill(shell, SIGCONT);
  const timespec step{0, ShellWaitStepNs};
  for (int i = 0; i < ShellWaitSteps; ++i) {
    if (Reaped(shell)) return;
    nanosleep(&step, nullptr);
  }
  kill(shell, SIGKILL);
  while (waitpid(shell, nullptr, 0) < 0 && errno == EINTR) {
  }
}

void RescueHandler(int sig) {
  const int savedErrno = errno;
  if (rescue.armed) {
    rescue.armed = 0;
    const pid_t shell = rescue.shell;
    if (shell > 0) {
      rescue.shell = 0;
      HangUpShell(shell);
      // The shell's process group may hold the terminal; take it back.
      // SIGTTOU is blocked while this handler runs, so asking for it (and
      // restoring the modes below) never stops the program.
      tcsetpgrp(rescue.termFd, getpgrp());
    }
    WriteAll(rescue.outFd, rescue.resetText, rescue.resetLength);
    tcsetattr(rescue.termFd, TCSANOW, &rescue.modes);
  }
  // Let the signal do what it would have done: the default action, taken
  // when this handler returns (a fault repeats its instruction).
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  raise(sig);
  errno = savedErrno;
}

void Install(int sig) {
  struct sigaction action {};
  action.sa_handler = RescueHandler;
  sigemptyset(&action.sa_mask);
  // In the background (while the shell has the terminal) setting the
  // terminal's modes raises SIGTTOU, which would stop the program.
  sigaddset(&action.sa_mask, SIGTTOU);
  action.sa_flags = SA_ONSTACK;
  sigaction(sig, &action, nullptr);
}

void SetDefault(int sig) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

// A stack of its own for the handler, so that a stack overflow in the
// search still reaches it.
void SetUpAltStack() {
  if (rescue.haveAltStack) return;
  stack_t stack{};
  stack.ss_sp = rescue.altStack;
  stack.ss_size = sizeof rescue.altStack;
  rescue.haveAltStack = sigaltstack(&stack, nullptr) == 0;
}

}  // namespace

bool SaveTerminalModes(int fd) {
  if (tcgetattr(fd, &rescue.modes) != 0) return false;
  rescue.termFd = fd;
  for (size_t i = 0; i < std::size(EndingSignals); ++i) {
    struct sigaction old {};
    sigaction(EndingSignals[i], nullptr, &old);
    rescue.ignoredAtStart[i] = old.sa_handler == SIG_IGN;
  }
  return true;
}

void RestoreTerminalModes() {
  if (rescue.termFd >= 0) tcsetattr(rescue.termFd, TCSANOW, &rescue.modes);
}

void ArmTerminalRescue(int outFd, std::string_view resetText) {
  rescue.armed = 0;
  rescue.outFd = outFd;
  rescue.resetLength = std::min(resetText.size(), sizeof(rescue.resetText));
  std::memcpy(rescue.resetText, resetText.data(), rescue.resetLength);
  SetUpAltStack();
  rescue.armed = 1;
  for (size_t i = 0; i < std::size(EndingSignals); ++i) {
    if (!rescue.ignoredAtStart[i]) Install(EndingSignals[i]);
  }
  for (int sig : CrashSignals) Install(sig);
}

void WatchChildShell(pid_t shell) { rescue.shell = shell; }

void DisarmTerminalRescue() {
  rescue.armed = 0;
  for (size_t i = 0; i < std::size(EndingSignals); ++i) {
    if (!rescue.ignoredAtStart[i]) SetDefault(EndingSignals[i]);
  }
  for (int sig : CrashSignals) SetDefault(sig);
}

}  // namespace lumora
