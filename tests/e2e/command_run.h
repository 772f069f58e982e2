// The real program run as a command: standard input from /dev/null or a
// pipe, its standard output and error read through pipes.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/pty_terminal.h"
#include "support/test_paths.h"

namespace lumora::testing {

// The game started with args in workDir, standard input from /dev/null
// (or from a pipe that carries `input`) and its standard output and error on
// pipes that the test reads.
class BoardCommand {
 public:
  explicit BoardCommand(const std::vector<std::string>& args,
                        const std::filesystem::path& workDir = std::filesystem::current_path(),
                        std::optional<std::string> input = std::nullopt) {
    std::vector<std::string> words = {LumoraBinary};
    words.insert(words.end(), args.begin(), args.end());
    const std::vector<char*> argv = ExecList(words);
    int outPipe[2];
    int errPipe[2];
    int inPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0 || pipe(inPipe) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      const int in = input ? inPipe[0] : open("/dev/null", O_RDONLY);
      if (in < 0 || chdir(workDir.c_str()) != 0) _exit(126);
      dup2(in, 0);
      dup2(outPipe[1], 1);
      dup2(errPipe[1], 2);
      close(inPipe[1]);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    close(inPipe[0]);
    // The input is far smaller than a pipe's buffer: written at once.
    if (input && write(inPipe[1], input->data(), input->size()) < 0) ADD_FAILURE() << "no input";
    close(inPipe[1]);
    out_ = outPipe[0];
    err_ = errPipe[0];
  }
  ~BoardCommand() {
    if (out_ >= 0) close(out_);
    if (err_ >= 0) close(err_);
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // True once standard output has something to read, within the deadline.
  bool WaitForOutput() {
    pollfd ready{out_, POLLIN, 0};
    return poll(&ready, 1,
                static_cast<int>(
                    std::chrono::milliseconds(PtyTerminal::DefaultDeadline).count())) == 1;
  }
  void Signal(int sig) { kill(pid_, sig); }

  // Reads both pipes to their ends and waits for the program's exit status.
  void Finish() {
    std::vector<pollfd> open = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    std::string* texts[] = {&out, &err};
    while (open[0].fd >= 0 || open[1].fd >= 0) {
      if (poll(open.data(), open.size(), -1) < 0 && errno != EINTR) break;
      for (size_t i = 0; i < open.size(); ++i) {
        if (open[i].fd < 0 || open[i].revents == 0) continue;
        char buffer[4096];
        const ssize_t n = read(open[i].fd, buffer, sizeof buffer);
        if (n > 0) texts[i]->append(buffer, static_cast<size_t>(n));
        if (n == 0) open[i].fd = -1;
      }
    }
    waitpid(pid_, &status_, 0);
  }
  int ExitCode() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

  std::string out;
  std::string err;

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  int status_ = -1;
};

}  // namespace lumora::testing
