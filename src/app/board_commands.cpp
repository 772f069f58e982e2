#include "app/board_commands.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>
#include <variant>

#include "app/command_line.h"
#include "app/puzzle_commands.h"
#include "console/escaped_text.h"
#include "console/files.h"
#include "model/board_symmetry.h"
#include "puzzles/puzzle_code.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Raised while a count runs by a signal that asks the program to stop
// (Ctrl+C, SIGTERM, SIGHUP), whose number goes to StopSignal, or by output
// that can no longer be written. A signal handler reaches nothing but static
// storage, so these two are the command's only static state.
std::atomic<bool> StopRequested{false};
volatile std::sig_atomic_t StopSignal = 0;

void RequestStop(int signal) {
  StopSignal = signal;
  StopRequested.store(true);
}

// The signals that end a count early, its counts so far printed.
constexpr int StoppingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The exit status of a count a signal stopped, as a shell shows a program
// ended by that signal (Ctrl+C: 130).
constexpr int SignalStatusBase = 128;
static_assert(SignalStatusBase + SIGINT == InterruptedStatus);

// Catches the stopping signals while it lives; puts the handlers before it
// back at its end.
class StopOnSignals {
 public:
  StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    // A write to a full pipe goes on after the signal; the search stops at
    // its next look at the flag.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(StoppingSignals); ++i)
      sigaction(StoppingSignals[i], &action, &previous_[i]);
  }
  ~StopOnSignals() {
    for (size_t i = 0; i < std::size(StoppingSignals); ++i)
      sigaction(StoppingSignals[i], &previous_[i], nullptr);
  }
  StopOnSignals(const StopOnSignals&) = delete;
  StopOnSignals& operator=(const StopOnSignals&) = delete;

 private:
  struct sigaction previous_[std::size(StoppingSignals)]{};
};

// "Ctrl+C", "SIGTERM": the signal that stopped a count, as the message
// names it.
std::string StopSignalName(int signal) {
  if (signal == SIGINT) return "Ctrl+C";
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation != nullptr ? "SIG" + std::string(abbreviation) : std::to_string(signal);
}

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
  Write(stdout, EscapedText(request.board) + title + ": " + CountText(board.height, "row", "rows") +
                    " by " + CountText(board.width, "column", "columns") + ", " +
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
      // Nobody reads the rest (a closed pipe, a full disk): the count ends.
      if (std::ferror(stdout)) StopRequested.store(true);
    };
  }
  BoardSolveCount count;
  {
    const StopOnSignals stopOnSignals;
    count = SolveBoard(board, hooks);
  }
  progress.Clear();

  if (request.print) Write(stdout, "\n");
  Write(stdout, SolveSummary(count, static_cast<int>(BoardSymmetries(board).size()), elapsed()));
  const int signal = StopSignal;
  if (!count.stopped || signal == 0) return Finish(count.stopped ? FailureStatus : 0);
  std::fprintf(stderr, "lumora: stopped by %s; the counts are those found so far\n",
               StopSignalName(signal).c_str());
  return Finish(SignalStatusBase + signal);
}

// The first count characters of UTF-8 text, never a part of one.
std::string FirstCharacters(std::string_view text, int count) {
  const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  size_t end = 0;
  for (int kept = 0; end < text.size() && kept < count; ++kept) {
    ++end;
    while (end < text.size() && continues(text[end])) ++end;
  }
  return std::string(text.substr(0, end));
}

}  // namespace

std::variant<BoardPicture, std::string> FindBoard(const std::string& board,
                                                  const fs::path& programFile) {
  // A file the player names is read whatever it is, a pipe included; a
  // folder steps aside for a library board of its name.
  std::error_code error;
  const bool folderNamed = fs::is_directory(board, error);
  if (NameIsTaken(board) && !folderNamed) return ReadBoardFile(board, board, Pipes::Read);
  const std::optional<fs::path> folder = FindBoardLibrary(programFile);
  if (folder && IsLibraryBoardName(board)) {
    const fs::path file = *folder / (board + std::string(BoardFileExtension));
    if (FileOpensForReading(file.string())) return ReadBoardFile(file, file.string());
  }
  if (folderNamed) return "lumora: " + EscapedText(board) + ": is a folder, not a board file";
  if (LooksLikePuzzleCode(board)) return PuzzleOfCode(board, programFile);
  return "lumora: no board file or library board named '" + EscapedText(board) +
         "' (lumora --boards lists the library)";
}

std::variant<BoardPicture, std::string> BoardToPlay(const std::string& board,
                                                    const fs::path& programFile) {
  auto found = FindBoard(board, programFile);
  if (auto* picture = std::get_if<BoardPicture>(&found); picture && picture->name.empty()) {
    picture->name = FirstCharacters(EscapedText(board), MaxBoardNameLength);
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
  // A reader that has gone (a closed pipe) is a failed write, reported by
  // Finish, not a signal that ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  return request.list ? ListBoards(programFile) : SolveNamedBoard(request, programFile);
}

}  // namespace lumora
