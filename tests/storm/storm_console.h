// A scripted console for key storms: it hands out the scripted keys like
// ScriptedConsole (which it wraps) and, at every key it hands out, checks the
// board rules of the program it watches and, during an Expert game, lets
// the game clock run down by a random amount. Once the keys have run out it
// answers polls with Esc, so that a running search or slide show ends, and
// it gives up when a poll loop does not end even so.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>

#include "model/program.h"
#include "support/forwarding_console.h"
#include "support/scripted_console.h"

namespace lumora::testing {

// What the storm went through: the games set up, and how many keys were
// read while each of a list of screens was showing.
struct StormCoverage {
  std::set<int> games;
  std::map<std::string, uint64_t> screens;
  uint64_t expertKeys = 0;
  uint64_t expertBoardsFilled = 0;
  void Merge(const StormCoverage& other);
  std::string Summary() const;
};

// Thrown when the board rules are broken or the program polls on for ever.
struct StormFault {
  std::string what;
};

class StormConsole final : public ForwardingConsole {
 public:
  StormConsole(Screen& screen, uint64_t seed);

  ScriptedConsole& Script() { return inner_; }
  // The program whose board is checked; nullptr checks nothing.
  void Watch(Program* g) { g_ = g; }
  // While muted, polls see no keys (and Esc once the watched program has
  // found a solution); no key is taken from the script.
  void Mute(bool muted) { muted_ = muted; }
  // Largest number of seconds the Expert clock loses at one key.
  void SetClockDrain(int seconds) { clockDrain_ = seconds; }

  uint64_t KeysHandedOut() const { return keysHandedOut_; }
  StormCoverage& Coverage() { return coverage_; }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  std::mt19937_64& Random64() { return random_; }

  std::string ReadKey() override;
  std::string WaitKeyFor(int timeout_ms) override;
  std::string WaitKey() override;

 protected:
  ScriptedConsole& Inner() override { return inner_; }

 private:
  std::string HandOut(std::string key);
  void Check(const char* when);
  void NoteScreen();

  ScriptedConsole inner_;
  Program* g_ = nullptr;
  std::mt19937_64 random_;
  bool muted_ = false;
  int clockDrain_ = 0;
  uint64_t keysHandedOut_ = 0;
  uint64_t pollsAfterEnd_ = 0;
  StormCoverage coverage_;
};

}  // namespace lumora::testing
