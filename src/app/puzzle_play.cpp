/*
 * Works out which puzzle lies on the game's board, and keeps that puzzle's clock, hints and solved
 * progress. WatchBoard runs directly or through ShowPuzzleClock, CountHint and PuzzleSolved. It
 * matches the board's shared picture pointer against the puzzles the game set up itself in
 * `known`, then against library entries and puzzle codes, and restarts the clock whenever the
 * board has changed. SetUpPuzzle and NoteSetUp register each puzzle the game sets up, and
 * MakeAndPlay generates one behind a WorkingBox that lets Esc stop it. When a puzzle is solved,
 * PuzzleSolved records and saves the progress, shows the solved box and may set up the next
 * puzzle.
 */
#include "app/puzzle_play.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "app/puzzle_commands.h"
#include "app/solved_box.h"
#include "console/colours.h"
#include "model/games.h"
#include "model/render.h"
#include "puzzles/daily.h"
#include "puzzles/progress_file.h"
#include "puzzles/progress_summary.h"
#include "puzzles/puzzle_code.h"
#include "puzzles/rater.h"
#include "ui/box.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

namespace fs = std::filesystem;

// WorkingBox::Stop uses half of this to bound how far ahead of Clock() its next look may lie. A
// larger gap means the clock has moved back, and the box then looks at once instead of waiting for
// it.
constexpr double SecondsPerDay = 24 * 60 * 60;
// The puzzles the game remembers having set up, for undo to come back to.
constexpr size_t MostKnownPuzzles = 64;
// Where the clock stands: the right end of the title row; and the code,
// when the title does not show it, at the left of the bottom row.
constexpr int ClockRow = 1;
// The clock text ends in this column; its first column is worked back from the text's length in
// ShowPuzzleClock.
constexpr int ClockRightCol = 79;
constexpr int CodeRow = 25;
constexpr int CodeCol = 2;
// These labels are counted in the text's length, so changing them moves where the clock starts.
constexpr std::string_view ClockLabel = "Time ";
constexpr std::string_view CodeLabel = "Code ";
// Generation shows that it is working once it has taken this long, and
// then looks at the keyboard at most this often.
constexpr double WorkingShownAfter = 0.2;
// This interval limits how often a keyboard check can interrupt the generator between candidates.
constexpr double KeyLookInterval = 0.05;
// The working box is a single row centred horizontally on this screen row.
constexpr int WorkingRow = 12;
// The board new puzzles are made on when the board played gives none.
constexpr std::string_view DefaultPuzzleBoard = "6x10";
// The library boards of the game list's rectangles.
constexpr std::pair<Game, std::string_view> RectangleBoards[] = {{Game::SixByTen, "6x10"},
                                                                 {Game::FiveByTwelve, "5x12"},
                                                                 {Game::FourByFifteen, "4x15"},
                                                                 {Game::ThreeByTwenty, "3x20"}};

// Whole seconds of the puzzle's clock: the console's steady clock since the
// puzzle was set up.
int64_t SecondsSince(Console& con, double start) {
  // A negative difference, with the clock behind the start, counts as 0. Floor truncates, so 61.9
  // seconds shows as 61.
  return static_cast<int64_t>(std::floor(std::max(0.0, con.SteadyClock() - start)));
}

