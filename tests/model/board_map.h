// The board grid as text for tests: one character per cell, row by row,
// "#" for a wall, "." for an empty cell, a piece as its number in hex.
#pragma once

#include <string>
#include <vector>

#include "model/program.h"

namespace lumora::testing {

inline std::vector<std::string> BoardMap(const Program& g) {
  std::vector<std::string> rows;
  for (int r = 0; r < g.board.BoardHeight + 2; ++r) {
    std::string row;
    for (int c = 0; c < g.board.BoardWidth; ++c) {
      const int v = g.board.BoardGrid[r * g.board.BoardWidth + c];
      row += v == WallCell ? '#' : v == EmptyCell ? '.' : "0123456789abcdef"[v & 15];
    }
    rows.push_back(row);
  }
  return rows;
}

inline int CountCells(const Program& g, int value, int first, int last) {
  int n = 0;
  for (int i = first; i <= last; ++i) n += g.board.BoardGrid[i] == value;
  return n;
}

}  // namespace lumora::testing
