// The board solver's search that branches where the board is most
// constrained: on the cell that the fewest placements still cover, or on
// the piece that fits in the fewest places, whichever has fewer. Each level
// keeps the placements still possible, so a level costs a pass over them;
// it pays where covering the lowest cell first meets dead ends late (the
// crosses), and for the small positions of a puzzle with pieces in place.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "cover/board_search.h"

namespace lumora {

class ConstrainedSearch {
 public:
  // `start`: the bits covered before any piece (not to cover or beyond the
  // board); `placements`: every placement of each piece slot, by
  // orientation.
  ConstrainedSearch(CellMask start,
                    const std::vector<std::vector<std::vector<CellMask>>>& placements);

  // The completions of a position (its covered cells and the slots of the
  // pieces still to lay, a bit each), stopping once `limit` are found (0: no
  // limit).
  std::uint64_t Count(CellMask covered, std::uint32_t piecesLeft, std::uint64_t limit);

  // Every completion of each opening in turn (of the empty board when there
  // is none), reported to the listener as the walk of the lowest cell
  // reports them.
  SearchOutcome Run(const std::vector<Opening>& openings, std::uint32_t pieces,
                    SearchListener& listener);

  // The positions `levels` levels below each opening (the empty board
  // when there is none), each with the opening it came from; those that
  // come to a dead end sooner are left out.
  struct Expanded {
    Opening laid;                   // the opening's pieces and those laid after it
    int from = -1;                  // the opening, -1 for none
    std::vector<LaidPiece> pieces;  // the pieces laid after it
  };
  std::vector<Expanded> Expand(const std::vector<Opening>& openings, std::uint32_t pieces,
                               int levels);

  // The placements that fit on the empty board among the pieces of
  // `pieces`: a measure of how large a search from it can grow.
  int LiveAtStart(std::uint32_t pieces);

  // Knuth's estimate of the placements that Run would make, from `probes`
  // random paths; they stop once the estimate is sure to come out above
  // `ceiling`, and the value returned is then above it too.
  double Estimate(const std::vector<Opening>& openings, std::uint32_t pieces, int probes,
                  double ceiling = std::numeric_limits<double>::infinity());

 private:
  struct Placement {
    CellMask cells;
    std::uint32_t piece;
  };
  // The placements still possible at a level, and how constrained it is.
  struct Level {
    Placement* live = nullptr;
    int count = 0;
    // Bit b of atLeast[i]: at least i + 1 live placements cover cell b.
    CellMask atLeast[5] = {};
    int ofPiece[PieceSlots] = {};
  };
  // Where a level branches: the placements to try are those that cover
  // `cell`, or when cell is 0 those of `piece`.
  struct Branch {
    CellMask cell = 0;
    std::uint32_t piece = 0;
    int count = 0;
  };
  struct State {
    CellMask covered;
    std::uint32_t left;
  };

  void Fill(int depth, const Placement* from, int count, CellMask cells, std::uint32_t pieces);
  void FillFirst(State state);
  static void Clear(Level& level);
  static void Append(Level& level, const Placement* from, int count, CellMask cells,
                     std::uint32_t pieces);
  bool Dead(int depth, State state) const;
  Branch Choose(int depth, State state) const;
  bool Counts(const Placement& p, const Branch& branch) const {
    return branch.cell != 0 ? (p.cells & branch.cell) != 0 : p.piece == branch.piece;
  }
  void Walk(int depth, State state);
  void Solved(int depth);
  void RunFrom(State state);
  void ExpandFrom(int depth, State state, int levels, std::vector<Expanded>& out);

  CellMask start_;
  std::vector<Placement> all_;                 // by piece slot
  std::array<int, PieceSlots + 1> firstOf_{};  // where each slot's placements start in all_
  // One buffer a level, each as large as all_.
  std::vector<std::vector<Placement>> buffers_;
  std::vector<Level> levels_;
  LaidPiece laid_[PieceSlots + 1] = {};
  // The current search.
  SearchListener* listener_ = nullptr;
  int opening_ = -1;
  std::uint64_t limit_ = 0;
  std::uint32_t toLay_ = 0;
  std::uint64_t solutions_ = 0;
  std::uint64_t placements_ = 0;
  bool stopped_ = false;
};

}  // namespace lumora