// This is a linear search of the library by exact name, returning the first match or null.
const LibraryBoard* FindLibraryEntry(const PuzzlePlay& play, std::string_view name) {
  for (const LibraryBoard& entry : play.library) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// The name is not compared, so a picture that equals a library board matches it whatever it is
// called.
bool SamePicture(const BoardPicture& a, const BoardPicture& b) {
  return a.width == b.width && a.height == b.height && a.rows == b.rows && a.pieces == b.pieces;
}

// What the picture is when the game did not set it up itself: an entry of
// the library, or a puzzle named by its code.
std::optional<PuzzleIdentity> Recognise(const PuzzlePlay& play, const BoardPicture& picture) {
  // Library entries are tried first, so a picture equal to an entry counts as that entry even if
  // its name reads as a code.
  for (const LibraryBoard& entry : play.library) {
    if (SamePicture(entry.board, picture)) {
      return PuzzleIdentity{.key = LibraryProgressKey(entry),
                            .code = "",
                            .boardName = entry.name,
                            .level = std::nullopt,
                            .day = std::nullopt};
    }
  }
  // The cheap shape check runs before the full reading of the code.
  if (!LooksLikePuzzleCode(picture.name)) return std::nullopt;
  const auto code = ReadPuzzleCode(picture.name);
  if (!std::holds_alternative<PuzzleCode>(code)) return std::nullopt;
  // The level is rated from the picture, so a recognised code puzzle still gets a level; because
  // of it, the solved box offers a new puzzle.
  return PuzzleIdentity{.key = {ProgressKind::Code, picture.name},
                        .code = picture.name,
                        .boardName = std::get<PuzzleCode>(code).board,
                        .level = RatePuzzle(picture).level,
                        .day = std::nullopt};
}

// Hints and any solved time are cleared along with the new start, so a puzzle the board comes back
// to starts with a fresh count.
void StartClock(Program& g, PlayedPuzzle& puzzle) {
  puzzle.startClock = g.con.SteadyClock();
  puzzle.hints = 0;
  puzzle.solvedSeconds.reset();
}

// Writes text at row, col in the colour, the screen's cursor and colours
// left as they were.
void PrintAside(Screen& scr, int row, int col, int colour, std::string_view text) {
  // The cursor and colours are saved here and restored at the end, so drawing the clock does not
  // disturb what the game is drawing.
  const int cursorRow = scr.CursorRow();
  const int cursorCol = scr.CursorCol();
  const int fore = scr.Fore();
  const int back = scr.Back();
  scr.Color(colour, Colour::Black);
  scr.Locate(row, col);
  for (char c : text) scr.PutByte(static_cast<unsigned char>(c));
  scr.Color(fore, back);
  scr.Locate(cursorRow, cursorCol);
}

// The library entry after `name` of the same kind (a board or a puzzle),
// in the order of the library list; none after the last.
const LibraryBoard* NextEntry(const PuzzlePlay& play, std::string_view name) {
  // The search runs in list order, but the result is looked up again in play.library, because
  // `ordered` is a local copy destroyed on return.
  const std::vector<LibraryBoard> ordered = PlayOrder(play.library);
  const auto at = std::find_if(ordered.begin(), ordered.end(),
                               [&](const LibraryBoard& entry) { return entry.name == name; });
  if (at == ordered.end() || at + 1 == ordered.end()) return nullptr;
  // At the boundary between boards and puzzles in the list there is no next entry.
  if (IsPuzzle((at + 1)->board) != IsPuzzle(at->board)) return nullptr;
  return FindLibraryEntry(play, (at + 1)->name);
}

// What the solved box offers next for the puzzle: a new puzzle of its
// level, or the library's next entry.
std::string NextOffer(const PuzzlePlay& play, const PuzzleIdentity& identity) {
  // Any puzzle with a level, generated or rated, offers a new puzzle; a library entry (empty code)
  // offers the next entry. "" means the box offers nothing.
  if (identity.level) return "N: a new " + std::string(LevelName(*identity.level)) + " puzzle";
  if (identity.code.empty()) {
    if (const LibraryBoard* next = NextEntry(play, identity.boardName))
      return "N: " + next->name + " next";
  }
  return "";
}

// This follows the same order as NextOffer, so what is played matches what the box offered. It
// returns false when there is no next entry.
bool PlayNext(Program& g, PuzzlePlay& play, const PuzzleIdentity& identity) {
  if (identity.level) return PlayNewPuzzle(g, play, identity.boardName, *identity.level);
  const LibraryBoard* next = NextEntry(play, identity.boardName);
  if (!next) return false;
  return SetUpPuzzle(g, play,
                     {.picture = next->board,
                      .identity = {.key = LibraryProgressKey(*next),
                                   .code = "",
                                   .boardName = next->name,
                                   .level = std::nullopt,
                                   .day = std::nullopt}});
}

// The progress recorded with the solve, written, and what the solved box
// says of it.
SolvedReport RecordAndSave(PuzzlePlay& play, const PlayedPuzzle& puzzle) {
  GameProgress& progress = play.progress;
  const int64_t seconds = puzzle.solvedSeconds.value_or(0);
  SolvedReport report{.title = "",
                      .seconds = seconds,
                      .hints = puzzle.hints,
                      .before = BestSolve(progress.kept, puzzle.identity.key),
                      .recorded = SolveRecorded::First,
                      .shareLine = "",
                      .faultLine = "",
                      .nextOffer = ""};
  report.recorded = RecordSolved(progress.kept, puzzle.identity.key, seconds, puzzle.hints);
  // A puzzle of the day is also recorded under its date text.
  if (puzzle.identity.day) RecordDaily(progress.kept, DateText(*puzzle.identity.day));
  if (progress.file) {
    // `kept` is replaced with what SaveProgress returns. Without a file, the fault line left by
    // OpenPuzzlePlay stays as it was.
    const SavedProgress saved = SaveProgress(*progress.file, progress.kept);
    progress.kept = saved.progress;
    const std::vector<std::string> fault = ProgressStatusText(*progress.file, saved.status);
    // Only the first line of the fault text is kept.
    progress.faultLine = fault.empty() ? "" : fault.front();
  }
  report.faultLine = progress.faultLine;
  return report;
}

std::string TitleOf(const Program& g, const PuzzleIdentity& identity) {
  // Priority is the day, then the code, then the library board with the picture's own name when it
  // has one.
  if (identity.day) return "The puzzle of the day " + DateText(*identity.day);
  if (!identity.code.empty()) return "Puzzle " + identity.code;
  if (g.board.Picture && !g.board.Picture->picture.name.empty()) {
    return identity.boardName + ": " + g.board.Picture->picture.name;
  }
  return identity.boardName;
}

// Asked between the generator's candidates: once making the puzzle has
// taken longer than a blink, a box says that it is working, and from then
// on Esc stops it. The keyboard is looked at every so often, never at a
// cost to the generator; other keys typed meanwhile are dropped.
class WorkingBox {
 public:
  // The first look is WorkingShownAfter away, so a quick generation never shows the box or reads a
  // key.
  WorkingBox(Console& con, std::string what)
      : con_(con), what_(std::move(what)), nextLook_(con.Clock() + WorkingShownAfter) {}
  WorkingBox(const WorkingBox&) = delete;
  WorkingBox& operator=(const WorkingBox&) = delete;
  // The saved screen is restored only if Show saved it.
  ~WorkingBox() {
    if (shown_) RestoreScreen(con_.screen());
  }

  // Stop is called between candidates. Once Esc has been seen it keeps returning true without
  // reading again.
  bool Stop() {
    if (stopped_) return true;
    const double now = con_.Clock();
    // Before the next look is due, Stop returns false without touching the console.
    if (now < nextLook_ && nextLook_ - now < SecondsPerDay / 2) return false;
    nextLook_ = now + KeyLookInterval;
    // The box appears at the first look, when generation has run longer than WorkingShownAfter.
    if (!shown_) Show();
    // Any key read here is used up; only Esc stops generation, so other keys are lost.
    stopped_ = con_.ReadKey() == KeyEsc;
    return stopped_;
  }
  bool Stopped() const { return stopped_; }

 private:
  void Show() {
    Screen& scr = con_.screen();
    SaveScreen(scr);
    const std::string text = "Making " + what_ + " ... Esc stops it";
    const int width = static_cast<int>(text.size());
    // This centres the text with 1-based columns. With Screen::Cols at 80 and a 40-character text,
    // left is (80-40)/2+1 = 21 and the text ends in column 60.
    const int left = (Screen::Cols - width) / 2 + 1;
    scr.Color(Colour::LightCyan, Colour::Black);
    DrawBox(scr, left, left + width - 1, WorkingRow, WorkingRow);
    scr.Locate(WorkingRow, left);
    scr.Color(Colour::White, Colour::Black);
    scr.Print(text);
    shown_ = true;
  }

  Console& con_;
  std::string what_;
  double nextLook_;
  bool shown_ = false;
  bool stopped_ = false;
};

// "an easy puzzle", "a hard puzzle".
std::string PuzzleOfLevel(PuzzleLevel level) {
  const std::string name(LevelName(level));
  // Only a lowercase vowel in the first letter counts: "easy" gives "an easy puzzle", "hard" gives
  // "a hard puzzle".
  const bool vowel = name.find_first_of("aeiou") == 0;
  return (vowel ? "an " : "a ") + name + " puzzle";
}

// A fresh seed from the program's random numbers.
std::string FreshSeed(Console& con) {
  // The console's Random() is scaled by 2^32; a Random() of 0.5 gives the seed "2147483648".
  constexpr double SeedRange = 4294967296.0;
  return std::to_string(static_cast<uint64_t>(con.Random() * SeedRange));
}

bool MakeAndPlay(Program& g, PuzzlePlay& play, const std::string& boardName, PuzzleLevel level,
                 const std::string& seed, std::optional<CalendarDate> day) {
  const LibraryBoard* entry = FindLibraryEntry(play, boardName);
  if (!entry) {
    ShowMessage(g.con, FaultBox,
                "Error: no library board named " + boardName + " to make a puzzle on");
    return false;
  }
  std::variant<MadePuzzle, std::string> made;
  {
    // The box lives in its own block, so its destructor restores the screen before any fault box
    // or newly set-up board is drawn.
    WorkingBox working(g.con, day ? "the puzzle of the day" : PuzzleOfLevel(level));
    made = MakePuzzle(entry->board, boardName, level, seed, [&] { return working.Stop(); });
    // A stop by Esc returns false quietly, with no message and no puzzle set up.
    if (working.Stopped()) return false;
  }
  if (const auto* fault = std::get_if<std::string>(&made)) {
    ShowMessage(g.con, FaultBox, "Error: " + *fault);
    return false;
  }
  return SetUpPuzzle(
      g, play, MadePuzzleToPlay(std::get<MadePuzzle>(std::move(made)), boardName, level, day));
}

}  // namespace

