// The three searches as policies of the one walk of search_engine.h: the
// piece set each searches, where its target cell may lie, which of the
// pieces that fit it tries, and when it draws the search board.
#pragma once

#include <cstdint>

#include "model/games.h"
#include "search/search_tables.h"

namespace lumora::engine {

// Where a search draws its board while it shows its work.
enum class DrawPoint {
  AfterPlacement,      // after every placement, with the controls
  AfterPieceLoopPass,  // after every pass of a level's piece loop
  AfterReturn,         // after every return from the level above, with the controls
};

// What the two searches of the pentomino set share.
struct PentominoSearch {
  static constexpr int Words = 1;  // the 63 pentomino orientations
  static constexpr int Squares = PentominoSteps + 1;
  static constexpr bool DeadRegion = true;
  // The fast mode works out the next level before the piece goes on.
  static constexpr bool LooksAhead = true;
  // Every level scans on from the level below's target cell, which may lie
  // up to five playable cells before the end of the bottom row.
  static constexpr bool ScansFromCellOne = false;
  static constexpr int CellsLeftInBottomRow = 5;
  static constexpr bool EnclosedCells = false;
};

// SearchLevel: every piece that fits, the board drawn after each placement.
struct LevelSearch : PentominoSearch {
  static constexpr Variant Kind = Variant::Level;
  static constexpr DrawPoint Draws = DrawPoint::AfterPlacement;

  static Mask<Words> Tried(const Mask<Words>& fit, const Tables<Words>&, uint32_t) { return fit; }
};

// SearchLevelMirror: a position and its mirror image are searched once, the
// P tried in only four orientations; the board is drawn after every pass of
// a level's piece loop.
struct MirrorSearch : PentominoSearch {
  static constexpr Variant Kind = Variant::Mirror;
  static constexpr DrawPoint Draws = DrawPoint::AfterPieceLoopPass;

  static Mask<Words> Tried(const Mask<Words>& fit, const Tables<Words>& t, uint32_t) {
    return fit & t.mirrorTried;
  }
};

// SearchLevelTwins: the vartel set, pieces of the same shape tried once
// (the twin rule), the A's enclosed cell walled while it lies on the board;
// every level scans from cell 1, and the board is drawn after every return.
struct TwinsSearch {
  static constexpr Variant Kind = Variant::Twins;
  static constexpr int Words = 2;  // the 72 vartel orientations
  static constexpr int Squares = VartelSteps + 1;
  static constexpr bool DeadRegion = false;
  static constexpr bool LooksAhead = false;
  static constexpr bool ScansFromCellOne = true;
  static constexpr int CellsLeftInBottomRow = 0;
  static constexpr bool EnclosedCells = true;
  static constexpr DrawPoint Draws = DrawPoint::AfterReturn;

  // off: the pieces off the board, bit p for piece p.
  static Mask<Words> Tried(const Mask<Words>& fit, const Tables<Words>& t, uint32_t off) {
    return fit & t.twinTried[t.twinIndexOf[(off >> 6) & 511]];
  }
};

}  // namespace lumora::engine
