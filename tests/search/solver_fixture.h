// Positions for the solver tests, written as rows of the playable area: a
// piece letter per cell, "." for an empty cell, "#" for a wall.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/placement.h"
#include "model/program.h"

namespace lumora::testing {

using Rows = std::vector<std::string>;

// Solutions found by the search, as reference positions.
inline const Rows kThreeByTwenty = {
    "UUXPPPLLLLFTTTWWZVVV",
    "UXXXPPLNNFFFTWWYZZZV",
    "UUXIIIIINNNFTWYYYYZV",
};
inline const Rows kSixByTen = {
    "UUXFFIIIII", "UXXXFFWVVV", "UUXTFWWZZV", "PTTTWWNNZV", "PPLTNNNYZZ", "PPLLLLYYYY",
};
inline const Rows kVartel = {
    "AAARRRUUU", "A#ARLNNNU", "AAARLNUUU", "AFARLNNNI", "FFFTLLWWI",
    "BFTTTWWSI", "BFFTMWESS", "BBTTMMEES", "BBYYYMMEE",
};

inline int PieceOfLetter(const Program& g, char letter) {
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    if (g.board.PieceLetter[p] == std::string(1, letter)) return p;
  }
  return 0;
}

// The cells of piece p in orientation o with its anchor at cell a.
inline std::set<int> ShapeCells(const Program& g, int p, int o, int a) {
  std::set<int> cells;
  const int k = g.board.PieceState[p][ShapeBase] + o;
  int cell = a;
  for (int j = 0; j <= g.board.ShapeSteps; ++j) {
    cell += g.board.ShapeTable[k][j];
    cells.insert(cell);
  }
  return cells;
}

// Puts the position on the empty board as the editor leaves it for a
// search: the pieces, NextLevel, and the scan start BoardWidth + 1 in
// LevelCell 0 .. NextLevel.
inline void PutPosition(Program& g, const Rows& rows) {
  std::vector<std::set<int>> cells(16);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      const int cell = (r + 1) * g.board.BoardWidth + c + 1;
      const char ch = rows[r][c];
      if (ch == '#') {
        g.board.BoardGrid[cell] = WallCell;
      } else if (ch != '.') {
        const int p = PieceOfLetter(g, ch);
        ASSERT_NE(p, 0) << "no piece " << ch;
        cells[p].insert(cell);
      }
    }
  }
  int placed = 0;
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    if (cells[p].empty()) continue;
    const int anchor = *cells[p].begin();
    bool found = false;
    for (int o = 1; o <= g.board.PieceState[p][OrientationCount] && !found; ++o) {
      if (ShapeCells(g, p, o, anchor) == cells[p]) {
        PlacePieceUnchecked(g.board, p, o, anchor);
        found = g.board.PieceState[p][Orientation] == o;
      }
    }
    ASSERT_TRUE(found) << "piece " << g.board.PieceLetter[p] << " does not fit";
    ++placed;
  }
  g.board.NextLevel = static_cast<int16_t>(placed + 1);
  for (int level = 0; level <= g.board.NextLevel; ++level) {
    g.board.LevelCell[level] = static_cast<int16_t>(g.board.BoardWidth + 1);
  }
}

// The board as rows in the same notation.
inline Rows BoardRows(const Program& g) {
  Rows rows;
  for (int r = 1; r <= g.board.BoardHeight; ++r) {
    std::string row;
    for (int c = 1; c <= g.board.BoardWidth - 2; ++c) {
      const int value = g.board.BoardGrid[r * g.board.BoardWidth + c];
      if (value == EmptyCell) {
        row += '.';
      } else if (value == WallCell) {
        row += '#';
      } else {
        row += g.board.PieceLetter[value];
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// The rows with every cell of the given letters emptied.
inline Rows Without(Rows rows, const std::string& letters) {
  for (std::string& row : rows) {
    for (char& ch : row) {
      if (letters.find(ch) != std::string::npos) ch = '.';
    }
  }
  return rows;
}

inline long long PiecesPut(const Program& g) {
  long long pieces = 0;
  for (int level = 1; level <= g.board.PieceCount; ++level)
    pieces += g.search.PlacementsAtLevel[level];
  return pieces;
}

}  // namespace lumora::testing
