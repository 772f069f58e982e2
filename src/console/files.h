// Whole-file services for the game's few plain files. Every function
// returns 0 on success or the errno value of the failure, so that callers can
// show the error number.
//
// Every open is non-blocking: a FIFO or a socket under a file's name never
// holds the game up; it counts as a file that cannot be opened (ENXIO),
// unless a read asks for pipes (Pipes::Read).
// A device that the player names is read and written; the game's own files
// must be regular files (Links::Refuse).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora {

// How a name that is a symbolic link is treated.
enum class Links {
  // The file the link names is read or replaced: the player's own names.
  Follow,
  // The link is never read or written through (ELOOP): the program's own
  // files in its working folder, which a link could turn into someone
  // else's file. Nor is anything else but a regular file (a device counts
  // as a file that cannot be opened, ENXIO): a terminal would be read as
  // keystrokes, written as screen output.
  Refuse,
};

// Whether a FIFO (a named pipe, or a pipe reached as /dev/stdin) counts as a
// file to read.
enum class Pipes {
  // It does not (ENXIO): the game's own files and its library, which must
  // never hold the game up.
  Refuse,
  // It is read as a file of text: the open waits for a writer and the read
  // for the writer's end. For a file the player names on the command line
  // (`cat b | lumora --solve /dev/stdin`). Only with Links::Follow.
  Read,
};

// Reads the whole file into bytes (left empty on failure). A file longer
// than maxBytes is refused with EFBIG.
int ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes = 16 * 1024 * 1024,
                  Links links = Links::Follow, Pipes pipes = Pipes::Refuse);

// Reads at most count bytes from the file's first byte into bytes (left
// empty on failure); the rest of a longer file is not read.
int ReadFileHead(const std::string& path, size_t count, std::string& bytes,
                 Links links = Links::Follow);

// Replaces the file with bytes, all or nothing: the bytes go to a temporary
// file in the same folder, which is flushed to disk and then renamed over
// the target. On any failure the temporary file is removed and the old file
// is left as it was. A file that exists but may not be written (its mode) is
// refused as its open would be (EACCES). A target that exists and is not a
// regular file (a device such as /dev/null) is written in place, unless
// links are refused; a folder is refused with EISDIR, a FIFO or socket
// with ENXIO.
int WriteWholeFile(const std::string& path, std::string_view bytes, Links links = Links::Follow);

// 0 when a file of that name could be written now, else the error its
// open for output would give: the name itself (its length, its folder) and
// what it names (a regular file the user may write, or a device) are
// checked, and the folder must take the temporary file of a save. Links are
// followed. Nothing is left behind and an existing file is not touched.
int CheckWritable(const std::string& path);

// 0 when the file opens for reading (it "exists"), else the errno value; a
// folder is not a file (EISDIR), nor is a FIFO or a socket (ENXIO).
int OpenForReadingError(const std::string& path, Links links = Links::Follow);
inline bool FileOpensForReading(const std::string& path, Links links = Links::Follow) {
  return OpenForReadingError(path, links) == 0;
}

// True when something of that name is in its folder: a file of any kind,
// a folder, or a symbolic link (even one that names nothing).
bool NameIsTaken(const std::string& path);

// Deletes the file by name.
int DeleteFileByName(const std::string& path);

}  // namespace lumora
