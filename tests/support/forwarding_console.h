// A console that hands every call on to a scripted console; a test console
// derives from it and overrides only the calls it watches.
#pragma once

#include <string>

#include "console/console.h"
#include "support/scripted_console.h"

namespace lumora::testing {

class ForwardingConsole : public Console {
 public:
  using Console::Console;

  void Refresh() override { Inner().Refresh(); }
  void Present() override { Inner().Present(); }
  // The reads take the mouse when a reader asked this console for it.
  std::string ReadKey() override {
    MouseScope mouse(Inner(), TakesMouse());
    return Inner().ReadKey();
  }
  std::string WaitKeyFor(int timeout_ms) override {
    MouseScope mouse(Inner(), TakesMouse());
    return Inner().WaitKeyFor(timeout_ms);
  }
  std::string WaitKey() override {
    MouseScope mouse(Inner(), TakesMouse());
    return Inner().WaitKey();
  }
  void FlushKeys() override { Inner().FlushKeys(); }
  double Clock() override { return Inner().Clock(); }
  double SteadyClock() override { return Inner().SteadyClock(); }
  void Sleep(int ms) override { Inner().Sleep(ms); }
  void Hold(int ms) override { Inner().Hold(ms); }
  void Beep() override { Inner().Beep(); }
  double Random() override { return Inner().Random(); }
  void Randomize(double seed) override { Inner().Randomize(seed); }
  std::string RunShell() override { return Inner().RunShell(); }
  [[noreturn]] void EndProgram(int code) override { Inner().EndProgram(code); }

 protected:
  virtual ScriptedConsole& Inner() = 0;
};

}  // namespace lumora::testing
