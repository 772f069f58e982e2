/*
 * Finds the board library beside the running program, reads its board files, and orders and
 * tabulates the boards. LocateBoardLibrary pairs FindBoardLibrary's answer with the candidate
 * folders, so NoBoardLibraryText can name every folder that was tried. ReadBoardLibrary passes
 * each suitably named file through ReadBoardFile, which turns both read failures and parse faults
 * into one message string. PlayOrder puts boards before puzzles in NaturalLess order, and both
 * table functions go through TableLine so that their columns line up.
 */
#include "model/board_library.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "console/escaped_text.h"
#include "console/files.h"

namespace lumora {

namespace fs = std::filesystem;

std::vector<fs::path> BoardLibraryCandidates(const fs::path& programFile) {
  // lexically_normal resolves ".." in the text only, without touching the disk: a program at
  // /usr/bin/lumora gives /usr/share/games/lumora/boards and /usr/boards.
  const fs::path folder = programFile.parent_path();
  return {(folder / InstalledLibraryFolder).lexically_normal(),
          (folder / CheckoutLibraryFolder).lexically_normal()};
}

std::optional<fs::path> FindBoardLibrary(const fs::path& programFile) {
  // An empty path would make both candidates relative to the working folder, so a
  // RunningProgramFile that failed finds no library.
  if (programFile.empty()) return std::nullopt;
  for (const fs::path& folder : BoardLibraryCandidates(programFile)) {
    // With an error_code a candidate that cannot be examined counts as no folder instead of
    // throwing; the installed folder is tried before the checkout.
    std::error_code error;
    if (fs::is_directory(folder, error)) return folder;
  }
  return std::nullopt;
}

BoardLibraryPlace LocateBoardLibrary(const fs::path& programFile) {
  return {.folder = FindBoardLibrary(programFile), .looked = BoardLibraryCandidates(programFile)};
}

std::string NoBoardLibraryText(const BoardLibraryPlace& place) {
  std::string looked;
  for (const fs::path& candidate : place.looked) {
    // The first folder gets no " and " because looked is still empty.
    looked += (looked.empty() ? "" : " and ") + EscapedText(candidate.string());
  }
  return "no board library (looked in " + looked + ")";
}

fs::path RunningProgramFile() {
  std::error_code error;
  fs::path file = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : file;
}

std::variant<BoardPicture, std::string> ReadBoardFile(const fs::path& file,
                                                      std::string_view shownName, Pipes pipes) {
  std::string text;
  if (const int error =
          ReadWholeFile(file.string(), text, MaxBoardFileBytes, Links::Follow, pipes)) {
    // A nonzero result is an errno value; the three cases are worded for the player, and the limit
    // shows as 64 KB.
    if (error == EISDIR) return EscapedText(shownName) + ": is a folder, not a board file";
    if (error == EFBIG) {
      return EscapedText(shownName) + ": longer than " + std::to_string(MaxBoardFileBytes / 1024) +
             " KB, too long for a board file";
    }
    return EscapedText(shownName) + ": cannot read it: " + std::strerror(error);
  }
  auto parsed = ParseBoardFile(text);
  // The fault is described under shownName, not the path read.
  if (const auto* fault = std::get_if<BoardFileError>(&parsed))
    return DescribeBoardFileError(shownName, *fault);
  return std::get<BoardPicture>(std::move(parsed));
}

bool IsLibraryBoardName(std::string_view name) {
  const auto allowed = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
  };
  // A leading '.' is refused, so ".", ".." and hidden names never match.
  return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), allowed);
}

BoardLibrary ReadBoardLibrary(const fs::path& folder) {
  BoardLibrary library;
  std::error_code error;
  // If the folder cannot be opened the loop runs zero times and error is left set for the message
  // below.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::path& file = entry.path();
    // The extension must be exactly ".txt"; a file such as ".hidden.txt" has the stem ".hidden",
    // which is refused.
    if (file.extension() != BoardFileExtension || !IsLibraryBoardName(file.stem().string()))
      continue;
    auto read = ReadBoardFile(file, file.string());
    if (auto* fault = std::get_if<std::string>(&read)) {
      library.faults.push_back(std::move(*fault));
    } else {
      library.boards.push_back({file.stem().string(), std::get<BoardPicture>(std::move(read))});
    }
  }
  if (error)
    library.faults.push_back(EscapedText(folder.string()) + ": cannot read it: " + error.message());
  // Directory order is unspecified, so boards and faults are sorted to give the same output on
  // every run.
  std::sort(library.boards.begin(), library.boards.end(),
            [](const LibraryBoard& a, const LibraryBoard& b) { return a.name < b.name; });
  std::sort(library.faults.begin(), library.faults.end());
  return library;
}

