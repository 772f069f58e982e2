// The progress file on disk: where it is, reading it at the start of a
// game, and writing it after each solve. Every failure is returned, never
// fatal: the game goes on with what it has.
//
// The file is only ever a regular file: a link, FIFO, device or folder
// under its name is neither read nor written through. A write merges with
// what is on disk just before it, under a lock on a file beside it
// ("progress.lock"), so that two games at once lose neither's progress,
// and goes through a temporary file and a rename, so that a failed write
// (a full disk) leaves the old file whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/progress.h"

namespace lumora {

// $XDG_DATA_HOME/lumora/progress, or $HOME/.local/share/lumora/progress
// when XDG_DATA_HOME is unset, empty or not an absolute path. None when
// there is no home either. The values are the environment's (null: unset).
std::optional<std::filesystem::path> ProgressFilePath(const char* xdgDataHome, const char* home);
// The same from this process's environment, with the password entry's home
// when HOME is unset.
std::optional<std::filesystem::path> ProgressFileFromEnvironment();

enum class ProgressFault {
  None,
  NoPlace,      // no home folder to keep it in
  NotAFile,     // a link, FIFO, device or folder under its name (error)
  Unreadable,   // it could not be read (error)
  Newer,        // written by a newer version: read in part, never written
  NoFolder,     // its folder could not be made (error)
  NoLock,       // the lock file could not be made or locked (error)
  Busy,         // another game held the lock too long
  WriteFailed,  // the new file could not be written (error); the old is whole
};

struct ProgressFileStatus {
  ProgressFault fault = ProgressFault::None;
  int error = 0;                  // the errno value, for the faults that have one
  std::vector<int> damagedLines;  // lines skipped as damaged (1 for the first)
  bool operator==(const ProgressFileStatus&) const = default;
};

// The progress and how its reading went; a file that is missing is no
// fault (nothing solved yet).
struct LoadedProgress {
  KeptProgress progress;
  ProgressFileStatus status;
};
LoadedProgress LoadProgress(const std::filesystem::path& file);

// Merges progress with the file's and writes the result. Returns the merged
// progress (what the game should go on with, since another game may have
// added to it) and how the write went; on a fault the file is untouched.
struct SavedProgress {
  KeptProgress progress;
  ProgressFileStatus status;
};
SavedProgress SaveProgress(const std::filesystem::path& file, const KeptProgress& progress);

// For the player, a line each: what went wrong with the file, and which
// damaged lines were skipped; none when all went well.
std::vector<std::string> ProgressStatusText(const std::filesystem::path& file,
                                            const ProgressFileStatus& status);

}  // namespace lumora
