#include "support/exact_cover.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace lumora::testing {
namespace {

// The dancing links: node 0 is the root, nodes 1..columnCount the column
// headers, then one node a row and column, linked in four directions.
class DancingLinks {
 public:
  DancingLinks(int columnCount, const std::vector<std::vector<int>>& rows) {
    const int headers = columnCount + 1;
    for (int i = 0; i < headers; ++i) AddNode(i, -1, i == 0 ? 0 : i);
    for (int i = 0; i < headers; ++i) {
      left_[i] = (i + headers - 1) % headers;
      right_[i] = (i + 1) % headers;
    }
    size_.assign(headers, 0);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) AddRow(r, rows[r]);
  }

  std::uint64_t Count(const std::function<void(const std::vector<int>&)>& onCover) {
    onCover_ = &onCover;
    covers_ = 0;
    Search();
    return covers_;
  }

 private:
  int AddNode(int self, int row, int column) {
    left_.push_back(self);
    right_.push_back(self);
    up_.push_back(self);
    down_.push_back(self);
    column_.push_back(column);
    row_.push_back(row);
    return self;
  }

  void AddRow(int row, const std::vector<int>& columns) {
    int first = -1;
    for (const int c : columns) {
      const int header = c + 1;
      const int node = AddNode(static_cast<int>(left_.size()), row, header);
      up_[node] = up_[header];
      down_[node] = header;
      down_[up_[header]] = node;
      up_[header] = node;
      ++size_[header];
      if (first < 0) {
        first = node;
        continue;
      }
      left_[node] = left_[first];
      right_[node] = first;
      right_[left_[first]] = node;
      left_[first] = node;
    }
  }

  void Cover(int c) {
    right_[left_[c]] = right_[c];
    left_[right_[c]] = left_[c];
    for (int i = down_[c]; i != c; i = down_[i]) {
      for (int j = right_[i]; j != i; j = right_[j]) {
        down_[up_[j]] = down_[j];
        up_[down_[j]] = up_[j];
        --size_[column_[j]];
      }
    }
  }

  void Uncover(int c) {
    for (int i = up_[c]; i != c; i = up_[i]) {
      for (int j = left_[i]; j != i; j = left_[j]) {
        ++size_[column_[j]];
        down_[up_[j]] = j;
        up_[down_[j]] = j;
      }
    }
    right_[left_[c]] = c;
    left_[right_[c]] = c;
  }

  // Knuth's Algorithm X, always on the column with the fewest rows.
  void Search() {
    if (right_[0] == 0) {
      ++covers_;
      if (*onCover_) (*onCover_)(chosen_);
      return;
    }
    int best = right_[0];
    for (int c = right_[best]; c != 0; c = right_[c]) {
      if (size_[c] < size_[best]) best = c;
    }
    if (size_[best] == 0) return;
    Cover(best);
    for (int r = down_[best]; r != best; r = down_[r]) {
      chosen_.push_back(row_[r]);
      for (int j = right_[r]; j != r; j = right_[j]) Cover(column_[j]);
      Search();
      for (int j = left_[r]; j != r; j = left_[j]) Uncover(column_[j]);
      chosen_.pop_back();
    }
    Uncover(best);
  }

  std::vector<int> left_, right_, up_, down_, column_, row_, size_;
  std::vector<int> chosen_;
  std::uint64_t covers_ = 0;
  const std::function<void(const std::vector<int>&)>* onCover_ = nullptr;
};

// The twelve pentominoes, drawn here once more so that the counter depends
// on nothing of the game.
struct Pentomino {
  char letter;
  std::vector<std::string> picture;
};
const std::vector<Pentomino>& Pentominoes() {
  static const std::vector<Pentomino> pieces = {
      {'F', {".##", "##.", ".#."}}, {'I', {"#####"}},
      {'L', {"####", "#..."}},      {'N', {"##..", ".###"}},
      {'P', {"##", "##", "#."}},    {'T', {"###", ".#.", ".#."}},
      {'U', {"#.#", "###"}},        {'V', {"#..", "#..", "###"}},
      {'W', {"#..", "##.", ".##"}}, {'X', {".#.", "###", ".#."}},
      {'Y', {"####", ".#.."}},      {'Z', {"##.", ".#.", ".##"}},
  };
  return pieces;
}