bool IsPuzzle(const BoardPicture& board) { return !PiecesInPlace(board).empty(); }

bool NaturalLess(std::string_view a, std::string_view b) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    // Digit runs are compared as numbers; any other pair of characters is compared as bytes.
    if (isDigit(a[i]) && isDigit(b[j])) {
      // Leading zeros aside, the longer run of digits is the larger number.
      while (i < a.size() && a[i] == '0') ++i;
      while (j < b.size() && b[j] == '0') ++j;
      size_t endA = i;
      size_t endB = j;
      while (endA < a.size() && isDigit(a[endA])) ++endA;
      while (endB < b.size() && isDigit(b[endB])) ++endB;
      const std::string_view numberA = a.substr(i, endA - i);
      const std::string_view numberB = b.substr(j, endB - j);
      // "3x20" against "3x5" compares the runs "20" and "5": the shorter run is the smaller
      // number, so "3x5" comes first.
      if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
      if (numberA != numberB) return numberA < numberB;
      i = endA;
      j = endB;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  // When one name runs out, the one with less left over is smaller ("ab" before "abc"); equal
  // leftovers fall back to bytes, so "x07" comes before "x7" even though their numbers tie.
  if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
  return a < b;
}

std::vector<LibraryBoard> PlayOrder(std::vector<LibraryBoard> boards) {
  std::stable_sort(boards.begin(), boards.end(), [](const LibraryBoard& x, const LibraryBoard& y) {
    const bool puzzleX = IsPuzzle(x.board);
    const bool puzzleY = IsPuzzle(y.board);
    // x goes first only when x is a board and y a puzzle.
    if (puzzleX != puzzleY) return puzzleY;
    return NaturalLess(x.name, y.name);
  });
  return boards;
}

int PiecesToLay(const BoardPicture& board) {
  // pieces counts the pieces in place too: twelve pieces with two in place leaves 10 to lay.
  return static_cast<int>(board.pieces.size() - PiecesInPlace(board).size());
}

namespace {

std::string TableLine(std::string_view first, std::string_view size, std::string_view pieces,
                      std::string_view distinct, std::optional<std::string_view> all,
                      std::string_view name) {
  char line[256];
  // The precisions print each view without needing a terminator. They also let a long first column
  // run past its width of 20 instead of being cut.
  std::snprintf(line, sizeof line, "%-20.*s %-6.*s %6.*s %9.*s", static_cast<int>(first.size()),
                first.data(), static_cast<int>(size.size()), size.data(),
                static_cast<int>(pieces.size()), pieces.data(), static_cast<int>(distinct.size()),
                distinct.data());
  std::string text = line;
  // The All column appears only when asked, so the heading and its lines must be given the same
  // withAll.
  if (all) {
    std::snprintf(line, sizeof line, " %9.*s", static_cast<int>(all->size()), all->data());
    text += line;
  }
  return text + "  " + std::string(name);
}

}  // namespace

std::string LibraryTableHeading(std::string_view first, bool withAll) {
  return TableLine(first, "Size", "Pieces", "Distinct",
                   withAll ? std::optional<std::string_view>("All") : std::nullopt, "Name");
}

std::string LibraryTableLine(const LibraryBoard& entry, bool withAll) {
  const BoardPicture& board = entry.board;
  const std::string size = std::to_string(board.height) + "x" + std::to_string(board.width);
  // "?" stands for a board whose file gave no solution counts.
  const std::string distinct = board.solutions ? std::to_string(board.solutions->distinct) : "?";
  const std::string all = board.solutions ? std::to_string(board.solutions->all) : "?";
  return TableLine(entry.name, size, std::to_string(PiecesToLay(board)), distinct,
                   withAll ? std::optional<std::string_view>(all) : std::nullopt, board.name);
}

}  // namespace lumora
