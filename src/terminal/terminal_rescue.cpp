#include "terminal/terminal_rescue.h"

#include <signal.h>
#include <termios.h>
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

void RescueHandler(int sig) {
  const int savedErrno = errno;
  if (rescue.armed) {
    rescue.armed = 0;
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

void DisarmTerminalRescue() {
  rescue.armed = 0;
  for (size_t i = 0; i < std::size(EndingSignals); ++i) {
    if (!rescue.ignoredAtStart[i]) SetDefault(EndingSignals[i]);
  }
  for (int sig : CrashSignals) SetDefault(sig);
}

}  // namespace lumora
