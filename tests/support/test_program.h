// A fresh program state over a scripted console, for unit, screen and flow
// tests. Each test gets its own screen, console and state, and runs in a
// scratch working directory of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/screen.h"
#include "model/program.h"
#include "support/scripted_console.h"

namespace lumora::testing {

struct TestProgram {
  TestProgram();
  ~TestProgram();

  Screen screen;
  ScriptedConsole con{screen};
  std::unique_ptr<Program> g;

  // The state as start-up leaves it before the help: list colours, piece
  // set sizes, ShowLevel 1, palette, and the given game set up.
  void StartAs(int game);

  // Screen rows (1-based, inclusive) as UTF-8 text.
  std::vector<std::string> Rows(int first, int last) const;
  // A rectangle of the screen (1-based, inclusive) as UTF-8 text.
  std::vector<std::string> Area(int top, int left, int bottom, int right) const;

  std::filesystem::path dir;  // scratch working directory
  std::filesystem::path oldDir;
};

// Reads a file beside the tests as lines (no line ends).
std::vector<std::string> ReadLines(const std::filesystem::path& path);
// Reads a whole file as bytes.
std::string ReadBytes(const std::filesystem::path& path);

}  // namespace lumora::testing
