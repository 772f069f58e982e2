// The bare search of the board solver: covers the lowest uncovered cell of
// a 64-bit board with every placement that fits there, until the board is
// full. The tables are made once before it runs; the search itself only
// walks them.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "model/geometry.h"

namespace lumora {

using CellMask = std::uint64_t;

// Piece slots: a pentomino's place in PentominoLetters.
inline constexpr int PieceSlots = static_cast<int>(PentominoLetters.size());
// The pieces' orientations together (63 for the twelve pentominoes) fit in
// one 64-bit set.
inline constexpr int MaxOrientations = 64;
// The search looks at the cells after the lowest uncovered one a byte at a
// time, a table lookup each.
inline constexpr int WindowChunkBits = 8;
inline constexpr int WindowChunkValues = 1 << WindowChunkBits;
inline constexpr int MaxWindowChunks = 64 / WindowChunkBits;

// The placements of the pieces to lay, by the lowest cell they cover and
// their orientation, and for each cell the orientations that fit there as
// the AND of one lookup per byte of the cells above it.
// How the board's cells are numbered as bits.
struct BitLayout {
  int bitCount = 0;         // bits 0 .. bitCount-1 number the cells
  CellMask notToCover = 0;  // those of them that are not to cover
  // Bits a line (a column or row along the board's short side) when bit
  // b's neighbours are b +- 1 within its line and b +- lineLength; 0 when
  // the bits number only the cells to cover.
  int lineLength = 0;
  // Each bit's neighbours (up, down, left, right) that are cells to cover.
  std::array<CellMask, 64> neighbours{};
};

// The bits covered before any piece: those not to cover and those beyond
// the board.
CellMask CoveredBeforeSearch(const BitLayout& layout);

struct SearchTable {
  BitLayout layout;
  int chunks = 1;      // window bytes that a placement reaches
  CellMask start = 0;  // the bits covered before the search: not to cover or beyond the board
  // With a line layout, the bits that are not the first / last of their line.
  CellMask notLineFirst = 0;
  CellMask notLineLast = 0;
  std::vector<CellMask> place;   // [cell * MaxOrientations + orientation], 0 where none
  std::vector<CellMask> border;  // the same placements' neighbours to cover
  // [(cell * chunks + chunk) * WindowChunkValues + byte], every entry written
  // once when the table is made.
  std::unique_ptr<std::uint64_t[]> fit;
  std::array<std::uint8_t, MaxOrientations> orientationPiece{};  // its piece slot
  std::array<std::uint64_t, MaxOrientations> otherPieces{};  // the orientations of the other pieces
  std::uint64_t orientations = 0;  // those of the pieces laid at the lowest cell
  // The starts of the search, each in turn: the cells of the pieces laid
  // before it and the orientations left to lay. None: one search from the
  // empty board.
  struct Start {
    CellMask cells = 0;
    std::uint64_t orientations = 0;
    int pieces = 0;
  };
  std::vector<Start> openings;
};

// Pieces laid before the search starts: their cells together and a bit per
// piece slot.
struct Opening {
  CellMask cells = 0;
  std::uint32_t pieces = 0;
};

// One piece on the board, as a solution reports it.
struct LaidPiece {
  CellMask cells = 0;
  int piece = 0;
};

// Builds the tables from every placement of each piece, by piece slot and
// orientation. The first piece, if any, is laid only in the openings.
SearchTable MakeSearchTable(const BitLayout& layout,
                            const std::vector<std::vector<std::vector<CellMask>>>& placements,
                            int firstPiece, const std::vector<Opening>& openings);

// What the search reports: each solution, as the opening it started from
// (-1 for none) and the pieces it laid after it, and every PollStride
// placements a chance to stop it.
class SearchListener {
 public:
  static constexpr std::uint64_t PollStride = std::uint64_t{1} << 15;
  virtual void OnSolution(int opening, const LaidPiece* laid, int count) = 0;
  // False ends the search.
  virtual bool KeepGoing(std::uint64_t placements) = 0;

 protected:
  ~SearchListener() = default;
};

struct SearchOutcome {
  std::uint64_t placements = 0;
  bool stopped = false;
};

// The estimates' random paths: splitmix64 from a fixed seed, so that a board
// always starts the same way.
inline constexpr std::uint64_t EstimateSeed = 0x9E3779B97F4A7C15;
inline std::uint64_t NextRandom(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

SearchOutcome RunBoardSearch(const SearchTable& table, SearchListener& listener);

// An estimate of the placements that RunBoardSearch would make, from
// `probes` random paths down the search tree, for choosing how to start it.
// The paths stop once the estimate is sure to come out above `ceiling`,
// and the value returned is then above it too.
double EstimatePlacements(const SearchTable& table, int probes,
                          double ceiling = std::numeric_limits<double>::infinity());

}  // namespace lumora
