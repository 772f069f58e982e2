/*
 * Reads and runs the puzzle commands --generate, --puzzle and --daily. ReadPuzzleCommandLine
 * gathers each option and its value into GivenOptions, then ReadRequest checks that exactly one
 * command is given, with only the options that command allows, and turns the values into a
 * PuzzleRequest. RunPuzzleCommand loads the named board from the library found beside the running
 * program and makes or lays the puzzle. It then prints the code and board, or hands back a
 * PuzzleToPlay for the game. Faults come back as "lumora: " texts and become UsageErrorStatus; a
 * failed write to standard output gives FailureStatus.
 */
#include "app/puzzle_commands.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

#include "app/command_line.h"
#include "console/escaped_text.h"
#include "console/files.h"
#include "model/board_library.h"
#include "puzzles/board_text.h"
#include "puzzles/generator.h"
#include "puzzles/puzzle_code.h"
#include "puzzles/rater.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Each of these options takes the next argument as its value.
constexpr std::string_view ValueOptions[] = {"--generate", "--level", "--seed", "--puzzle",
                                             "--date"};
// These flags take no value; --print on its own does not make the command line a puzzle command.
constexpr std::string_view FlagOptions[] = {"--daily", "--print"};
constexpr std::string_view ExampleDate = "2026-12-17";

PuzzleCommandLine Complaint(std::string text, bool withUsage) {
  return {.request = std::nullopt, .complaint = std::move(text), .withUsage = withUsage};
}

bool IsOneOf(std::string_view arg, const auto& options) {
  return std::find(std::begin(options), std::end(options), arg) != std::end(options);
}

// The options given, each with its value ("" for a flag), in no order.
struct GivenOptions {
  // Lookups scan the list in order, and duplicates are refused before they reach it.
  std::vector<std::pair<std::string_view, std::string_view>> list;
  std::optional<std::string_view> Get(std::string_view option) const {
    for (const auto& [name, value] : list) {
      // A flag gives an empty value rather than nullopt, so Has still sees it.
      if (name == option) return value;
    }
    return std::nullopt;
  }
  bool Has(std::string_view option) const { return Get(option).has_value(); }
};

// Writes the number back out, so "0042" becomes "42" and both texts give the generator the same
// seed.
std::optional<std::string> CanonicalSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // Empty text, a sign, any trailing character, or a value past UINT64_MAX (from_chars reports
  // result_out_of_range) is refused.
  if (text.empty() || fault != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return std::to_string(seed);
}

// Checks which options go together, then reads their values.
PuzzleCommandLine ReadRequest(const GivenOptions& given) {
  // Each Has adds 0 or 1, so two commands, such as --puzzle with --daily, give 2 and are refused.
  const int commands = given.Has("--generate") + given.Has("--puzzle") + given.Has("--daily");
  if (commands != 1) return Complaint("give one of --generate, --puzzle and --daily", true);
  const auto onlyWith = [&](std::string_view command,
                            std::initializer_list<std::string_view> allowed) {
    for (const auto& [name, value] : given.list) {
      // The first given option that is neither the command itself nor in the allowed list makes
      // the complaint.
      if (name != command && std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
        return std::optional<std::string>(std::string(name) + " does not go with " +
                                          std::string(command));
      }
    }
    return std::optional<std::string>();
  };
  PuzzleRequest request;
  if (given.Has("--generate")) {
    if (auto wrong = onlyWith("--generate", {"--level", "--seed"})) return Complaint(*wrong, true);
    if (!given.Has("--level"))
      return Complaint("--generate needs --level (easy, medium, hard or expert)", true);
    request.kind = PuzzleRequest::Kind::Generate;
    request.board = std::string(*given.Get("--generate"));
    const std::optional<PuzzleLevel> level = ParseLevel(*given.Get("--level"));
    if (!level) {
      return Complaint("unknown level '" + EscapedText(*given.Get("--level")) +
                           "' (easy, medium, hard or expert)",
                       false);
    }
    request.level = *level;
    if (const auto seed = given.Get("--seed")) {
      request.seed = CanonicalSeed(*seed);
      if (!request.seed) {
        return Complaint("the seed must be a whole number from 0 to " + std::to_string(UINT64_MAX) +
                             ", not '" + EscapedText(*seed) + "'",
                         false);
      }
    }
  } else if (given.Has("--puzzle")) {
    if (auto wrong = onlyWith("--puzzle", {})) return Complaint(*wrong, true);
    request.kind = PuzzleRequest::Kind::Code;
    request.code = std::string(*given.Get("--puzzle"));
  } else {
    if (auto wrong = onlyWith("--daily", {"--print", "--date"})) return Complaint(*wrong, true);
    request.kind = PuzzleRequest::Kind::Daily;
    request.print = given.Has("--print");
    if (const auto date = given.Get("--date")) {
      request.date = ParseDate(*date);
      if (!request.date) {
        return Complaint("'" + EscapedText(*date) + "' is not a date: give YYYY-MM-DD, such as " +
                             std::string(ExampleDate),
                         false);
      }
    }
  }
  // The request is returned only when every check above has passed, with an empty complaint.
  return {.request = request, .complaint = "", .withUsage = false};
}

