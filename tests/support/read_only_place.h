// Runs a piece of a test with the working folder read-only. For an ordinary
// user that is the folder's permissions; root writes whatever the
// permissions say, so for root the folder is bound read-only over itself in
// a private mount namespace of a child process (the rest of the system never
// sees it). Where neither is possible the caller is told to skip.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace lumora::testing {

struct ReadOnlyOutcome {
  bool ran = false;    // false: the folder could not be made read-only
  std::string result;  // what the body returned ("" for success), or why it did not run
};

inline ReadOnlyOutcome InReadOnlyWorkingFolder(const std::function<std::string()>& body) {
  const std::string dir = std::filesystem::current_path().string();
  ReadOnlyOutcome outcome;
  if (geteuid() != 0) {
    if (chmod(dir.c_str(), 0555) != 0) return {false, std::strerror(errno)};
    try {
      outcome.result = body();
    } catch (const std::exception& e) {
      outcome.result = std::string("exception: ") + e.what();
    } catch (...) {
      outcome.result = "an exception";
    }
    chmod(dir.c_str(), 0755);
    outcome.ran = true;
    return outcome;
  }

  int report[2];
  if (pipe(report) != 0) return {false, "no pipe"};
  const pid_t child = fork();
  if (child < 0) return {false, "no fork"};
  if (child == 0) {
    close(report[0]);
    std::string text;
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      text = std::string("S") + "cannot bind the folder read-only: " + std::strerror(errno);
    } else {
      // Through the new read-only mount, not the old folder handle.
      if (chdir("/") != 0 || chdir(dir.c_str()) != 0) {
        text = "Scannot enter the read-only folder";
      } else {
        try {
          text = "R" + body();
        } catch (const std::exception& e) {
          text = std::string("Rexception: ") + e.what();
        } catch (...) {
          text = "Ran exception";
        }
      }
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
      const ssize_t n = write(report[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(report[1]);
  std::string text;
  char buffer[512];
  ssize_t n;
  while ((n = read(report[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return {true, "the child ended by signal " + std::to_string(WTERMSIG(status))};
  if (text.empty()) return {true, "the child said nothing"};
  outcome.ran = text[0] == 'R';
  outcome.result = text.substr(1);
  return outcome;
}

}  // namespace lumora::testing
