#include "search/search_tables.h"

#include "model/games.h"
#include "search/search_constants.h"

namespace lumora::engine {

namespace {

// The cells of one orientation as offsets from its anchor, in step order:
// entry j is the sum of steps 0..j (a step of 0 repeats a square).
struct StepWalk {
  std::array<int, StepCapacity> offset{};
  int last = 0;  // ShapeSteps

  bool IsSquare(int x) const {
    for (int j = 0; j <= last; ++j) {
      if (offset[j] == x) return true;
    }
    return false;
  }
};

bool InWindow(int offset, int width, int& dr, int& dc) {
  if (offset < -WindowLeft) return false;
  RowAndColumn(offset, width, dr, dc);
  return dr < WindowRows && dc < WindowColumns - WindowLeft;
}

// The runs that the dead-region test walks for this orientation: starting
// at the last square, each run is the square and the squares directly left
// of it; the test counts the empty cells left of the run's first square,
// then steps back to the square before it. The anchor's own run is walked
// only when it belongs to a later square.
bool PlanScans(const StepWalk& walk, const std::array<int16_t, StepCapacity>& steps, int width,
               Plan& plan) {
  int c = walk.offset[walk.last];
  int j = walk.last;
  while (j >= 1) {
    int t = c - 1;
    while (walk.IsSquare(t)) {
      --t;
      --c;
      --j;
    }
    int dr = 0;
    int dc = 0;
    if (plan.scanCount == MaxScans || j < 0 || !InWindow(c, width, dr, dc)) return false;
    plan.scanRow[plan.scanCount] = static_cast<uint8_t>(dr);
    plan.scanShift[plan.scanCount] = static_cast<uint8_t>(dc + RowPad);
    plan.scanBias += std::popcount(plan.rowBits[dr] & ((1u << (dc + WindowLeft)) - 1));
    ++plan.scanCount;
    c -= steps[j];
    --j;
  }
  return true;
}

bool MakePlan(const PuzzleBoard& m, int p, int o, Plan& plan) {
  const int width = m.BoardWidth;
  const auto& steps = m.ShapeTable[m.PieceState[p][ShapeBase] + o];
  StepWalk walk;
  walk.last = m.ShapeSteps;
  int cell = 0;
  for (int j = 0; j <= walk.last; ++j) {
    cell += steps[j];
    walk.offset[j] = cell;
  }
  plan = Plan{};
  plan.piece = p;
  plan.orientation = o;
  plan.lastSquare = walk.offset[walk.last];
  for (int j = 0; j <= walk.last; ++j) {
    const int x = walk.offset[j];
    int dr = 0;
    int dc = 0;
    if (j == MaxSquares || !InWindow(x, width, dr, dc)) return false;
    plan.squares[j] = x;
    plan.rowBits[dr] |= 1u << (dc + WindowLeft);
  }
  for (int k = 0; k < 2; ++k)
    plan.rowPairs[k] = plan.rowBits[2 * k] | uint64_t{plan.rowBits[2 * k + 1]} << 32;
  plan.rowPairs[2] = plan.rowBits[4];
  if (!IsVartelSet(m)) {
    plan.scanShift.fill(UnusedScanShift);
    if (!PlanScans(walk, steps, width, plan)) return false;
  }
  if (p == 1 && IsVartelSet(m)) {
    const int step = steps[m.ShapeSteps + 1];
    const int hole = walk.offset[walk.last] + step;
    int dr = 0;
    int dc = 0;
    if (!InWindow(hole, width, dr, dc)) return false;
    plan.hasHole = true;
    plan.holeWalled = step < 0;
    plan.holeOffset = static_cast<int16_t>(hole);
    plan.holeRow = static_cast<int8_t>(dr);
    plan.holeCol = static_cast<int8_t>(dc);
  }
  return true;
}

}  // namespace

template <int N>
bool BuildTables(const PuzzleBoard& m, Tables<N>& t) {
  if (m.PieceCount < 1 || m.PieceCount > 14 || m.BoardWidth < WindowColumns ||
      m.BoardWidth > MaxBoardWidth || m.BoardHeight + 2 + WindowRows > MaxGridRows ||
      m.ShapeSteps < 0 || m.ShapeSteps + 1 > MaxSquares) {
    return false;
  }
  t.count = 0;
  for (auto& mask : t.pieceMask) mask = Mask<N>{};
  for (int p = 1; p <= m.PieceCount; ++p) {
    const auto& piece = m.PieceState[p];
    if (piece[ShapeBase] < 0 || piece[ShapeBase] + piece[OrientationCount] >= ShapeCapacity)
      return false;
    for (int o = 1; o <= piece[OrientationCount]; ++o) {
      if (t.count == 64 * N || !MakePlan(m, p, o, t.plans[t.count])) return false;
      t.pieceMask[p].Set(t.count);
      ++t.count;
    }
  }

  // fit[i][v]: the orientations with no square on an occupied cell of
  // window row i, v holding the occupancy of its eight cells.
  for (int i = 0; i < WindowRows; ++i) {
    std::array<Mask<N>, WindowColumns> notHere;
    for (auto& mask : notHere) mask = Mask<N>::All();
    for (int b = 0; b < t.count; ++b) {
      for (int k = 0; k < WindowColumns; ++k) {
        if (t.plans[b].rowBits[i] & (1u << k)) notHere[k].w[b >> 6] &= ~(uint64_t{1} << (b & 63));
      }
    }
    t.fit[i][0] = Mask<N>::All();
    for (int v = 1; v < 256; ++v) {
      t.fit[i][v] = t.fit[i][v & (v - 1)] & notHere[std::countr_zero(static_cast<unsigned>(v))];
    }
  }

  for (int n = 0; n < 64; ++n) {
    t.leftOf[n] = n > RowPad + 1 && n < 32 ? (1u << n) - (1u << (RowPad + 1)) : 0;
  }

  t.mirrorTried = Mask<N>::All();
  if (MirrorPiece <= m.PieceCount) {
    int b = 0;
    for (int p = 1; p < MirrorPiece; ++p) b += m.PieceState[p][OrientationCount];
    for (int o = 1; o <= m.PieceState[MirrorPiece][OrientationCount]; ++o, ++b) {
      if (!MirrorOrientationTried(o)) t.mirrorTried.w[b >> 6] &= ~(uint64_t{1} << (b & 63));
    }
  }

  // The twin rule tries only the highest-numbered piece off the board of
  // each group of identical shapes: 5 is passed over while 6 is off, 7
  // while 8 is off, 13 while 14 is off; 10 while 11 or 12 is off, and 11
  // while 10 and 12 are both off (the loop then jumps from 10 to 12).
  for (int index = 0; index < 32; ++index) {
    Mask<N> blocked;
    if (index & 1) blocked = blocked | t.pieceMask[5];
    if (index & 2) blocked = blocked | t.pieceMask[7];
    if (index & 4) blocked = blocked | t.pieceMask[10];
    if (index & 8) blocked = blocked | t.pieceMask[11];
    if (index & 16) blocked = blocked | t.pieceMask[13];
    t.twinTried[index] = ~blocked;
  }
  for (uint32_t bits = 0; bits < t.twinIndexOf.size(); ++bits) {
    t.twinIndexOf[bits] = static_cast<uint8_t>(TwinIndex(bits << 6));
  }
  return true;
}

template bool BuildTables<1>(const PuzzleBoard& m, Tables<1>& t);
template bool BuildTables<2>(const PuzzleBoard& m, Tables<2>& t);

}  // namespace lumora::engine
