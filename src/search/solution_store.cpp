#include "search/solution_store.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/games.h"

namespace lumora {

namespace {

// A position list entry below DigitBase; two of them make one pair value.
constexpr int DigitBase = 70;
// A gap marker holds the anchor of the piece that follows it minus 12.
constexpr int GapOffset = 12;
// Flags of a pair value whose first or second entry is a gap marker.
constexpr int FirstIsMarker = 5000;
constexpr int SecondIsMarker = 10000;
// Pieces off the board sort behind every cell of every board.
constexpr int UnplacedAnchor = 1000;
// Decoding starts its first scan here (the first playable cell of the
// narrowest boards), and so does the first gap test of the encoding: an
// empty cell 11 or 12 before the first piece is recorded like any gap.
constexpr int FirstScanCell = 11;
// Decoding never scans beyond this cell.
constexpr int LastScanCell = 190;
constexpr int PairCount = 6;
constexpr int ListLength = 2 * PairCount;
// The last cell kept by a board snapshot: the vartel board's (and one
// more), a library board's own last cell.
constexpr int VartelSnapshotLastCell = 121;

int SnapshotLastCell(const PuzzleBoard& m) {
  return m.GameId == Game::LibraryBoard ? m.LastCell : VartelSnapshotLastCell;
}

// Whether the board's positions are packed into the pair tables.
bool KeepsPairs(const PuzzleBoard& m) {
  return m.PieceCount == PentominoPieces && m.GameId != Game::LibraryBoard;
}

// The position list of the pieces on the board, in anchor order, with gap
// markers (negative: 12 minus the anchor) before pieces that do not lie on
// the first empty cell after the previous piece's anchor.
struct PositionList {
  std::array<int, 17> entry{};
  std::array<int, 17> anchor{};
};

PositionList EncodePosition(const PuzzleBoard& m) {
  PositionList list;
  const int count = std::min<int>(m.PieceCount, 14);
  for (int p = 1; p <= count; ++p) {
    const auto& piece = m.PieceState[p];
    if (piece[Orientation] != 0) {
      list.entry[p] = piece[ShapeBase] + piece[Orientation];
      list.anchor[p] = piece[Anchor];
    } else {
      list.entry[p] = 0;
      list.anchor[p] = UnplacedAnchor;
    }
  }
  for (int i = 1; i < count; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      if (list.anchor[i] > list.anchor[j]) {
        std::swap(list.entry[i], list.entry[j]);
        std::swap(list.anchor[i], list.anchor[j]);
      }
    }
  }
  list.anchor[0] = FirstScanCell;
  const int lastCell = std::min<int>(m.LastCell, static_cast<int>(m.BoardGrid.size()) - 1);
  int i = 1;
  while (i <= count) {
    const int from = std::max(list.anchor[i - 1], 0);
    const int to = std::min(list.anchor[i], lastCell);
    bool gap = false;
    for (int c = from; c <= to; ++c) {
      if (m.BoardGrid[c] == EmptyCell) {
        gap = true;
        break;
      }
    }
    // A marker can only name anchors 13 to 81; a piece beyond them keeps no
    // marker and decodes onto the first empty cell after its predecessor.
    const int marker = list.anchor[i] - GapOffset;
    if (gap && list.entry[i] != 0 && marker >= 1 && marker < DigitBase) {
      for (int k = count; k > i; --k) {
        list.entry[k] = list.entry[k - 1];
        list.anchor[k] = list.anchor[k - 1];
      }
      list.entry[i] = -marker;
      i += 2;
    } else {
      i += 1;
    }
  }
  return list;
}

// The piece whose orientations include the absolute orientation number e,
// or 0 when no piece of the loaded set has it.
int PieceOfOrientation(const PuzzleBoard& m, int e) {
  int found = 0;
  for (int q = 1; q <= m.PieceCount; ++q) {
    if (m.PieceState[q][ShapeBase] < e) found = q;
  }
  if (found == 0) return 0;
  const auto& piece = m.PieceState[found];
  if (e > piece[ShapeBase] + piece[OrientationCount]) return 0;
  return found;
}

// Puts piece q in absolute orientation e on the first empty cell from
// LevelCell(d - 1) on. False when the stored entry cannot be put on this
// board (only damaged or foreign data gets there).
bool DecodePiece(PuzzleBoard& m, int e, int d) {
  const int q = PieceOfOrientation(m, e);
  if (q == 0 || m.PieceState[q][Orientation] != 0) return false;
  int c = std::max<int>(m.LevelCell[d - 1], 0);
  while (c <= LastScanCell && m.BoardGrid[c] != EmptyCell) ++c;
  if (c > LastScanCell) return false;
  std::array<int, StepCapacity> cells{};
  int cell = c;
  for (int j = 0; j <= m.ShapeSteps; ++j) {
    cell += m.ShapeTable[e][j];
    if (cell < 0 || cell > m.LastCell || m.BoardGrid[cell] != EmptyCell) return false;
    cells[j] = cell;
  }
  for (int j = 0; j <= m.ShapeSteps; ++j) m.BoardGrid[cells[j]] = static_cast<int16_t>(q);
  m.PieceState[q][Orientation] = static_cast<int16_t>(e - m.PieceState[q][ShapeBase]);
  m.PieceState[q][Anchor] = static_cast<int16_t>(c);
  m.LevelCell[d] = static_cast<int16_t>(c);
  return true;
}

void LoadPackedSolution(PuzzleBoard& m, const SolutionStoreData& store, int32_t number) {
  m.LevelCell[0] = FirstScanCell;
  int d = 0;
  for (int t = 0; t < PairCount; ++t) {
    int v = ReadPairEntry(store, number, t);
    bool a = false;
    bool b = false;
    if (v > FirstIsMarker) {
      a = true;
      v -= FirstIsMarker;
    }
    if (v > FirstIsMarker) {
      b = true;
      v -= FirstIsMarker;
    }
    const int e0 = v % DigitBase;
    const int e1 = v / DigitBase;
    const bool firstIsMarker = a && !b;
    if (firstIsMarker) m.LevelCell[d] = static_cast<int16_t>(e0 + GapOffset);
    const int pieces[2] = {firstIsMarker ? -1 : e0, b ? -1 : e1};
    for (int e : pieces) {
      if (e < 0) continue;
      ++d;
      if (e == 0 || d > 14 || !DecodePiece(m, e, d)) return;
    }
    if (b) m.LevelCell[d] = static_cast<int16_t>(e1 + GapOffset);
  }
}

void LoadSnapshot(PuzzleBoard& m, const SolutionStoreData& store, int32_t number) {
  if (number < 0 || number >= static_cast<int32_t>(store.BoardSnapshots.size())) return;
  const auto& board = store.BoardSnapshots[number];
  for (int c = 0; c <= SnapshotLastCell(m); ++c) m.BoardGrid[c] = board[c];
  if (number >= static_cast<int32_t>(store.PieceSnapshots.size())) return;
  const auto& pieces = store.PieceSnapshots[number];
  for (int p = 0; p <= m.PieceCount && p < SolutionStoreData::SnapshotPieces; ++p) {
    m.PieceState[p][Orientation] = pieces[p][0];
    m.PieceState[p][Anchor] = pieces[p][1];
  }
}

}  // namespace

