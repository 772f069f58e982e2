// The tables through which the search engine tries pieces, built once per
// search from the loaded piece set and the current board width.
//
// The board is kept as one 32-bit word per grid row, a set bit for every
// cell that is not empty (walls included), column q at bit q + RowPad; the
// bits left and right of the grid row are set too, so they read as walls.
// Every orientation of the piece sets lies within a window of five rows
// (the target cell's row and the four below it) and eight columns (three
// left of the target cell, four right of it). For each window row and each
// of the 256 occupancy patterns of its eight cells, a table holds the set
// of orientations whose squares in that row avoid the occupied cells; the
// orientations that fit at a cell are the AND of five lookups. The sets are
// bit masks over the orientations numbered in the order in which the search
// tries them (piece 1's orientations first, each piece's in its own order),
// so walking the set bits upward tries pieces and orientations in exactly
// that order.
//
// Limits, met by both piece sets of the catalogue: at most 128 orientations,
// 10 squares a piece, every square inside the window, boards up to 24 cells
// wide and 19 grid rows.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "model/program.h"

namespace lumora::engine {

enum class Variant { Level, Mirror, Twins };

inline constexpr int WindowRows = 5;
inline constexpr int WindowLeft = 3;
inline constexpr int WindowColumns = 8;
// Bit of grid column 0 in a row word: the window of the cell in column c
// then starts at bit c.
inline constexpr int RowPad = WindowLeft;
inline constexpr int MaxSquares = 10;
// Runs that the dead-region test walks at most (pentominoes: four).
inline constexpr int MaxScans = 4;
// An unused scan slot: its column mask is empty wherever the target cell is.
inline constexpr int UnusedScanShift = 40;
inline constexpr int MaxGridRows = 24;
inline constexpr int MaxBoardWidth = 24;

// A set of orientations, N 64-bit words.
template <int N>
struct Mask {
  std::array<uint64_t, N> w{};

  Mask operator&(const Mask& o) const {
    Mask m;
    for (int i = 0; i < N; ++i) m.w[i] = w[i] & o.w[i];
    return m;
  }
  Mask operator|(const Mask& o) const {
    Mask m;
    for (int i = 0; i < N; ++i) m.w[i] = w[i] | o.w[i];
    return m;
  }
  Mask operator~() const {
    Mask m;
    for (int i = 0; i < N; ++i) m.w[i] = ~w[i];
    return m;
  }
  void Set(int b) { w[b >> 6] |= uint64_t{1} << (b & 63); }
  bool None() const {
    uint64_t any = 0;
    for (int i = 0; i < N; ++i) any |= w[i];
    return any == 0;
  }
  static Mask All() { return ~Mask{}; }
};

// One orientation of one piece as the engine puts it on the board.
// (32-bit fields: the engine's 16-bit stores into BoardGrid cannot alias
// them, so they stay in registers. Aligned to a cache line, which pads it
// to 128 bytes: a plan's address is then a shift of its index.)
struct alignas(64) Plan {
  int32_t piece = 0;
  int32_t orientation = 0;
  // Offset of the last square from the anchor: the dead-region test runs
  // when it lies in the bottom row.
  int32_t lastSquare = 0;
  // The cells of the squares as offsets from the anchor, in step order
  // (ShapeSteps + 1 of them; a square may repeat).
  std::array<int32_t, MaxSquares> squares{};
  std::array<uint32_t, WindowRows> rowBits{};  // squares per row, bit dc + WindowLeft
  // rowBits of window rows 0 and 1, 2 and 3, and 4 as one word each (the
  // second row in the upper half), to change two row words at once.
  std::array<uint64_t, 3> rowPairs{};
  // The dead-region test's scans: for each run of squares that it walks, in
  // its order, the count it adds: the empty cells of the run's row from
  // column 1 up to the run's first square, that is, in the grid row
  // scanRow below the target cell, the cells selected by
  // leftOf[target column + scanShift]. scanBias: the piece's own squares
  // among them, which are empty before the piece is put.
  int32_t scanCount = 0;
  int32_t scanBias = 0;
  std::array<uint8_t, MaxScans> scanRow{};
  std::array<uint8_t, MaxScans> scanShift{};
  // The vartel A's enclosed cell, one step after its last square: walled
  // while the search has the A on the board.
  bool hasHole = false;
  bool holeWalled = false;  // it has one, and the step is negative (back into the piece)
  int16_t holeOffset = 0;
  int8_t holeRow = 0;
  int8_t holeCol = 0;
};
static_assert(sizeof(Plan) == 128);

template <int N>
struct Tables {
  int count = 0;  // orientations of the loaded set
  std::array<std::array<Mask<N>, 256>, WindowRows> fit{};
  std::array<Plan, 64 * N> plans{};
  std::array<Mask<N>, PieceCapacity> pieceMask{};  // the orientations of each piece
  // The mirror search tries the P only in its orientations 2, 3, 6 and 7.
  Mask<N> mirrorTried;
  // The twin rule: the orientations tried at a level, by TwinIndex, which
  // twinIndexOf gives for bits 6 to 14 of the pieces off the board.
  std::array<Mask<N>, 32> twinTried{};
  std::array<uint8_t, 512> twinIndexOf{};
  // leftOf[n]: the bits of grid columns 1 .. n - RowPad - 1 in a row word
  // (none for n beyond the row word).
  std::array<uint32_t, 64> leftOf{};
};

// Row and column offset of a cell offset from the anchor, for a square that
// lies in the window (column offset -3 .. width - 4).
inline void RowAndColumn(int offset, int width, int& dr, int& dc) {
  dr = (offset + WindowLeft) / width;
  dc = offset - dr * width;
}

// The five flags on which the twin rule depends, from the set of pieces that
// are off the board (bit p for piece p): 6 off, 8 off, 11 or 12 off, 10 and
// 12 off, 14 off.
inline int TwinIndex(uint32_t off) {
  return static_cast<int>(((off >> 6) & 1) | (((off >> 8) & 1) << 1) |
                          ((((off >> 11) | (off >> 12)) & 1) << 2) |
                          ((((off >> 10) & (off >> 12)) & 1) << 3) | (((off >> 14) & 1) << 4));
}

// Fills the tables for the loaded set at the current width; false when the
// set lies outside the limits above.
template <int N>
bool BuildTables(const PuzzleBoard& m, Tables<N>& t);

}  // namespace lumora::engine
