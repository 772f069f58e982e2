// The bare search of the board solver: covers the lowest uncovered cell of
// a 64-bit board with every placement that fits there, until the board is
// full. The tables are made once before it runs; the search itself only
// walks them.
#pragma once

#include <cstdint>
#include <vector>

namespace lumora {

// Piece slots: a pentomino's place in PentominoLetters.
inline constexpr int PieceSlots = 12;

// The placements of the pieces to lay, grouped by the lowest cell they
// cover, then by piece: those of piece k at cell c are entries
// first[c * PieceSlots + k] up to first[c * PieceSlots + k + 1].
struct SearchTable {
  int cellCount = 0;               // cells to cover, bits 0 .. cellCount-1
  std::vector<std::uint64_t> masks;  // the cells a placement covers
  std::vector<std::uint8_t> piece;   // its piece slot
  std::vector<std::uint32_t> first;  // cellCount * PieceSlots + 1 entries
  std::uint32_t pieces = 0;          // a bit per piece slot to lay
};

// What the search reports: each solution, as the entries it placed, and
// every PollStride placements a chance to stop it.
class SearchListener {
 public:
  static constexpr std::uint64_t PollStride = std::uint64_t{1} << 15;
  virtual void OnSolution(const std::uint32_t* entries, int count) = 0;
  // False ends the search.
  virtual bool KeepGoing(std::uint64_t placements) = 0;

 protected:
  ~SearchListener() = default;
};

struct SearchOutcome {
  std::uint64_t placements = 0;
  bool stopped = false;
};

SearchOutcome RunBoardSearch(const SearchTable& table, SearchListener& listener);

}  // namespace lumora
