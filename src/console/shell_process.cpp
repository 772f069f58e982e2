/*
 * Lists the shells to try and starts the first program that execs, as a child that gets its first
 * exec error back to the parent through a close-on-exec pipe. A successful exec closes the pipe's
 * write end, so the parent's read sees end of file and returns the child's id. When every exec
 * fails, the child writes one int and exits with 127, and the parent reaps it before returning -1.
 * WaitForChildEnd then blocks until the child exits or is killed, continuing it whenever it stops.
 */
#include "console/shell_process.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lumora {

std::vector<std::string> ShellCandidates() {
  std::vector<std::string> shells;
  const auto add = [&](const char* shell) {
    // Null, empty and already listed values are skipped, so /bin/sh appears once even when $SHELL
    // names it.
    if (shell != nullptr && *shell != '\0' &&
        std::find(shells.begin(), shells.end(), shell) == shells.end()) {
      shells.emplace_back(shell);
    }
  };
  add(std::getenv("SHELL"));
  // getpwuid gives null when the user has no password entry; that candidate is then left out.
  if (const passwd* user = getpwuid(getuid())) add(user->pw_shell);
  add("/bin/sh");
  return shells;
}

pid_t StartFirstProgram(const std::vector<std::string>& programs, std::string& reason) {
  reason.clear();
  if (programs.empty()) {
    reason = "no program to run";
    return -1;
  }
  // Everything the child needs is made before the fork. The child tells
  // why the first program failed through a pipe that a successful exec
  // closes unread.
  std::vector<std::string> names = programs;
  std::vector<char*> argv;
  // argv points into the strings of names, so names must not grow or be reallocated before the
  // fork.
  for (std::string& name : names) argv.push_back(name.data());
  int report[2];
  // O_CLOEXEC makes a successful execvp close the write end, which is how the parent learns of
  // success.
  if (pipe2(report, O_CLOEXEC) != 0) {
    reason = std::strerror(errno);
    return -1;
  }
  const pid_t child = fork();
  if (child < 0) {
    reason = std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return -1;
  }
  if (child == 0) {
    close(report[0]);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGINT, &dfl, nullptr);
    sigaction(SIGQUIT, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    int firstError = 0;
    for (char* program : argv) {
      char* args[] = {program, nullptr};
      execvp(program, args);
      // Only the first failure is kept, since the reason names programs.front().
      if (firstError == 0) firstError = errno;
    }
    ssize_t written;
    do {
      written = write(report[1], &firstError, sizeof firstError);
    } while (written < 0 && errno == EINTR);
    // _exit leaves the parent's exit handlers and duplicated stdio buffers alone in the child.
    _exit(127);
  }
  close(report[1]);
  int error = 0;
  ssize_t got;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  // A whole int means every program failed; a read of zero bytes means an exec succeeded.
  if (got == static_cast<ssize_t>(sizeof error)) {
    WaitForChildEnd(child);
    reason = programs.front() + ": " + std::strerror(error);
    return -1;
  }
  return child;
}

void WaitForChildEnd(pid_t child) {
  for (;;) {
    int status = 0;
    // WUNTRACED reports stops as well as endings, so a stopped child can be continued instead of
    // waited on for ever.
    const pid_t got = waitpid(child, &status, WUNTRACED);
    if (got < 0) {
      if (errno == EINTR) continue;
      return;  // no such child (any more)
    }
    if (WIFSTOPPED(status)) {
      kill(child, SIGCONT);
      continue;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) return;
  }
}

}  // namespace lumora
