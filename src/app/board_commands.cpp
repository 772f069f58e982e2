#include "app/board_commands.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <variant>

#include "app/command_line.h"
#include "app/puzzle_commands.h"
#include "puzzles/puzzle_code.h"
#include "console/escaped_text.h"
#include "console/files.h"
#include "model/board_symmetry.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Exit status when the library is missing or holds a broken file, or when
// standard output cannot be written.
constexpr int FailureStatus = 1;

// Raised by Ctrl+C while a count runs. A signal handler reaches nothing but
// static storage, so this flag is the command's one piece of static state.
std::atomic<bool> StopRequested{false};

void RequestStop(int) { StopRequested.store(true); }

std::string ListingSection(const BoardLibrary& library, bool puzzles, const char* title) {
  std::string text = LibraryTableHeading(title, true) + "\n";
  for (const LibraryBoard& entry : library.boards) {
    if (IsPuzzle(entry.board) == puzzles) text += LibraryTableLine(entry, true) + "\n";
  }
  return text;
}

// A failed write shows in the stream's error flag, which Finish reads.
void Write(std::FILE* stream, const std::string& text) { std::fputs(text.c_str(), stream); }

// Flushes standard output; a failed write is reported and fails the command.
int Finish(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "lumora: cannot write to standard output: %s\n", std::strerror(errno));
    return FailureStatus;
  }
  return status;
}

int ListBoards(const fs::path& programFile) {
  const BoardLibraryPlace place = LocateBoardLibrary(programFile);
  if (!place.folder) {
    std::fprintf(stderr, "lumora: %s\n", NoBoardLibraryText(place).c_str());
    return FailureStatus;
  }
  const BoardLibrary library = ReadBoardLibrary(*place.folder);
  for (const std::string& fault : library.faults) std::fprintf(stderr, "%s\n", fault.c_str());
  Write(stdout, BoardListing(library));
  return Finish(library.faults.empty() ? 0 : FailureStatus);
}

class ProgressLine {
 public:
  ProgressLine() : shown_(isatty(STDERR_FILENO) == 1) {}
  void Show(const BoardSolveCount& sofar, double seconds) {
    if (!shown_) return;
    std::fprintf(stderr, "\r%llu solutions, %llu placements, %.1f s ",
                 static_cast<unsigned long long>(sofar.solutions),
                 static_cast<unsigned long long>(sofar.placements), seconds);
    std::fflush(stderr);
    used_ = true;
  }
  // Takes the line off the terminal again.
  void Clear() {
    if (used_) std::fputs("\r\x1b[K", stderr);
  }

 private:
  bool shown_;
  bool used_ = false;
};

int SolveNamedBoard(const BoardRequest& request, const fs::path& programFile) {
  auto found = FindBoard(request.board, programFile);
  if (const auto* fault = std::get_if<std::string>(&found)) {
    std::fprintf(stderr, "%s\n", fault->c_str());
    return UsageErrorStatus;
  }
  const BoardPicture& board = std::get<BoardPicture>(found);
  const bool untitled = board.name.empty() || board.name == request.board;
  const std::string title = untitled ? "" : " (" + board.name + ")";
  Write(stdout, EscapedText(request.board) + title + ": " + std::to_string(board.height) +
                    " rows by " + std::to_string(board.width) + " columns, " +
                    PieceCountText(PiecesToLay(board)) + " to lay\n");

  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  ProgressLine progress;
  std::uint64_t printed = 0;
  BoardSolveHooks hooks;
  hooks.stop = &StopRequested;
  hooks.onProgress = [&](const BoardSolveCount& sofar) { progress.Show(sofar, elapsed()); };
  if (request.print) {
    hooks.onSolution = [&](const std::vector<std::string>& rows) {
      Write(stdout, "\nSolution " + std::to_string(++printed) + "\n" + SolutionPicture(rows));
    };
  }
  struct sigaction action {};
  action.sa_handler = RequestStop;
  // A write to a full pipe goes on after Ctrl+C; the search stops at its next look at the flag.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  struct sigaction previous {};
  sigaction(SIGINT, &action, &previous);
  const BoardSolveCount count = SolveBoard(board, hooks);
  sigaction(SIGINT, &previous, nullptr);
  progress.Clear();

  if (request.print) Write(stdout, "\n");
  Write(stdout, SolveSummary(count, static_cast<int>(BoardSymmetries(board).size()), elapsed()));
  if (!count.stopped) return Finish(0);
  std::fputs("lumora: stopped by Ctrl+C; the counts are those found so far\n", stderr);
  return Finish(InterruptedStatus);
}

}  // namespace

std::variant<BoardPicture, std::string> FindBoard(const std::string& board,
                                                  const fs::path& programFile) {
  std::error_code error;
  if (NameIsTaken(board) && !fs::is_directory(board, error)) return ReadBoardFile(board, board);
  const std::optional<fs::path> folder = FindBoardLibrary(programFile);
  if (folder && IsLibraryBoardName(board)) {
    const fs::path file = *folder / (board + std::string(BoardFileExtension));
    if (FileOpensForReading(file.string())) return ReadBoardFile(file, file.string());
  }
  if (LooksLikePuzzleCode(board)) return PuzzleOfCode(board, programFile);
  return "lumora: no board file or library board named '" + EscapedText(board) +
         "' (lumora --boards lists the library)";
}

std::variant<BoardPicture, std::string> BoardToPlay(const std::string& board,
                                                    const fs::path& programFile) {
  auto found = FindBoard(board, programFile);
  if (auto* picture = std::get_if<BoardPicture>(&found); picture && picture->name.empty()) {
    picture->name = EscapedText(board).substr(0, MaxBoardNameLength);
  }
  return found;
}

std::string BoardListing(const BoardLibrary& library) {
  return ListingSection(library, false, "Board") + "\n" + ListingSection(library, true, "Puzzle");
}

std::string SolutionPicture(const std::vector<std::string>& rows) {
  std::string text;
  for (std::string row : rows) {
    std::replace(row.begin(), row.end(), CellOutside, ' ');
    row.erase(row.find_last_not_of(' ') + 1);
    text += row + "\n";
  }
  return text;
}

std::string SolveSummary(const BoardSolveCount& count, int symmetries, double seconds) {
  char text[256];
  std::snprintf(
      text, sizeof text,
      "Solutions: %llu distinct, %llu in all\nSymmetries: %d\nPlacements: %llu\nTime: %.3f s\n",
      static_cast<unsigned long long>(count.distinct),
      static_cast<unsigned long long>(count.solutions), symmetries,
      static_cast<unsigned long long>(count.placements), seconds);
  return text;
}

int RunBoardCommand(const BoardRequest& request, const fs::path& programFile) {
  return request.list ? ListBoards(programFile) : SolveNamedBoard(request, programFile);
}

}  // namespace lumora
