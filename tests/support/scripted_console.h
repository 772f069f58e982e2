// The console of the tests: keys come from a script, time is a virtual clock
// that advances only when the program sleeps, waits or polls, beeps are
// counted, and the screen can be dumped as text and colour maps.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace lumora {

// Thrown when the program waits for a key after the script has run out, so
// that a flow test ends instead of hanging.
struct ScriptEnded {};

// Thrown by EndProgram, so that a test can see the exit code without its
// process ending.
struct ProgramExit {
  int code;
};

class ScriptedConsole final : public Console {
 public:
  explicit ScriptedConsole(Screen& screen);

  // Appends keys from a script of space-separated tokens. Named keys:
  // Enter Esc Up Down Left Right PgUp PgDn Home End Ins Del Bksp Tab Space
  // CtrlC CtrlEnter CtrlY F1 F2 Alt+<letter>; the mouse events
  // "Click:<row>,<col>", "WheelUp" and "WheelDown" (which reach only reads
  // that take the mouse); "Wait:<seconds>" makes the next key
  // arrive that much virtual time after the previous one was read (or after
  // now). Any other token is typed character by character ("X", "abc").
  void Script(std::string_view script);
  // Appends one key text exactly as given.
  void AddKey(std::string key, double delaySeconds = 0);
  size_t PendingKeys() const { return keys_.size(); }

  // Console services.
  void Refresh() override { ++refreshes_; }
  void Present() override { ++presents_; }
  std::string ReadKey() override;
  std::string WaitKeyFor(int timeout_ms) override;
  std::string WaitKey() override;
  void FlushKeys() override;
  double Clock() override { return now_; }
  // The virtual time passed, which SetClock does not move.
  double SteadyClock() override { return now_ - clockSet_; }
  void Sleep(int ms) override;
  // Virtual time passes; a program holding its pace is busy, not idle.
  void Hold(int ms) override { now_ += ms / 1000.0; }
  void Beep() override { beeps_.push_back(now_); }
  int ColourCount() const override { return colourCount_; }
  double Random() override;
  void Randomize(double seed) override;
  std::string RunShell() override;
  [[noreturn]] void EndProgram(int code) override;

  // Test controls.
  // Sets the time of day, as a change of the system time does: the steady
  // clock and the keys' delays run on unmoved.
  void SetClock(double seconds) {
    const double moved = seconds - now_;
    clockSet_ += moved;
    lastRead_ += moved;
    now_ = seconds;
  }
  void Advance(double seconds) { now_ += seconds; }
  // Virtual time a non-waiting key read takes.
  void SetPollCost(double seconds) { pollCost_ = seconds; }
  // Lets the search call its controls only every `stride` placements, as
  // on the terminal.
  void SetControlsStride(int stride) { controlsStride_ = stride; }
  // How long the program may wait for keys after the script ran out before
  // ScriptEnded is thrown.
  void SetIdleLimit(double seconds) { idleLimit_ = seconds; }
  // Makes FlushKeys keep the scripted keys (keys typed ahead in a test are
  // meant to be read even when the program empties the buffer first).
  void KeepKeysOnFlush(bool keep) { keepOnFlush_ = keep; }
  // Makes every later shell fail to start, for the reason given ("" lets
  // it run again).
  void FailShell(std::string reason) { shellFailure_ = std::move(reason); }
  // The colours the console claims to show (16 unless set).
  void SetColourCount(int count) { colourCount_ = count; }
  // Fixes the random numbers to a repeating list.
  void SetRandomValues(std::vector<double> values);

  const std::vector<double>& Beeps() const { return beeps_; }
  // Whether some row of the screen held text while the program waited for
  // a key: what a player could read, in a dialog since closed as well.
  bool Showed(std::string_view text) const;
  // Every distinct row seen while the program waited for a key.
  const std::set<std::string>& RowsSeenAtWaits() const { return rowsSeen_; }
  // Starts the record of rows seen afresh.
  void ForgetRowsSeen() { rowsSeen_.clear(); }
  int ShellRuns() const { return shellRuns_; }
  int Presents() const { return presents_; }

  // The visible page as 25 rows of UTF-8 text (trailing blanks kept).
  std::vector<std::string> Dump() const;
  // One row of the visible page as UTF-8 text.
  std::string RowUtf8(int row) const;
  // 25 rows of 80 hex digits: the foreground or background colour of each
  // cell.
  std::vector<std::string> ForeMap() const;
  std::vector<std::string> BackMap() const;

 private:
  struct ScriptedKey {
    std::string text;
    double delay;  // seconds after the previous read
  };
  bool NextKeyDue() const;
  std::string TakeKey();
  // Mouse events that reach a read that does not take the mouse are lost.
  void DropMouseNotTaken();
  void NoteIdle(double seconds);
  void NoteRowsSeen();

  std::deque<ScriptedKey> keys_;
  double now_ = 10 * 3600.0;
  double clockSet_ = 0;  // how far SetClock moved the time of day in all
  double lastRead_ = 10 * 3600.0;
  double pollCost_ = 0.0001;
  double idleLimit_ = 60;
  double idle_ = 0;
  bool keepOnFlush_ = true;
  std::vector<double> beeps_;
  std::set<std::string> rowsSeen_;
  int shellRuns_ = 0;
  std::string shellFailure_;
  int colourCount_ = 16;
  int presents_ = 0;
  int refreshes_ = 0;
  uint64_t seed_ = 1;
  std::vector<double> fixedRandom_;
  size_t fixedIndex_ = 0;
};

}  // namespace lumora
