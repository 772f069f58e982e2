// Helpers for the toolkit's screen tests: a busy backdrop that shows any
// cell a dialog forgets to give back, whole-screen snapshots, and expected
// screens kept as text files beside the tests.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"
#include "support/scripted_console.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace lumora::testing {

struct ScreenShot {
  std::vector<std::string> text, fore, back;
  bool operator==(const ScreenShot&) const = default;
};

inline ScreenShot Shot(const ScriptedConsole& con) {
  return {con.Dump(), con.ForeMap(), con.BackMap()};
}

// Every cell a glyph and colour pair that differs from its neighbours.
inline void PaintBackdrop(Screen& s) {
  for (int r = 1; r <= Screen::Rows; ++r) {
    for (int c = 1; c <= Screen::Cols; ++c) {
      s.Locate(r, c);
      s.Color((r + c) % 16, (r * 3 + c) % 16);
      s.PutByte(static_cast<uint8_t>(33 + (r * 7 + c) % 90));
    }
  }
  s.Color(7, 0);
  s.Locate(1, 1);
}

inline std::string TrimRight(std::string row) {
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

// The visible page, blanks at the row ends left off.
inline std::vector<std::string> TrimmedDump(const ScriptedConsole& con) {
  std::vector<std::string> rows = con.Dump();
  for (std::string& row : rows) row = TrimRight(row);
  return rows;
}

// An expected screen from tests/ui/data: 25 lines of UTF-8 text.
inline std::vector<std::string> ExpectedScreen(const std::string& name) {
  std::vector<std::string> rows = ReadLines(std::string(TestDataDir) + "/" + name);
  for (std::string& row : rows) row = TrimRight(row);
  rows.resize(Screen::Rows);
  return rows;
}

// Screen text from column `from` on, `count` cells (code page 437 bytes).
inline std::string Cells(const Screen& s, int row, int from, int count) {
  return s.RowText(row).substr(static_cast<size_t>(from - 1), static_cast<size_t>(count));
}

}  // namespace lumora::testing