std::variant<BoardPicture, std::string> BoardOfLibrary(std::string_view name,
                                                       const fs::path& programFile) {
  const BoardLibraryPlace place = LocateBoardLibrary(programFile);
  // With no library folder found, the text from NoBoardLibraryText is the fault.
  if (!place.folder) return "lumora: " + NoBoardLibraryText(place);
  const std::string file =
      (*place.folder / (std::string(name) + std::string(BoardFileExtension))).string();
  // A name that fails IsLibraryBoardName gets the same answer as a board file that will not open,
  // so the path built from that name is never read.
  if (!IsLibraryBoardName(name) || !FileOpensForReading(file)) {
    return "lumora: no library board named '" + EscapedText(name) +
           "' (lumora --boards lists the library)";
  }
  auto read = ReadBoardFile(file, file);
  if (auto* fault = std::get_if<std::string>(&read)) return "lumora: " + *fault;
  return read;
}

// A puzzle is named by its code where the code fits a board's name.
std::string PuzzleName(const std::string& code, std::string_view board) {
  // "Puzzle on " has 10 characters, so cutting the board name to MaxBoardNameLength - 10 keeps the
  // whole name within MaxBoardNameLength.
  if (code.size() <= static_cast<std::size_t>(MaxBoardNameLength)) return code;
  return "Puzzle on " + std::string(board).substr(0, MaxBoardNameLength - 10);
}

std::variant<MadePuzzle, std::string> Make(std::string_view boardName, PuzzleLevel level,
                                           const std::string& seed, const fs::path& programFile) {
  auto board = BoardOfLibrary(boardName, programFile);
  if (auto* fault = std::get_if<std::string>(&board)) return *fault;
  // A library fault already carries the prefix, so only MakePuzzle's fault gets it added here.
  auto made = MakePuzzle(std::get<BoardPicture>(board), boardName, level, seed);
  if (auto* fault = std::get_if<std::string>(&made)) return "lumora: " + *fault;
  return made;
}

int Print(const MadePuzzle& puzzle) {
  const std::string text = puzzle.code + "\n" + BoardFileText(puzzle.picture);
  std::fputs(text.c_str(), stdout);
  // Write errors show up only at the flush or in the stream's error flag, so both are checked
  // before 0 is returned.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "lumora: cannot write to standard output: %s\n", std::strerror(errno));
    return FailureStatus;
  }
  return 0;
}

}  // namespace

std::optional<PuzzleCommandLine> ReadPuzzleCommandLine(const std::vector<std::string_view>& args) {
  // No value option and no --daily means these arguments are not a puzzle command, and nullopt
  // leaves them to other readers.
  const bool named = std::any_of(args.begin(), args.end(), [](std::string_view arg) {
    return IsOneOf(arg, ValueOptions) || arg == "--daily";
  });
  if (!named) return std::nullopt;
  GivenOptions given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!IsOneOf(arg, ValueOptions) && !IsOneOf(arg, FlagOptions)) {
      return Complaint("unexpected argument '" + EscapedText(arg) + "'", true);
    }
    // Each option may appear once; a second one is refused before its value is looked at.
    if (given.Has(arg)) return Complaint(std::string(arg) + " is given twice", true);
    std::string_view value;
    if (IsOneOf(arg, ValueOptions)) {
      // A value that starts with "--" counts as missing, so "--level --seed" complains that
      // --level needs a value.
      if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
        return Complaint(std::string(arg) + " needs a value", true);
      }
      // The value is taken here, so the loop moves past it.
      value = args[++i];
    }
    given.list.emplace_back(arg, value);
  }
  return ReadRequest(given);
}

