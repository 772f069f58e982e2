// The board on the grid as a canonical text: the same for a position and for
// every rotation or reflection of it that maps the empty board onto itself,
// and for the position with pieces of identical shape (the vartel twins)
// exchanged. Shared by the benchmark and the solver tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/games.h"
#include "model/program.h"

namespace lumora::canonical {

// The shape class of a cell value: the lowest number of the pieces of that
// shape.
inline int CellClass(const Program& g, int value) {
  if (IsVartelSet(g.board)) {
    // Vartel pieces of identical shape: {5, 6}, {7, 8}, {10, 11, 12}, {13, 14}.
    static constexpr int twin[15] = {0, 1, 2, 3, 4, 5, 5, 7, 7, 9, 10, 10, 10, 13, 13};
    if (value >= 0 && value <= 14) return twin[value];
  }
  return value;
}

// The playable rectangle rows 1..H, columns 1..W-2 under one of the eight
// symmetries of a rectangle (transposing ones only for squares), as text.
inline std::string Transformed(const Program& g, int symmetry, bool pieces) {
  const int h = g.board.BoardHeight;
  const int w = g.board.BoardWidth - 2;
  const bool transpose = symmetry >= 4;
  const int outRows = transpose ? w : h;
  const int outCols = transpose ? h : w;
  std::string text;
  text.reserve(static_cast<size_t>(2 * outRows * outCols));
  // Pieces of one shape class are told apart by the order in which they
  // first appear, not by their numbers.
  int ordinal[PieceCapacity] = {};
  int nextOrdinal[PieceCapacity] = {};
  for (int r = 0; r < outRows; ++r) {
    for (int c = 0; c < outCols; ++c) {
      int sr = transpose ? c : r;
      int sc = transpose ? r : c;
      if (symmetry & 1) sr = h - 1 - sr;
      if (symmetry & 2) sc = w - 1 - sc;
      const int value = g.board.BoardGrid[(sr + 1) * g.board.BoardWidth + sc + 1];
      if (pieces) {
        const int shape = CellClass(g, value);
        if (value >= 1 && value <= 14 && ordinal[value] == 0) ordinal[value] = ++nextOrdinal[shape];
        text += static_cast<char>('A' + shape);
        text += static_cast<char>('0' + (value >= 1 && value <= 14 ? ordinal[value] : 0));
      } else {
        text += value == WallCell ? '#' : '.';
      }
    }
  }
  return text;
}

// The symmetries of the current board: those that map its cell pattern
// (walls and playable cells, with the board as it is now) onto itself.
inline std::vector<int> BoardSymmetries(const Program& g) {
  std::vector<int> symmetries;
  const bool square = g.board.BoardHeight == g.board.BoardWidth - 2;
  const std::string identity = Transformed(g, 0, false);
  for (int s = 0; s < (square ? 8 : 4); ++s) {
    if (Transformed(g, s, false) == identity) symmetries.push_back(s);
  }
  return symmetries;
}

inline std::string CanonicalBoard(const Program& g, const std::vector<int>& symmetries) {
  std::string best;
  for (int s : symmetries) {
    std::string text = Transformed(g, s, true);
    if (best.empty() || text < best) best = std::move(text);
  }
  return best;
}

}  // namespace lumora::canonical