std::string ShareLine(CalendarDate day, PuzzleLevel level, int64_t seconds, int hints) {
  // The hint count is pluralised by hand: 1 gives "1 hint", 0 gives "0 hints".
  return "Lumora puzzle of the day " + DateText(day) + " " + std::string(LevelName(level)) +
         " solved in " + SolveTimeText(seconds) + ", " +
         (hints == 1 ? "1 hint" : std::to_string(hints) + " hints");
}

PuzzlePlay OpenPuzzlePlay(const BoardLibraryPlace& place,
                          const std::optional<fs::path>& progressFile,
                          std::function<CalendarDate()> today) {
  PuzzlePlay play;
  play.libraryPlace = place;
  play.today = std::move(today);
  // Without a library folder, the library stays empty, so every name lookup fails.
  if (place.folder) play.library = ReadBoardLibrary(*place.folder).boards;
  play.progress.file = progressFile;
  // NoPlace is the status when there is no progress file, so ProgressStatusText can still report
  // that there is nowhere to keep progress.
  ProgressFileStatus status{.fault = ProgressFault::NoPlace, .error = 0, .damagedLines = {}};
  if (progressFile) {
    LoadedProgress loaded = LoadProgress(*progressFile);
    play.progress.kept = std::move(loaded.progress);
    status = loaded.status;
  }
  const std::vector<std::string> fault =
      ProgressStatusText(progressFile.value_or(fs::path()), status);
  if (!fault.empty()) play.progress.faultLine = fault.front();
  return play;
}