using Picture = std::vector<std::string>;

// One of the eight maps of the square: transposes when bit 2 is set, then
// turns the rows upside down (bit 0) and each row back to front (bit 1).
Picture MapPicture(const Picture& picture, int map) {
  const int height = static_cast<int>(picture.size());
  const int width = static_cast<int>(picture.front().size());
  const bool transpose = (map & 4) != 0;
  Picture mapped(transpose ? width : height, std::string(transpose ? height : width, ' '));
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) mapped[transpose ? c : r][transpose ? r : c] = picture[r][c];
  }
  if (map & 1) std::reverse(mapped.begin(), mapped.end());
  if (map & 2) {
    for (std::string& row : mapped) std::reverse(row.begin(), row.end());
  }
  return mapped;
}

// The squares of each orientation of a piece as (row, column) pairs.
std::vector<std::vector<std::pair<int, int>>> Orientations(const Picture& piece) {
  std::set<Picture> seen;
  std::vector<std::vector<std::pair<int, int>>> orientations;
  for (int map = 0; map < 8; ++map) {
    const Picture mapped = MapPicture(piece, map);
    if (!seen.insert(mapped).second) continue;
    std::vector<std::pair<int, int>> squares;
    for (int r = 0; r < static_cast<int>(mapped.size()); ++r) {
      for (int c = 0; c < static_cast<int>(mapped[r].size()); ++c) {
        if (mapped[r][c] == '#') squares.push_back({r, c});
      }
    }
    orientations.push_back(std::move(squares));
  }
  return orientations;
}

struct Placement {
  char letter;
  std::vector<std::pair<int, int>> cells;  // sorted
  std::uint64_t images = 1;                // the placements that the board's symmetries make of it
};

// The letters of the set that are not on the board.
std::string PiecesToLay(const BoardPicture& board) {
  std::string letters;
  for (const char letter : board.pieces) {
    const bool inPlace =
        std::any_of(board.rows.begin(), board.rows.end(),
                    [&](const std::string& row) { return row.find(letter) != std::string::npos; });
    if (!inPlace) letters += letter;
  }
  return letters;
}

// Every placement of each piece to lay on the cells to cover.
std::vector<Placement> Placements(const BoardPicture& board, const std::string& toLay) {
  std::vector<Placement> placements;
  for (const Pentomino& piece : Pentominoes()) {
    if (toLay.find(piece.letter) == std::string::npos) continue;
    for (const auto& squares : Orientations(piece.picture)) {
      for (int r = 0; r < board.height; ++r) {
        for (int c = 0; c < board.width; ++c) {
          Placement p{piece.letter, {}};
          for (const auto& [dr, dc] : squares) {
            const int row = r + dr, column = c + dc;
            if (row >= board.height || column >= board.width || board.rows[row][column] != '.')
              break;
            p.cells.push_back({row, column});
          }
          if (p.cells.size() != squares.size()) continue;
          std::sort(p.cells.begin(), p.cells.end());
          placements.push_back(std::move(p));
        }
      }
    }
  }
  return placements;
}

// Where a map of the square (as MapPicture) takes a cell of a board of that size.
std::pair<int, int> MapCell(std::pair<int, int> cell, int map, int height, int width) {
  auto [r, c] = cell;
  if (map & 4) {
    std::swap(r, c);
    std::swap(height, width);
  }
  if (map & 1) r = height - 1 - r;
  if (map & 2) c = width - 1 - c;
  return {r, c};
}

