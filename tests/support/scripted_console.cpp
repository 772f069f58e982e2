/*
 * Turns a text script into a queue of timed key strings and hands them to the program through the
 * Console reads, all on a virtual clock. Script splits tokens and queues them with AddKey. Each
 * read first drops mouse events the read cannot take. It then compares the front key's due time,
 * lastRead_ plus its delay, with now_, and TakeKey moves lastRead_ up to now_. Sleeps and timed
 * waits count as idle only while the queue is empty, and ScriptEnded is thrown past idleLimit_.
 * The file also holds repeatable random numbers, a shell that draws on the screen, and dumps of
 * the screen as UTF-8 text and hex colour maps.
 */
#include "support/scripted_console.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>

#include "console/cp437.h"
#include "console/key_decoder.h"

namespace lumora {

namespace {

// Scan code of the letter of an "Alt+" token.
char AltScanCode(char letter) {
  const int scan = LetterKeyScanCode(letter);
  // A zero scan code is rejected with invalid_argument rather than queued as a key.
  if (scan == 0) throw std::invalid_argument("Alt+ takes a letter");
  // Script pairs this code with a leading NUL to make the Alt key's text.
  return static_cast<char>(scan);
}

// "Click:row,col", "WheelUp" and "WheelDown" in a script.
std::optional<MouseEvent> ScriptedMouse(std::string_view token) {
  // A script gives wheel events no position, so they carry row 1, column 1.
  if (token == "WheelUp") return MouseEvent{MouseAction::WheelUp, 1, 1};
  if (token == "WheelDown") return MouseEvent{MouseAction::WheelDown, 1, 1};
  int row = 0;
  int col = 0;
  // The substring is copied because sscanf needs a terminated string; "Click:3,7" gives row 3,
  // column 7, while "Click:3" returns nullopt and Script then types it character by character.
  if (token.starts_with("Click:") &&
      std::sscanf(std::string(token.substr(6)).c_str(), "%d,%d", &row, &col) == 2) {
    return MouseEvent{MouseAction::Click, row, col};
  }
  return std::nullopt;
}

}  // namespace

ScriptedConsole::ScriptedConsole(Screen& screen) : Console(screen) {}

void ScriptedConsole::AddKey(std::string key, double delaySeconds) {
  keys_.push_back({std::move(key), delaySeconds});
}

// A Wait sets, not adds, the delay of the next key only: in "Wait:1 abc" just 'a' waits 1 s,
// "Wait:1 Wait:2 X" gives X 2 s, and a trailing Wait with no key after it is dropped.
void ScriptedConsole::Script(std::string_view script) {
  // std::less<> lets find take the string_view token without building a std::string.
  static const std::map<std::string, std::string, std::less<>> named = {
      {"Enter", KeyEnter},         {"Esc", KeyEsc},     {"Up", KeyUp},       {"Down", KeyDown},
      {"Left", KeyLeft},           {"Right", KeyRight}, {"PgUp", KeyPageUp}, {"PgDn", KeyPageDown},
      {"Home", KeyHome},           {"End", KeyEnd},     {"Ins", KeyInsert},  {"Del", KeyDelete},
      {"Bksp", KeyBackspace},      {"Tab", "\t"},       {"Space", " "},      {"CtrlC", KeyCtrlC},
      {"CtrlEnter", KeyCtrlEnter}, {"CtrlY", KeyCtrlY}, {"F1", KeyF1},       {"F2", KeyF2},
  };
  double delay = 0;
  size_t i = 0;
  while (i < script.size()) {
    while (i < script.size() && script[i] == ' ') ++i;
    size_t j = i;
    while (j < script.size() && script[j] != ' ') ++j;
    // An empty token happens only when trailing spaces run to the end of the script.
    if (j == i) break;
    const std::string_view token = script.substr(i, j - i);
    i = j;
    if (auto it = named.find(token); it != named.end()) {
      AddKey(it->second, delay);
      delay = 0;
    } else if (token.starts_with("Alt+") && token.size() == 5) {
      // Only five-character tokens reach here, so "Alt+xy" falls through to typed characters.
      AddKey(std::string{'\0', AltScanCode(token[4])}, delay);
      delay = 0;
    } else if (const auto mouse = ScriptedMouse(token)) {
      AddKey(MouseKey(*mouse), delay);
      delay = 0;
    } else if (token.starts_with("Wait:")) {
      // strtod yields 0 for an unreadable number, so "Wait:abc" adds no delay.
      delay = std::strtod(std::string(token.substr(5)).c_str(), nullptr);
    } else {
      for (char c : token) {
        AddKey(std::string(1, c), delay);
        delay = 0;
      }
    }
  }
}

bool ScriptedConsole::NextKeyDue() const {
  // The 1e-9 allows for rounding in summed poll costs, so ten polls of 0.0001 still reach a key
  // with delay 0.001.
  return !keys_.empty() && now_ >= lastRead_ + keys_.front().delay - 1e-9;
}

// Callers must have checked that keys_ is not empty.
std::string ScriptedConsole::TakeKey() {
  std::string key = std::move(keys_.front().text);
  keys_.pop_front();
  lastRead_ = now_;
  idle_ = 0;
  return key;
}

void ScriptedConsole::NoteIdle(double seconds) {
  // Waiting while keys remain is not idle; only time after the script ran out counts, e.g. 61
  // one-second Sleeps on an empty queue pass the default limit of 60.
  if (!keys_.empty()) return;
  idle_ += seconds;
  if (idle_ > idleLimit_) throw ScriptEnded{};
}

void ScriptedConsole::DropMouseNotTaken() {
  while (!keys_.empty() && !Deliverable(keys_.front().text)) keys_.pop_front();
}

std::string ScriptedConsole::ReadKey() {
  DropMouseNotTaken();
  // Each poll costs virtual time, so a program polling in a loop eventually reaches a delayed key.
  now_ += pollCost_;
  if (NextKeyDue()) return TakeKey();
  return "";
}

std::string ScriptedConsole::WaitKeyFor(int timeout_ms) {
  const double timeout = timeout_ms / 1000.0;
  DropMouseNotTaken();
  if (!keys_.empty()) {
    // With now_ 100, lastRead_ 100, delay 0.3 and 500 ms, the key is due at 100.3 and the clock
    // stops there; with delay 2 the full 0.5 s passes and "" comes back.
    const double due = lastRead_ + keys_.front().delay;
    if (due <= now_ + timeout) {
      if (due > now_) now_ = due;
      return TakeKey();
    }
  }
  now_ += timeout;
  NoteIdle(timeout);
  return "";
}

std::string ScriptedConsole::WaitKey() {
  DropMouseNotTaken();
  // Rows are recorded before the empty check, so a dialog still open when the script runs out is
  // in the rows seen.
  NoteRowsSeen();
  if (keys_.empty()) throw ScriptEnded{};
  const double due = lastRead_ + keys_.front().delay;
  if (due > now_) now_ = due;
  return TakeKey();
}

void ScriptedConsole::FlushKeys() {
  // keepOnFlush_ starts true, so nothing is dropped unless a test turns it off; keys whose delay
  // has not yet passed always stay.
  if (keepOnFlush_) return;
  // Only the keys that have already arrived are dropped.
  while (NextKeyDue()) keys_.pop_front();
}

void ScriptedConsole::Sleep(int ms) {
  now_ += ms / 1000.0;
  // Unlike Hold, a Sleep counts toward the idle limit.
  NoteIdle(ms / 1000.0);
}

double ScriptedConsole::Random() {
  if (!fixedRandom_.empty()) {
    // The list repeats: {0.1, 0.2} gives 0.1, 0.2, 0.1 and so on.
    const double v = fixedRandom_[fixedIndex_ % fixedRandom_.size()];
    ++fixedIndex_;
    return v;
  }
  // 64-bit linear congruential generator: repeatable across platforms.
  seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
  // The top 53 bits of the state scaled by 1/2^53 give a value in [0, 1).
  return static_cast<double>(seed_ >> 11) * (1.0 / 9007199254740992.0);
}

void ScriptedConsole::Randomize(double seed) {
  // Seeds are truncated to thousandths before adding 1, so 0 and 0.0004 both give state 1, the
  // same as the default.
  seed_ = static_cast<uint64_t>(std::fabs(seed) * 1000.0) + 1;
}

void ScriptedConsole::SetRandomValues(std::vector<double> values) {
  fixedRandom_ = std::move(values);
  fixedIndex_ = 0;
}

std::string ScriptedConsole::RunShell() {
  // A set failure returns its reason without counting a run or touching the screen.
  if (!shellFailure_.empty()) return shellFailure_;
  ++shellRuns_;
  // A shell scribbles over the terminal; the caller must bring the game
  // screen back from its own copy. The program's current colours and cursor
  // are its own and stay as they were.
  const int fore = screen_.Fore(), back = screen_.Back();
  const int row = screen_.CursorRow(), col = screen_.CursorCol();
  screen_.Color(2, 1);
  screen_.Clear();
  screen_.Print("$ exit");
  screen_.Color(fore, back);
  screen_.Locate(row, col);
  return "";
}

// Throwing lets the test catch the exit code; nothing returns from here.
void ScriptedConsole::EndProgram(int code) { throw ProgramExit{code}; }

void ScriptedConsole::NoteRowsSeen() {
  // A set keeps each distinct row text once, without the order in which rows were seen.
  for (int r = 1; r <= Screen::Rows; ++r) rowsSeen_.insert(screen_.RowText(r));
}

bool ScriptedConsole::Showed(std::string_view text) const {
  for (const std::string& row : rowsSeen_) {
    // Matching is within one row, so text split over two rows is not found.
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

std::string ScriptedConsole::RowUtf8(int row) const {
  std::string out;
  for (int c = 1; c <= Screen::Cols; ++c) {
    // Each cell's code page 437 byte becomes one Unicode character encoded as UTF-8, so a row has
    // 80 characters but can have more bytes.
    AppendUtf8(out, Cp437ToUnicode[screen_.At(row, c).ch]);
  }
  return out;
}

std::vector<std::string> ScriptedConsole::Dump() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= Screen::Rows; ++r) rows.push_back(RowUtf8(r));
  return rows;
}

std::vector<std::string> ScriptedConsole::ForeMap() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= Screen::Rows; ++r) {
    std::string row;
    // Each colour index picks one hex digit, e.g. 14 becomes 'e'.
    for (int c = 1; c <= Screen::Cols; ++c) row += "0123456789abcdef"[screen_.At(r, c).fore];
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> ScriptedConsole::BackMap() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= Screen::Rows; ++r) {
    std::string row;
    for (int c = 1; c <= Screen::Cols; ++c) row += "0123456789abcdef"[screen_.At(r, c).back];
    rows.push_back(row);
  }
  return rows;
}

}  // namespace lumora