void NoteSetUp(Program& g, PuzzlePlay& play, const PuzzleIdentity& identity) {
  // The picture pointer is what WatchBoard later compares, so it must be read after SetupGame has
  // replaced g.board.Picture.
  PlayedPuzzle puzzle{.picture = g.board.Picture,
                      .identity = identity,
                      .startClock = 0,
                      .hints = 0,
                      .solvedSeconds = std::nullopt};
  StartClock(g, puzzle);
  play.current = puzzle;
  // At 64 puzzles the oldest one is dropped, so undo back to it no longer brings back its
  // identity.
  if (play.known.size() == MostKnownPuzzles) play.known.erase(play.known.begin());
  play.known.push_back(std::move(puzzle));
}

bool SetUpPuzzle(Program& g, PuzzlePlay& play, const PuzzleToPlay& puzzle) {
  // A nonempty result is SetupGame's reason for refusing the board; nothing is noted in that case.
  if (const std::optional<std::string> fault = SetupGame(g, puzzle.picture)) {
    ShowMessage(g.con, FaultBox, "Error: " + *fault);
    return false;
  }
  NoteSetUp(g, play, puzzle.identity);
  return true;
}

void WatchBoard(Program& g, PuzzlePlay& play) {
  // The comparison is of pointers: while the same board object lies there, the clock keeps
  // running.
  if (play.current && play.current->picture == g.board.Picture) return;
  play.current.reset();
  if (!g.board.Picture) return;
  // The loop keeps the last match, so the newest entry wins if a picture was noted twice.
  for (const PlayedPuzzle& known : play.known) {
    if (known.picture == g.board.Picture) play.current = known;
  }
  // Recognised boards are not added to `known`; they are recognised again each time they come
  // back.
  if (!play.current) {
    const std::optional<PuzzleIdentity> identity = Recognise(play, g.board.Picture->picture);
    if (!identity) return;
    play.current = PlayedPuzzle{.picture = g.board.Picture,
                                .identity = *identity,
                                .startClock = 0,
                                .hints = 0,
                                .solvedSeconds = std::nullopt};
  }
  // Only the copy in `current` restarts; the entry in `known` keeps its original values.
  StartClock(g, *play.current);
}

