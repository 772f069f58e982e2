// Runs a piece of a test where files cannot be written: a read-only working
// folder, or a working folder on a tiny file system that fills up. For an
// ordinary user a read-only folder is the folder's permissions; root writes
// whatever the permissions say, so for root the folder is bound read-only
// over itself (or a tiny file system is mounted on it) in a private mount
// namespace of a child process, which the rest of the system never sees.
// Where that is not possible the caller is told to skip. Beside them: a
// call run with a deadline (for opens that must never wait) and a call run
// as an ordinary user (for whom a file's mode counts).
#pragma once

#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lumora::testing {

struct PlaceOutcome {
  bool ran = false;    // false: the place could not be made
  std::string result;  // what the body returned ("" for success), or why it did not run
};

// Runs body in a child process with its own mount namespace, after mount
// (given the working folder) has changed what is mounted there. The child's
// answer comes back through a pipe.
inline PlaceOutcome InPrivateMounts(const std::function<bool(const std::string&)>& mount,
                                    const std::function<std::string()>& body) {
  const std::string dir = std::filesystem::current_path().string();
  int report[2];
  if (pipe(report) != 0) return {false, "no pipe"};
  const pid_t child = fork();
  if (child < 0) return {false, "no fork"};
  if (child == 0) {
    close(report[0]);
    std::string text;
    if (unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 || !mount(dir)) {
      text = std::string("S") + "cannot change the mounts: " + std::strerror(errno);
    } else if (chdir("/") != 0 || chdir(dir.c_str()) != 0) {
      // Through the new mount, not the old folder handle.
      text = "Scannot enter the folder";
    } else {
      try {
        text = "R" + body();
      } catch (const std::exception& e) {
        text = std::string("Rexception: ") + e.what();
      } catch (...) {
        text = "Ran exception";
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
  while ((n = read(report[0], buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<size_t>(n));
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status))
    return {true, "the child ended by signal " + std::to_string(WTERMSIG(status))};
  if (text.empty()) return {true, "the child said nothing"};
  return {text[0] == 'R', text.substr(1)};
}

inline PlaceOutcome InReadOnlyWorkingFolder(const std::function<std::string()>& body) {
  if (geteuid() != 0) {
    const std::string dir = std::filesystem::current_path().string();
    if (chmod(dir.c_str(), 0555) != 0) return {false, std::strerror(errno)};
    PlaceOutcome outcome{true, ""};
    try {
      outcome.result = body();
    } catch (const std::exception& e) {
      outcome.result = std::string("exception: ") + e.what();
    } catch (...) {
      outcome.result = "an exception";
    }
    chmod(dir.c_str(), 0755);
    return outcome;
  }
  return InPrivateMounts(
      [](const std::string& dir) {
        return ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
                   0;
      },
      body);
}

// Runs body with the working folder on a fresh, tiny file system (a
// tmpfs of one page) that holds the given files; a bigger file does not fit.
// Needs root; the caller is told to skip otherwise.
inline PlaceOutcome OnATinyFileSystem(const std::vector<std::pair<std::string, std::string>>& files,
                                      const std::function<std::string()>& body) {
  if (geteuid() != 0) return {false, "a file system of our own needs root"};
  return InPrivateMounts(
      [&](const std::string& dir) {
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=4k,mode=0755") != 0) return false;
        for (const auto& [name, bytes] : files) {
          const std::string path = dir + "/" + name;
          std::FILE* file = std::fopen(path.c_str(), "wb");
          if (file == nullptr) return false;
          std::fwrite(bytes.data(), 1, bytes.size(), file);
          if (std::fclose(file) != 0) return false;
        }
        return true;
      },
      body);
}

// Runs body in a child process and returns its answer, or "hung" when the
// child has not answered by the deadline (it is then killed): for calls
// that must never wait, such as an open of a FIFO. The deadline only stops
// a test that would otherwise hang; a call that works answers at once.
inline std::string AnswerWithin(int deadlineMs, const std::function<std::string()>& body) {
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(report[0]);
    std::string text;
    try {
      text = body();
    } catch (...) {
      text = "an exception";
    }
    if (write(report[1], text.data(), text.size()) < 0) _exit(1);
    _exit(0);
  }
  close(report[1]);
  std::string text;
  bool ended = false;
  for (;;) {
    pollfd in{report[0], POLLIN, 0};
    if (poll(&in, 1, deadlineMs) <= 0) break;
    char buffer[512];
    const ssize_t n = read(report[0], buffer, sizeof buffer);
    if (n <= 0) {
      ended = true;
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  close(report[0]);
  if (!ended) kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return ended ? text : "hung";
}

// The user and group an ordinary user's checks run as (nobody).
inline constexpr uid_t OrdinaryUser = 65534;

// Runs body as an ordinary user, for whom a file's mode counts (for root
// every file is writable). Run as root, body runs in a child process that
// first gives the working folder to that user and then becomes it; run as
// anyone else, body runs here.
inline PlaceOutcome AsAnOrdinaryUser(const std::function<std::string()>& body) {
  if (geteuid() != 0) return {true, body()};
  const std::string dir = std::filesystem::current_path().string();
  const std::string answer = AnswerWithin(60000, [&]() -> std::string {
    if (chown(dir.c_str(), OrdinaryUser, OrdinaryUser) != 0 || setgroups(0, nullptr) != 0 ||
        setgid(OrdinaryUser) != 0 || setuid(OrdinaryUser) != 0) {
      return std::string("S") + "cannot become an ordinary user: " + std::strerror(errno);
    }
    return "R" + body();
  });
  if (answer.empty() || (answer[0] != 'R' && answer[0] != 'S')) return {true, answer};
  return {answer[0] == 'R', answer.substr(1)};
}

}  // namespace lumora::testing