void StoreSolution(SolutionStoreData& store, const PuzzleBoard& m, int32_t number) {
  // The packing names orientations below 70 and anchors up to 81: the
  // twelve pentominoes on the eleven games' boards. The vartel positions
  // live in the snapshots instead, and so do the library boards'.
  if (m.GameId == Game::LibraryBoard) {
    SnapshotSolution(store, m, number);
    return;
  }
  if (!KeepsPairs(m) || number < 0) return;
  const PositionList list = EncodePosition(m);
  for (int t = 0; t < PairCount; ++t) {
    const int first = list.entry[2 * t + 1];
    const int second = list.entry[2 * t + 2];
    int flag = 0;
    if (first < 0) flag = FirstIsMarker;
    if (second < 0) flag = SecondIsMarker;
    const int value = std::abs(second) * DigitBase + std::abs(first) + flag;
    WritePairEntry(store, number, t, value);
  }
}

int WritePairEntry(SolutionStoreData& store, int32_t slot, int table, int value) {
  if (table < 0 || table >= PairCount || slot < 0) return value;
  auto& entries = store.PairTables[table];
  if (static_cast<size_t>(slot) >= entries.size()) entries.resize(static_cast<size_t>(slot) + 1, 0);
  entries[slot] = static_cast<int16_t>(value);
  return value;
}

int ReadPairEntry(const SolutionStoreData& store, int32_t slot, int table) {
  if (table < 0 || table >= PairCount || slot < 0) return 0;
  const auto& entries = store.PairTables[table];
  if (static_cast<size_t>(slot) >= entries.size()) return 0;
  return entries[slot];
}

void LoadSolution(PuzzleBoard& m, const SolutionStoreData& store, int32_t number) {
  ResetBoard(m);
  m.NextLevel = 1;
  if (KeepsPairs(m)) {
    LoadPackedSolution(m, store, number);
  } else {
    LoadSnapshot(m, store, number);
  }
  m.NextLevel = FirstFreeLevel(m);
}

void SnapshotSolution(SolutionStoreData& store, const PuzzleBoard& m, int32_t number) {
  if (number < 0) return;
  if (static_cast<size_t>(number) >= store.BoardSnapshots.size()) {
    store.BoardSnapshots.resize(static_cast<size_t>(number) + 1);
  }
  if (static_cast<size_t>(number) >= store.PieceSnapshots.size()) {
    store.PieceSnapshots.resize(static_cast<size_t>(number) + 1);
  }
  auto& board = store.BoardSnapshots[number];
  for (int c = 0; c <= SnapshotLastCell(m); ++c) board[c] = m.BoardGrid[c];
  auto& pieces = store.PieceSnapshots[number];
  for (int p = 0; p <= m.PieceCount && p < SolutionStoreData::SnapshotPieces; ++p) {
    pieces[p][0] = m.PieceState[p][Orientation];
    pieces[p][1] = m.PieceState[p][Anchor];
  }
}

}  // namespace lumora
