#include "solver/board_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/board_symmetry.h"
#include "solver/board_pieces.h"
#include "solver/board_search.h"

namespace lumora {

namespace {

using Mask = std::uint64_t;
constexpr int MaxCells = 64;
// Random paths through the search tree for the estimate of its size.
constexpr int EstimateProbes = 1024;

// The cells to cover as bits, numbered along the board's short side so that
// the search fills it line by line across the long side and meets dead ends
// early. A board whose bounding box fits in 64 bits numbers the whole box,
// so that a cell's neighbours lie one bit and one line away; a larger one
// numbers only its cells to cover.
struct CellNumbers {
  std::vector<GridCell> at;           // a bit's cell; {-1, -1} for a bit not to cover
  std::vector<std::vector<int>> bit;  // a cell's bit, -1 for a cell not to cover
  Mask notToCover = 0;                // the bits below at.size() that are not cells to cover
  int lineLength = 0;                 // bits a line when the whole box is numbered, else 0
  std::array<Mask, MaxCells> neighbours{};  // a bit's neighbours to cover
};

void FindNeighbours(const BoardPicture& board, CellNumbers& cells) {
  constexpr GridCell Steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (size_t b = 0; b < cells.at.size(); ++b) {
    const GridCell cell = cells.at[b];
    if (cell.row < 0) continue;
    for (const GridCell& step : Steps) {
      const int r = cell.row + step.row;
      const int c = cell.column + step.column;
      if (r < 0 || c < 0 || r >= board.height || c >= board.width) continue;
      const int bit = cells.bit[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (bit >= 0) cells.neighbours[b] |= Mask{1} << bit;
    }
  }
}

// Nothing for a board with more cells to cover than bits.
std::optional<CellNumbers> NumberCells(const BoardPicture& board) {
  CellNumbers cells;
  cells.bit.assign(static_cast<size_t>(board.height), std::vector<int>(static_cast<size_t>(board.width), -1));
  const bool downColumns = board.height <= board.width;
  const int lines = downColumns ? board.width : board.height;
  const int lineLength = downColumns ? board.height : board.width;
  const bool wholeBox = board.width * board.height <= MaxCells;
  if (wholeBox) cells.lineLength = lineLength;
  for (int i = 0; i < lines; ++i) {
    for (int j = 0; j < lineLength; ++j) {
      const GridCell cell = downColumns ? GridCell{j, i} : GridCell{i, j};
      const std::string& row = board.rows[static_cast<size_t>(cell.row)];
      const bool toCover = static_cast<size_t>(cell.column) < row.size() &&
                           row[static_cast<size_t>(cell.column)] == CellToCover;
      if (!toCover && !wholeBox) continue;
      if (!toCover) {
        cells.notToCover |= Mask{1} << cells.at.size();
        cells.at.push_back({-1, -1});
        continue;
      }
      if (cells.at.size() >= MaxCells) return std::nullopt;
      cells.bit[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] = static_cast<int>(cells.at.size());
      cells.at.push_back(cell);
    }
  }
  FindNeighbours(board, cells);
  return cells;
}

// Whether every cell is one to cover, outside, or a piece of the set in place.
bool CellsBelongToTheSet(const BoardPicture& board) {
  for (const std::string& row : board.rows) {
    for (char cell : row) {
      if (cell != CellToCover && cell != CellOutside && board.pieces.find(cell) == std::string::npos) return false;
    }
  }
  return true;
}

// The slots of the set's pieces that are not on the board yet.
std::vector<int> PiecesToLay(const BoardPicture& board) {
  std::vector<int> slots;
  for (int k = 0; k < PieceSlots; ++k) {
    const char letter = PentominoLetters[static_cast<size_t>(k)];
    if (board.pieces.find(letter) == std::string::npos) continue;
    const bool inPlace = std::any_of(board.rows.begin(), board.rows.end(),
                                     [letter](const std::string& row) { return row.find(letter) != std::string::npos; });
    if (!inPlace) slots.push_back(k);
  }
  return slots;
}

// Every way to put piece slot k on cells to cover, by orientation.
std::vector<std::vector<Mask>> Placements(const BoardPicture& board, const CellNumbers& cells, int k) {
  std::vector<std::vector<Mask>> byOrientation;
  for (const PieceCells& shape : PentominoOrientations(PentominoLetters[static_cast<size_t>(k)])) {
    std::vector<Mask>& masks = byOrientation.emplace_back();
    for (int top = 0; top < board.height; ++top) {
      for (int left = 0; left < board.width; ++left) {
        Mask mask = 0;
        bool fits = true;
        for (const GridCell& part : shape) {
          const int r = top + part.row;
          const int c = left + part.column;
          const int bit = r < board.height && c < board.width ? cells.bit[static_cast<size_t>(r)][static_cast<size_t>(c)] : -1;
          if (bit < 0) {
            fits = false;
            break;
          }
          mask |= Mask{1} << bit;
        }
        if (fits) masks.push_back(mask);
      }
    }
  }
  return byOrientation;
}

// The board's symmetries as maps of the cell bits.
class BitMaps {
 public:
  BitMaps(const BoardPicture& board, const CellNumbers& cells) {
    for (SquareMap map : BoardSymmetries(board)) {
      std::vector<int> to(cells.at.size(), -1);
      for (size_t b = 0; b < cells.at.size(); ++b) {
        if (cells.at[b].row < 0) continue;
        const GridCell cell = MapCell(map, cells.at[b], board.height, board.width);
        to[b] = cells.bit[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
      }
      maps_.push_back(std::move(to));
    }
  }
  int size() const { return static_cast<int>(maps_.size()); }
  Mask Apply(int map, Mask mask) const {
    Mask out = 0;
    for (; mask != 0; mask &= mask - 1) out |= Mask{1} << maps_[static_cast<size_t>(map)][static_cast<size_t>(std::countr_zero(mask))];
    return out;
  }

 private:
  std::vector<std::vector<int>> maps_;
};

// One piece laid first (the one with the fewest placements that way), and
// only on one placement of each orbit of the symmetries, so that the search finds each solution at most once per symmetry that fixes
// that placement. A solution found then stands for size / |stabilizer|
// solutions, and is the one counted among those its stabilizer maps it to
// when it is the least of them.
struct Restriction {
  int slot = -1;
  std::vector<Mask> representatives;
  std::vector<std::vector<int>> stabilizers;  // the maps that fix each representative
};

Restriction RestrictOnePiece(const BitMaps& maps, const std::vector<int>& slots,
                             const std::vector<std::vector<std::vector<Mask>>>& placements) {
  Restriction best;
  for (int k : slots) {
    Restriction r;
    r.slot = k;
    for (const std::vector<Mask>& turned : placements[static_cast<size_t>(k)]) {
     for (Mask mask : turned) {
      bool least = true;
      std::vector<int> fixing;
      for (int g = 0; g < maps.size() && least; ++g) {
        const Mask image = maps.Apply(g, mask);
        least = image >= mask;
        if (image == mask) fixing.push_back(g);
      }
      if (!least) continue;
      r.representatives.push_back(mask);
      r.stabilizers.push_back(std::move(fixing));
     }
    }
    if (best.slot < 0 || r.representatives.size() < best.representatives.size()) best = std::move(r);
  }
  return best;
}

class Counter final : public SearchListener {
 public:
  Counter(const BoardPicture& board, const CellNumbers& cells, const BitMaps& maps, const Restriction& restriction,
          const BoardSolveHooks& hooks)
      : board_(board), cells_(cells), maps_(maps), restriction_(restriction), hooks_(hooks),
        lastProgress_(std::chrono::steady_clock::now()) {
    for (int g = 0; g < maps.size(); ++g) everyMap_.push_back(g);
  }

  void OnSolution(const LaidPiece* laid, int count) override {
    Mask byPiece[PieceSlots] = {};
    const std::vector<int>* group = &everyMap_;
    for (int i = 0; i < count; ++i) {
      byPiece[laid[i].piece] = laid[i].cells;
      if (laid[i].opening >= 0) group = &restriction_.stabilizers[static_cast<size_t>(laid[i].opening)];
    }
    count_.solutions += static_cast<std::uint64_t>(maps_.size()) / group->size();
    if (!LeastOfItsImages(byPiece, *group)) return;
    ++count_.distinct;
    if (hooks_.onSolution) hooks_.onSolution(Picture(byPiece));
  }

  bool KeepGoing(std::uint64_t placements) override {
    count_.placements = placements;
    if (hooks_.stop != nullptr && hooks_.stop->load(std::memory_order_relaxed)) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastProgress_ >= ProgressInterval) {
      lastProgress_ = now;
      if (hooks_.onProgress) hooks_.onProgress(count_);
    }
    return true;
  }

  BoardSolveCount Finish(const SearchOutcome& outcome) {
    count_.placements = outcome.placements;
    count_.stopped = outcome.stopped;
    return count_;
  }

 private:
  static constexpr std::chrono::milliseconds ProgressInterval{250};

  bool LeastOfItsImages(const Mask (&byPiece)[PieceSlots], const std::vector<int>& group) const {
    for (int g : group) {
      for (int k = 0; k < PieceSlots; ++k) {
        const Mask image = maps_.Apply(g, byPiece[k]);
        if (image != byPiece[k]) {
          if (image < byPiece[k]) return false;
          break;
        }
      }
    }
    return true;
  }

  std::vector<std::string> Picture(const Mask (&byPiece)[PieceSlots]) const {
    std::vector<std::string> rows = board_.rows;
    for (int k = 0; k < PieceSlots; ++k) {
      for (Mask m = byPiece[k]; m != 0; m &= m - 1) {
        const GridCell cell = cells_.at[static_cast<size_t>(std::countr_zero(m))];
        rows[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] = PentominoLetters[static_cast<size_t>(k)];
      }
    }
    return rows;
  }

  const BoardPicture& board_;
  const CellNumbers& cells_;
  const BitMaps& maps_;
  const Restriction& restriction_;
  const BoardSolveHooks& hooks_;
  std::vector<int> everyMap_;
  BoardSolveCount count_;
  std::chrono::steady_clock::time_point lastProgress_;
};

}  // namespace

BoardSolveCount SolveBoard(const BoardPicture& board, const BoardSolveHooks& hooks) {
  const std::optional<CellNumbers> numbered = NumberCells(board);
  if (!numbered) return {};
  const CellNumbers& cells = *numbered;
  const std::vector<int> slots = PiecesToLay(board);
  const int cellCount = static_cast<int>(cells.at.size()) - std::popcount(cells.notToCover);
  if (!CellsBelongToTheSet(board) || cellCount != PentominoSize * static_cast<int>(slots.size())) {
    return {};
  }

  std::vector<std::vector<std::vector<Mask>>> placements(PieceSlots);
  for (int k : slots) placements[static_cast<size_t>(k)] = Placements(board, cells, k);
  const BitMaps maps(board, cells);
  const BitLayout layout{.bitCount = static_cast<int>(cells.at.size()),
                         .notToCover = cells.notToCover,
                         .lineLength = cells.lineLength,
                         .neighbours = cells.neighbours};
  Restriction restriction = RestrictOnePiece(maps, slots, placements);
  SearchTable table = MakeSearchTable(layout, placements, restriction.slot, restriction.representatives);
  // Laying a piece first pays on most boards (the X splits a rectangle and
  // takes a share of the symmetries), not on all: the start that the
  // estimate finds cheaper wins.
  if (restriction.slot >= 0) {
    SearchTable plain = MakeSearchTable(layout, placements, -1, {});
    if (EstimatePlacements(plain, EstimateProbes) < EstimatePlacements(table, EstimateProbes)) {
      table = std::move(plain);
      restriction = {};
    }
  }
  Counter counter(board, cells, maps, restriction, hooks);
  if (hooks.stop != nullptr && hooks.stop->load()) return counter.Finish({.stopped = true});
  return counter.Finish(RunBoardSearch(table, counter));
}

}  // namespace lumora
