#include "console/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace lumora {

namespace {

// Closes a file descriptor when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the error of close itself.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = open(path, flags | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int LinkFlag(Links links) { return links == Links::Refuse ? O_NOFOLLOW : 0; }

// The error for a file that may not be opened as one: a folder, or a FIFO
// or socket (whose open or use could wait for ever), and for the program's
// own files anything but a regular file; 0 for the rest.
int NotAFileError(mode_t mode, Links links, Pipes pipes = Pipes::Refuse) {
  if (S_ISDIR(mode)) return EISDIR;
  if (S_ISFIFO(mode) && pipes == Pipes::Read && links == Links::Follow) return 0;
  if (S_ISFIFO(mode) || S_ISSOCK(mode)) return ENXIO;
  if (links == Links::Refuse && !S_ISREG(mode)) return ENXIO;
  return 0;
}

// What the name names, looked at before it is opened (a device may act on
// being opened): the error NotAFileError gives, ELOOP for a link that is
// not followed, 0 for a name that names nothing (the open then says why).
int NotAFileBeforeOpen(const std::string& path, Links links, Pipes pipes) {
  struct stat info {};
  const int found = links == Links::Refuse ? lstat(path.c_str(), &info) : stat(path.c_str(), &info);
  if (found != 0) return 0;
  if (S_ISLNK(info.st_mode)) return ELOOP;
  return NotAFileError(info.st_mode, links, pipes);
}

bool IsFifo(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// A descriptor opened without blocking goes back to blocking transfers, as
// a device expects.
void MakeBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// Opens a file for reading without ever waiting in the open; -1 with errno
// set when it cannot be opened or is not a file.
int OpenReadable(const std::string& path, Links links, Pipes pipes = Pipes::Refuse) {
  if (const int error = NotAFileBeforeOpen(path, links, pipes)) {
    errno = error;
    return -1;
  }
  // A pipe read as a file is opened waiting for its writer: without one
  // yet, a read would find it ended at once.
  const int wait = pipes == Pipes::Read && IsFifo(path) ? 0 : O_NONBLOCK;
  const int fd = OpenRetrying(path.c_str(), O_RDONLY | wait | LinkFlag(links));
  if (fd < 0) return -1;
  // Looked at again: the name may have changed hands since.
  struct stat info {};
  int error = fstat(fd, &info) == 0 ? NotAFileError(info.st_mode, links, pipes) : errno;
  if (error != 0) {
    close(fd);
    errno = error;
    return -1;
  }
  MakeBlocking(fd);
  return fd;
}

// Reads up to limit bytes; with refuseLonger a file that holds more fails
// with EFBIG.
int ReadUpTo(const std::string& path, Links links, size_t limit, bool refuseLonger,
             std::string& bytes, Pipes pipes = Pipes::Refuse) {
  bytes.clear();
  FileHandle file(OpenReadable(path, links, pipes));
  if (file.get() < 0) return errno;
  std::string text;
  char buffer[8192];
  for (;;) {
    size_t want = sizeof buffer;
    if (!refuseLonger) {
      if (text.size() >= limit) break;
      want = std::min(want, limit - text.size());
    }
    const ssize_t n = read(file.get(), buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    if (refuseLonger && text.size() + static_cast<size_t>(n) > limit) return EFBIG;
    text.append(buffer, static_cast<size_t>(n));
  }
  bytes = std::move(text);
  return 0;
}

// Writes into an existing file that is not a regular file (a device).
int WriteInPlace(const std::string& path, std::string_view bytes) {
  FileHandle file(OpenRetrying(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK));
  if (file.get() < 0) return errno;
  MakeBlocking(file.get());
  if (const int error = WriteAll(file.get(), bytes)) return error;
  return file.Close();
}

// 0 when the user may write the existing file, else why not (EACCES, or
// EROFS on a read-only file system): a save must not replace a file its
// open for writing would refuse.
int MayWrite(const std::string& path) {
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// The permissions a newly created file gets.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes, Links links,
                  Pipes pipes) {
  return ReadUpTo(path, links, maxBytes, true, bytes, pipes);
}

int ReadFileHead(const std::string& path, size_t count, std::string& bytes, Links links) {
  return ReadUpTo(path, links, count, false, bytes);
}

namespace {

// Where a write of the named file goes: the file a symbolic link names, and
// the folder that holds it (ending in '/').
struct WriteTarget {
  std::string path;
  std::string folder;
};

WriteTarget ResolveWriteTarget(const std::string& name) {
  WriteTarget target{name, {}};
  struct stat link {};
  if (lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* resolved = realpath(name.c_str(), nullptr)) {
      target.path = resolved;
      std::free(resolved);
    }
  }
  const size_t slash = target.path.rfind('/');
  target.folder = slash == std::string::npos ? "./" : target.path.substr(0, slash + 1);
  return target;
}

// A new temporary file in the folder, or -1 with errno set.
int CreateTempIn(const std::string& folder, std::string& temp) {
  temp = folder + ".lumora-XXXXXX";
  int fd;
  do {
    fd = mkostemp(temp.data(), O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

int CheckWritable(const std::string& name) {
  if (name.empty()) return ENOENT;
  const WriteTarget target = ResolveWriteTarget(name);
  struct stat info {};
  if (stat(target.path.c_str(), &info) == 0) {
    if (const int error = NotAFileError(info.st_mode, Links::Follow)) return error;
    if (!S_ISREG(info.st_mode)) {
      FileHandle file(OpenRetrying(target.path.c_str(), O_WRONLY | O_NONBLOCK));
      return file.get() < 0 ? errno : 0;
    }
    if (const int error = MayWrite(target.path)) return error;
  } else {
    if (errno != ENOENT) return errno;  // a name too long, a file used as a folder...
    struct stat link {};
    if (lstat(target.path.c_str(), &link) != 0) {
      // A new name: the folder must take a file of exactly that name.
      const int fd =
          OpenRetrying(target.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK, 0600);
      if (fd < 0) return errno;
      close(fd);
      unlink(target.path.c_str());
    }
  }
  std::string temp;
  const int fd = CreateTempIn(target.folder, temp);
  if (fd < 0) return errno;
  close(fd);
  unlink(temp.c_str());
  return 0;
}

int WriteWholeFile(const std::string& name, std::string_view bytes, Links links) {
  if (name.empty()) return ENOENT;
  if (links == Links::Refuse) {
    struct stat link {};
    if (lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return ELOOP;
  }
  const WriteTarget resolved = ResolveWriteTarget(name);
  const std::string& path = resolved.path;
  const std::string& folder = resolved.folder;
  struct stat target {};
  mode_t mode = NewFileMode();
  if (stat(path.c_str(), &target) == 0) {
    if (const int error = NotAFileError(target.st_mode, links)) return error;
    if (!S_ISREG(target.st_mode)) return WriteInPlace(path, bytes);
    if (const int error = MayWrite(path)) return error;
    mode = target.st_mode & 07777;
  }

  std::string temp;
  const int fd = CreateTempIn(folder, temp);
  if (fd < 0) return errno;

  FileHandle file(fd);
  int error = WriteAll(fd, bytes);
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (const int closeError = file.Close(); error == 0) error = closeError;
  // The rename replaces the name itself: a link put there meanwhile is
  // replaced, never the file it names.
  if (error == 0 && rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temp.c_str());
    return error;
  }
  // Make the rename itself durable; a failure here loses nothing.
  if (const int dir = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return 0;
}

int OpenForReadingError(const std::string& path, Links links) {
  FileHandle file(OpenReadable(path, links));
  return file.get() < 0 ? errno : 0;
}

bool NameIsTaken(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

int DeleteFileByName(const std::string& path) { return unlink(path.c_str()) == 0 ? 0 : errno; }

}  // namespace lumora