void ShowPuzzleClock(Program& g, PuzzlePlay& play) {
  WatchBoard(g, play);
  if (!play.current) return;
  const PlayedPuzzle& puzzle = *play.current;
  // After a solve, the frozen solved time is shown instead of the running clock.
  const int64_t seconds = puzzle.solvedSeconds.value_or(SecondsSince(g.con, puzzle.startClock));
  const std::string clock = std::string(ClockLabel) + SolveTimeText(seconds);
  // The text is right-aligned: a 9-character clock text starts in column 79+1-9 = 71.
  PrintAside(g.scr, ClockRow, ClockRightCol + 1 - static_cast<int>(clock.size()), Colour::Cyan,
             clock);
  const std::string& code = puzzle.identity.code;
  // The code is drawn only when the board's own name, shown in the title, is not the code.
  if (!code.empty() && puzzle.picture->picture.name != code) {
    PrintAside(g.scr, CodeRow, CodeCol, Colour::Cyan, std::string(CodeLabel) + code);
  }
}

void CountHint(Program& g, PuzzlePlay& play) {
  WatchBoard(g, play);
  // Hints are counted only before the solve.
  if (play.current && !play.current->solvedSeconds) ++play.current->hints;
}

bool PuzzleSolved(Program& g, PuzzlePlay& play) {
  WatchBoard(g, play);
  // A puzzle that is already solved is not recorded again.
  if (!play.current || play.current->solvedSeconds) return false;
  PlayedPuzzle& puzzle = *play.current;
  puzzle.solvedSeconds = SecondsSince(g.con, puzzle.startClock);
  // The frozen time is drawn before the solved box covers the screen.
  ShowPuzzleClock(g, play);
  SolvedReport report = RecordAndSave(play, puzzle);
  report.title = TitleOf(g, puzzle.identity);
  if (puzzle.identity.day && puzzle.identity.level) {
    report.shareLine =
        ShareLine(*puzzle.identity.day, *puzzle.identity.level, report.seconds, report.hints);
  }
  report.nextOffer = NextOffer(play, puzzle.identity);
  // `identity` is copied because PlayNext sets up a new puzzle, which replaces play.current, the
  // object that `puzzle` refers to.
  const PuzzleIdentity identity = puzzle.identity;
  if (SolvedBox(g.con, report) != NextPuzzleKey || report.nextOffer.empty()) return false;
  return PlayNext(g, play, identity);
}

bool PlayNewPuzzle(Program& g, PuzzlePlay& play, const std::string& boardName, PuzzleLevel level) {
  return MakeAndPlay(g, play, boardName, level, FreshSeed(g.con), std::nullopt);
}

bool PlayDailyPuzzle(Program& g, PuzzlePlay& play, CalendarDate day) {
  // Board, level and seed all come from the date alone.
  const DailyPuzzle daily = PuzzleOfTheDay(day);
  return MakeAndPlay(g, play, daily.board, daily.level, daily.seed, day);
}

std::string BoardForNewPuzzles(const Program& g, const PuzzlePlay& play) {
  // The board of the puzzle on the board is used when the library still has it; the rectangles are
  // considered only when the board is one of the games, without a picture. The 6x10 fallback is
  // not checked, so a missing 6x10 ends as MakeAndPlay's fault box.
  if (play.current && FindLibraryEntry(play, play.current->identity.boardName)) {
    return play.current->identity.boardName;
  }
  for (const auto& [game, name] : RectangleBoards) {
    if (!g.board.Picture && g.board.GameId == game && FindLibraryEntry(play, name))
      return std::string(name);
  }
  return std::string(DefaultPuzzleBoard);
}

}  // namespace lumora
