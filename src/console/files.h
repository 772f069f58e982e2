// Whole-file services for the game's few plain files. Every function
// returns 0 on success or the errno value of the failure, so that callers can
// show the error number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora {

// Reads the whole file into bytes (left empty on failure). A file longer
// than maxBytes is refused with EFBIG.
int ReadWholeFile(const std::string& path, std::string& bytes,
                  size_t maxBytes = 16 * 1024 * 1024);

// Replaces the file with bytes, all or nothing: the bytes go to a temporary
// file in the same folder, which is flushed to disk and then renamed over
// the target. On any failure the temporary file is removed and the old file
// is left as it was. A target that exists and is not a regular file (a
// device such as /dev/null) is written in place; a folder is refused with
// EISDIR.
int WriteWholeFile(const std::string& path, std::string_view bytes);

// 0 when the file opens for reading (it "exists"), else the errno value; a
// folder is not a file (EISDIR).
int OpenForReadingError(const std::string& path);
inline bool FileOpensForReading(const std::string& path) {
  return OpenForReadingError(path) == 0;
}

// Deletes the file by name.
int DeleteFileByName(const std::string& path);

}  // namespace lumora