// The board's symmetries take each solution with a piece at one placement to
// as many solutions with it at each image of that placement: so the counter
// lays one piece only at the least placement of each orbit and counts each
// solution found as many times as that placement has images. The piece is
// the one with the fewest orbits, which the search then tries first.
void KeepOneOfEachOrbit(const BoardPicture& board, const std::vector<int>& symmetries,
                        std::vector<Placement>& placements) {
  std::map<char, std::vector<Placement>> kept;
  for (Placement& p : placements) {
    std::set<std::vector<std::pair<int, int>>> images;
    for (const int map : symmetries) {
      std::vector<std::pair<int, int>> image;
      for (const auto& cell : p.cells)
        image.push_back(MapCell(cell, map, board.height, board.width));
      std::sort(image.begin(), image.end());
      images.insert(image);
    }
    if (*images.begin() != p.cells) continue;
    p.images = images.size();
    kept[p.letter].push_back(p);
  }
  if (kept.empty()) return;
  const auto fewest = std::min_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
    return a.second.size() < b.second.size();
  });
  std::vector<Placement> reduced = fewest->second;
  for (const Placement& p : placements) {
    if (p.letter != fewest->first) reduced.push_back({p.letter, p.cells, 1});
  }
  placements = std::move(reduced);
}

std::vector<int> BoardSymmetries(const BoardPicture& board) {
  std::vector<int> symmetries;
  for (int map = 0; map < 8; ++map) {
    if (MapPicture(board.rows, map) == board.rows) symmetries.push_back(map);
  }
  return symmetries;
}

Picture LeastOf(const Picture& picture, const std::vector<int>& symmetries) {
  Picture least = picture;
  for (const int map : symmetries) least = std::min(least, MapPicture(picture, map));
  return least;
}

}  // namespace

std::uint64_t CountExactCovers(int columnCount, const std::vector<std::vector<int>>& rows,
                               const std::function<void(const std::vector<int>& chosen)>& onCover) {
  DancingLinks links(columnCount, rows);
  return links.Count(onCover);
}

Picture LeastPicture(const BoardPicture& board, const Picture& picture) {
  return LeastOf(picture, BoardSymmetries(board));
}

CoverCounts CountBoardCovers(const BoardPicture& board,
                             const std::function<void(const Picture&)>& onSolution,
                             CoverSymmetry symmetry) {
  std::vector<std::vector<int>> cellColumn(board.height, std::vector<int>(board.width, -1));
  int columns = 0;
  for (int r = 0; r < board.height; ++r) {
    for (int c = 0; c < board.width; ++c) {
      if (board.rows[r][c] == '.') cellColumn[r][c] = columns++;
    }
  }
  const std::vector<int> symmetries = BoardSymmetries(board);
  const std::string letters = PiecesToLay(board);
  std::vector<Placement> placements = Placements(board, letters);
  if (symmetry == CoverSymmetry::Use) KeepOneOfEachOrbit(board, symmetries, placements);
  std::vector<std::vector<int>> rows;
  for (const Placement& p : placements) {
    std::vector<int> row;
    for (const auto& [r, c] : p.cells) row.push_back(cellColumn[r][c]);
    row.push_back(columns + static_cast<int>(letters.find(p.letter)));
    rows.push_back(std::move(row));
  }
  std::set<Picture> distinct;
  CoverCounts counts;
  CountExactCovers(columns + static_cast<int>(letters.size()), rows,
                   [&](const std::vector<int>& chosen) {
                     Picture solution = board.rows;
                     std::uint64_t images = 1;
                     for (const int row : chosen) {
                       for (const auto& [r, c] : placements[row].cells)
                         solution[r][c] = placements[row].letter;
                       images *= placements[row].images;
                     }
                     counts.all += images;
                     if (distinct.insert(LeastOf(solution, symmetries)).second && onSolution)
                       onSolution(solution);
                   });
  counts.distinct = distinct.size();
  return counts;
}

}  // namespace lumora::testing
