/*
 * Counts the solutions of a board picture by plain backtracking. CountByExactCover drops the
 * pieces already drawn on the board and checks that the open cells number five per remaining
 * piece. Cover::Search then fills the first open cell in reading order with each remaining piece
 * in each orientation, which Orientations builds from the drawn pictures through Drawn and Normal.
 * Every full cover adds one to the solution count and puts its least image under the board's
 * symmetries into the distinct set, so solutions that are symmetric to each other share one entry.
 */
#include "exact_cover_count.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>

#include "model/board_symmetry.h"

namespace lumora::testing {

namespace {

using Shape = std::vector<std::pair<int, int>>;

// Each pentomino as rows of a picture, '/' between the rows.
Shape Drawn(std::string_view picture) {
  // Each 'o' is a cell and every other character only moves the column on, so "oo/o " gives (0,0),
  // (0,1), (1,0).
  Shape shape;
  int r = 0;
  int c = 0;
  for (char ch : picture) {
    if (ch == '/') {
      ++r;
      c = 0;
    } else {
      if (ch == 'o') shape.push_back({r, c});
      ++c;
    }
  }
  return shape;
}

// Sorts the cells, then shifts them so the top row is 0 and the leftmost column is 0, so that
// turned copies differing only by position compare equal in the set. {(0,2),(1,1)} becomes
// {(0,1),(1,0)}.
Shape Normal(Shape shape) {
  std::sort(shape.begin(), shape.end());
  const auto [r0, c0] = shape.front();
  int cmin = c0;
  for (const auto& [r, c] : shape) cmin = std::min(cmin, c);
  for (auto& [r, c] : shape) {
    r -= r0;
    c -= cmin;
  }
  return shape;
}

// Every orientation, each as offsets from its first cell in reading order.
std::vector<Shape> Orientations(char letter) {
  static constexpr std::pair<char, std::string_view> Pieces[] = {
      {'F', " oo/oo / o "}, {'I', "ooooo"},     {'L', "o/o/o/oo"},    {'N', " o/ o/oo/o "},
      {'P', "oo/oo/o "},    {'T', "ooo/ o / o "}, {'U', "o o/ooo"},   {'V', "o  /o  /ooo"},
      {'W', "o  /oo / oo"}, {'X', " o /ooo/ o "}, {'Y', " o/oo/ o/ o"}, {'Z', "oo / o / oo"}};
  Shape shape;
  for (const auto& [l, picture] : Pieces) {
    if (l == letter) shape = Drawn(picture);
  }
  std::set<Shape> all;
  for (int flip = 0; flip < 2; ++flip) {
    for (int turn = 0; turn < 4; ++turn) {
      all.insert(Normal(shape));
      // A quarter turn, (r,c) to (c,-r); after four turns the shape is back where it started,
      // ready for the mirror.
      for (auto& [r, c] : shape) std::tie(r, c) = std::pair{c, -r};
    }
    for (auto& [r, c] : shape) c = -c;
  }
  std::vector<Shape> out;
  for (const Shape& s : all) {
    Shape moved;
    // Offsets are taken from the first sorted cell, the topmost and leftmost in its row, because
    // Search lays that cell on the first open cell; other cells may get negative columns.
    for (const auto& [r, c] : s) moved.push_back({r - s.front().first, c - s.front().second});
    out.push_back(moved);
  }
  return out;
}

struct Cover {
  const BoardPicture& board;
  std::vector<std::string> rows;
  std::string left;
  ExactCoverCount count;

  // Bounds are checked per row, so a ragged picture's short rows are simply not free past their
  // end.
  bool Free(int r, int c) const {
    return r >= 0 && c >= 0 && r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size()) &&
           rows[r][c] == CellToCover;
  }

  void Search() {
    int r0 = -1;
    int c0 = -1;
    // The loop stops at the first row with an open cell, so (r0, c0) is the first open cell in
    // reading order.
    for (int r = 0; r < static_cast<int>(rows.size()) && r0 < 0; ++r) {
      const size_t c = rows[r].find(CellToCover);
      if (c != std::string::npos) r0 = r, c0 = static_cast<int>(c);
    }
    // No open cell left means every cell is covered: one solution.
    if (r0 < 0) {
      ++count.solutions;
      count.distinct.insert(LeastImage(board, rows));
      return;
    }
    // A used piece is set to '-' in place rather than erased, so index i stays valid and the
    // letter can be put back after the recursion.
    for (size_t i = 0; i < left.size(); ++i) {
      const char letter = left[i];
      if (letter == '-') continue;
      for (const Shape& shape : Orientations(letter)) {
        const bool fits = std::all_of(shape.begin(), shape.end(),
                                      [&](const auto& rc) { return Free(r0 + rc.first, c0 + rc.second); });
        if (!fits) continue;
        for (const auto& [r, c] : shape) rows[r0 + r][c0 + c] = letter;
        left[i] = '-';
        Search();
        left[i] = letter;
        // Undoing the placement leaves rows as it was, so the next orientation and the caller see
        // an unchanged board.
        for (const auto& [r, c] : shape) rows[r0 + r][c0 + c] = CellToCover;
      }
    }
  }
};

}  // namespace

// Starting from rows itself keeps the unmapped picture in the comparison; std::min compares the
// pictures row by row as strings.
std::vector<std::string> LeastImage(const BoardPicture& board, const std::vector<std::string>& rows) {
  std::vector<std::string> least = rows;
  for (SquareMap map : BoardSymmetries(board)) least = std::min(least, MapRows(rows, map));
  return least;
}

ExactCoverCount CountByExactCover(const BoardPicture& board) {
  // The search works on its own copy of the rows, and left starts empty.
  Cover cover{board, board.rows, "", {}};
  int cells = 0;
  for (const std::string& row : board.rows) cells += static_cast<int>(std::count(row.begin(), row.end(), CellToCover));
  // A letter already present somewhere in the rows is a piece in place and is not searched.
  for (char letter : board.pieces) {
    const bool inPlace = std::any_of(board.rows.begin(), board.rows.end(),
                                     [letter](const std::string& row) { return row.find(letter) != std::string::npos; });
    if (!inPlace) cover.left += letter;
  }
  // Seven remaining pieces need exactly 35 open cells; any other count returns zero solutions
  // without searching.
  if (cells != 5 * static_cast<int>(cover.left.size())) return {};
  cover.Search();
  return cover.count;
}

}  // namespace lumora::testing