std::variant<BoardPicture, std::string> PuzzleOfCode(std::string_view code,
                                                     const fs::path& programFile) {
  const std::string shown = "lumora: '" + EscapedText(code) + "' is not a puzzle code: ";
  const auto read = ReadPuzzleCode(code);
  // Faults in the code itself get the "is not a puzzle code" wording; faults in finding the board
  // keep BoardOfLibrary's own text.
  if (const auto* fault = std::get_if<std::string>(&read)) return shown + *fault;
  const PuzzleCode& parts = std::get<PuzzleCode>(read);
  auto board = BoardOfLibrary(parts.board, programFile);
  if (auto* fault = std::get_if<std::string>(&board)) return *fault;
  auto laid = LayPuzzleCode(parts, std::get<BoardPicture>(board));
  if (const auto* fault = std::get_if<std::string>(&laid)) return shown + *fault;
  BoardPicture& puzzle = std::get<BoardPicture>(laid);
  puzzle.name = PuzzleName(std::string(code), parts.board);
  return puzzle;
}

CalendarDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions below.
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::variant<MadePuzzle, std::string> MakePuzzle(const BoardPicture& board,
                                                 std::string_view boardName, PuzzleLevel level,
                                                 const std::string& seed,
                                                 const GeneratorStop& stop) {
  // A generator fault is passed on unprefixed; Make adds "lumora: " for the command line.
  auto made = GeneratePuzzle(board, boardName, level, seed, stop);
  if (auto* fault = std::get_if<std::string>(&made)) return *fault;
  MadePuzzle puzzle{"", std::get<GeneratedPuzzle>(made).picture};
  const std::optional<std::string> code = EncodePuzzleCode(boardName, board, puzzle.picture);
  if (!code) return "the puzzle on " + std::string(boardName) + " has no code";
  puzzle.code = *code;
  // The name is set only once the code is known, so a short code can name the puzzle.
  puzzle.picture.name = PuzzleName(puzzle.code, boardName);
  return puzzle;
}

PuzzleToPlay MadePuzzleToPlay(MadePuzzle made, std::string_view boardName, PuzzleLevel level,
                              std::optional<CalendarDate> day) {
  // A daily puzzle is named by its day instead of its code; its progress key is still the code.
  if (day) made.picture.name = "Puzzle of the day " + DateText(*day);
  return {.picture = std::move(made.picture),
          .identity = {.key = {ProgressKind::Code, made.code},
                       .code = made.code,
                       .boardName = std::string(boardName),
                       .level = level,
                       .day = day}};
}

std::variant<int, PuzzleToPlay> RunPuzzleCommand(const PuzzleRequest& request,
                                                 const fs::path& programFile) {
  const auto fail = [](const std::string& message, int status) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return std::variant<int, PuzzleToPlay>(status);
  };
  if (request.kind == PuzzleRequest::Kind::Code) {
    auto puzzle = PuzzleOfCode(request.code, programFile);
    if (auto* fault = std::get_if<std::string>(&puzzle)) return fail(*fault, UsageErrorStatus);
    // PuzzleOfCode returned a board, so reading the same code again succeeds and std::get cannot
    // throw.
    const PuzzleCode parts = std::get<PuzzleCode>(ReadPuzzleCode(request.code));
    BoardPicture& picture = std::get<BoardPicture>(puzzle);
    // Its level, for the next puzzle the game offers once it is solved.
    const PuzzleLevel level = RatePuzzle(picture).level;
    return PuzzleToPlay{.picture = std::move(picture),
                        .identity = {.key = {ProgressKind::Code, request.code},
                                     .code = request.code,
                                     .boardName = parts.board,
                                     .level = level,
                                     .day = std::nullopt}};
  }
  std::string board = request.board;
  PuzzleLevel level = request.level;
  std::string seed;
  // Only a daily puzzle uses the date; with no --date it is today's local date.
  const CalendarDate date = request.date.value_or(LocalToday());
  if (request.kind == PuzzleRequest::Kind::Daily) {
    const DailyPuzzle daily = PuzzleOfTheDay(date);
    board = daily.board;
    level = daily.level;
    seed = daily.seed;
  } else {
    // Without --seed a random seed is drawn, so each --generate run makes a new puzzle.
    seed = request.seed.value_or(std::to_string(std::random_device{}()));
  }
  auto made = Make(board, level, seed, programFile);
  if (auto* fault = std::get_if<std::string>(&made)) return fail(*fault, UsageErrorStatus);
  MadePuzzle& puzzle = std::get<MadePuzzle>(made);
  // Only a daily puzzle without --print goes on to be played; --generate always prints its code
  // and board, and its status ends the program.
  if (request.kind == PuzzleRequest::Kind::Daily && !request.print) {
    return MadePuzzleToPlay(std::move(puzzle), board, level, date);
  }
  return Print(puzzle);
}

}  // namespace lumora
