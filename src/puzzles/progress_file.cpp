#include "puzzles/progress_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "console/escaped_text.h"
#include "console/files.h"
#include "console/user_folders.h"

namespace lumora {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view DataHomeBelowHome = ".local/share";
constexpr std::string_view ProgressFolderName = "lumora";
constexpr std::string_view ProgressFileName = "progress";
constexpr std::string_view LockFileSuffix = ".lock";
// A folder the program makes for its data is for the user alone.
constexpr mode_t PrivateFolderMode = 0700;
constexpr mode_t LockFileMode = 0600;
// Far more than years of play: each record is a few dozen bytes.
constexpr size_t MostProgressBytes = 16 * 1024 * 1024;
// How long a write waits for another game to finish its own.
constexpr auto MostLockWait = std::chrono::seconds(2);
constexpr auto LockRetryPause = std::chrono::milliseconds(10);
// A message names at most this many damaged lines.
constexpr size_t DamagedLinesNamed = 5;

ProgressFileStatus Fault(ProgressFault fault, int error = 0) { return {fault, error, {}}; }

// The fault of a read or write of the file that failed with error.
ProgressFault FaultOfError(int error, ProgressFault otherwise) {
  return error == ELOOP || error == ENXIO || error == EISDIR ? ProgressFault::NotAFile : otherwise;
}

// Makes the folder and every missing folder above it; the ones made are
// for the user alone.
int MakeFolders(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), PrivateFolderMode) == 0) {
      chmod(made.c_str(), PrivateFolderMode);  // whatever the umask
    } else if (errno != EEXIST) {
      return errno;
    }
  }
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// An exclusive lock on the lock file beside the progress file, held until
// it goes out of scope. The lock file is made when missing and left in
// place: removing it would let two games lock two different files.
class ProgressLock {
 public:
  ProgressLock() = default;
  ~ProgressLock() {
    if (fd_ >= 0) close(fd_);  // releases the lock
  }
  ProgressLock(const ProgressLock&) = delete;
  ProgressLock& operator=(const ProgressLock&) = delete;

  ProgressFileStatus Take(const fs::path& lockFile) {
    if (const int error = Open(lockFile)) return Fault(ProgressFault::NoLock, error);
    const auto deadline = std::chrono::steady_clock::now() + MostLockWait;
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) return Fault(ProgressFault::NoLock, errno);
      if (std::chrono::steady_clock::now() >= deadline) return Fault(ProgressFault::Busy);
      std::this_thread::sleep_for(LockRetryPause);
    }
    return {};
  }

 private:
  // Only a regular file is opened, never through a link, and never so that
  // the open could wait (a FIFO) or act (a device).
  int Open(const fs::path& lockFile) {
    struct stat info {};
    if (lstat(lockFile.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      return S_ISLNK(info.st_mode) ? ELOOP : ENXIO;
    }
    do {
      fd_ = open(lockFile.c_str(),
                 O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, LockFileMode);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return errno;
    if (fstat(fd_, &info) != 0) return errno;
    return S_ISREG(info.st_mode) ? 0 : ENXIO;
  }

  int fd_ = -1;
};

std::string DamagedLinesText(const std::vector<int>& lines) {
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (size_t i = 0; i < lines.size() && i < DamagedLinesNamed; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(lines[i]);
  }
  if (lines.size() > DamagedLinesNamed) {
    text += " and " + std::to_string(lines.size() - DamagedLinesNamed) + " more";
  }
  return text;
}

}  // namespace

std::optional<fs::path> ProgressFilePath(const char* xdgDataHome, const char* home) {
  const std::optional<fs::path> dataHome = UserFolder(xdgDataHome, home, DataHomeBelowHome);
  if (!dataHome) return std::nullopt;
  return *dataHome / ProgressFolderName / ProgressFileName;
}

std::optional<fs::path> ProgressFileFromEnvironment() {
  const std::string home = HomeFromEnvironment();
  return ProgressFilePath(std::getenv("XDG_DATA_HOME"), home.empty() ? nullptr : home.c_str());
}

LoadedProgress LoadProgress(const fs::path& file) {
  std::string bytes;
  const int error = ReadWholeFile(file.string(), bytes, MostProgressBytes, Links::Refuse);
  if (error == ENOENT) return {};
  if (error != 0) return {{}, Fault(FaultOfError(error, ProgressFault::Unreadable), error)};
  ParsedProgress parsed = ParseProgress(bytes);
  LoadedProgress loaded{std::move(parsed.progress), {}};
  loaded.status.damagedLines = std::move(parsed.damagedLines);
  if (parsed.version > ProgressFileVersion) loaded.status.fault = ProgressFault::Newer;
  return loaded;
}

SavedProgress SaveProgress(const fs::path& file, const KeptProgress& progress) {
  SavedProgress saved{progress, {}};
  if (const int error = MakeFolders(file.parent_path())) {
    saved.status = Fault(ProgressFault::NoFolder, error);
    return saved;
  }
  ProgressLock lock;
  saved.status = lock.Take(fs::path(file) += LockFileSuffix);
  if (saved.status.fault != ProgressFault::None) return saved;

  LoadedProgress onDisk = LoadProgress(file);
  saved.status = onDisk.status;
  const ProgressFault readFault = onDisk.status.fault;
  if (readFault == ProgressFault::NotAFile || readFault == ProgressFault::Unreadable) return saved;
  saved.progress = MergeProgress(onDisk.progress, progress);
  if (readFault == ProgressFault::Newer) return saved;

  const std::string text = FormatProgress(saved.progress);
  if (const int error = WriteWholeFile(file.string(), text, Links::Refuse)) {
    saved.status.fault = FaultOfError(error, ProgressFault::WriteFailed);
    saved.status.error = error;
  }
  return saved;
}

std::vector<std::string> ProgressStatusText(const fs::path& file,
                                            const ProgressFileStatus& status) {
  const std::string name = EscapedText(file.string());
  const std::string why = status.error != 0 ? std::strerror(status.error) : "";
  std::vector<std::string> lines;
  switch (status.fault) {
    case ProgressFault::None:
      break;
    case ProgressFault::NoPlace:
      lines.push_back("progress is not kept: neither XDG_DATA_HOME nor HOME names a folder");
      break;
    case ProgressFault::NotAFile:
      lines.push_back(name + " is not a plain file (" + why +
                      "): progress is neither read from it nor written to it");
      break;
    case ProgressFault::Unreadable:
      lines.push_back("cannot read " + name + ": " + why + "; progress is not written over it");
      break;
    case ProgressFault::Newer:
      lines.push_back(name +
                      " was written by a newer version of lumora: read as far as this "
                      "version understands it, and left as it is");
      break;
    case ProgressFault::NoFolder:
      lines.push_back("cannot make the folder of " + name + ": " + why);
      break;
    case ProgressFault::NoLock:
      lines.push_back("cannot lock " + name + std::string(LockFileSuffix) + ": " + why);
      break;
    case ProgressFault::Busy:
      lines.push_back(name + " is being written by another game: progress not written this time");
      break;
    case ProgressFault::WriteFailed:
      lines.push_back("cannot write " + name + ": " + why + "; the file is as it was");
      break;
  }
  if (!status.damagedLines.empty()) {
    lines.push_back(name + ": " + DamagedLinesText(status.damagedLines) + " damaged and skipped");
  }
  return lines;
}

}  // namespace lumora
