#include "model/catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "model/games.h"

namespace lumora {

namespace {

// No piece has more orientations than the eight of an asymmetric shape.
constexpr int MaxOrientations = 8;

// The width of the grid for which the steps are written.
constexpr int WrittenWidth = 12;
// A step above this moves to the next row.
constexpr int LargestRowStep = 5;

// One piece of a set: its letter and, for each of its orientations in the
// order the search tries them, the steps from square to square (Steps of
// them; shorter pieces end with zeros, which repeat the last square). Steps
// are written for a grid 12 cells wide: 0..5 move along the row, larger
// values move to the next row (value - 12 columns sideways). The vartel A
// also steps from its last square back to its enclosed cell (`enclosed`,
// for the 11-wide vartel grid as it is); other pieces have none.
template <size_t Steps>
struct CataloguePiece {
  using StepList = std::array<int8_t, Steps>;

  constexpr CataloguePiece(char pieceLetter, std::initializer_list<StepList> steps,
                           std::initializer_list<int8_t> enclosedSteps = {})
      : letter(pieceLetter), orientationCount(static_cast<int>(steps.size())) {
    int o = 0;
    for (const StepList& s : steps) orientations[o++] = s;
    o = 0;
    for (const int8_t e : enclosedSteps) enclosed[o++] = e;
    hasEnclosedCell = enclosedSteps.size() != 0;
  }

  char letter;
  int orientationCount;
  std::array<StepList, MaxOrientations> orientations{};
  bool hasEnclosedCell = false;
  std::array<int8_t, MaxOrientations> enclosed{};
};

// The twelve pentominoes.
constexpr CataloguePiece<PentominoSteps> Pentominoes[] = {
    {'U', {{1, 12, 11, 1}, {2, 10, 1, 1}, {1, 1, 10, 2}, {1, 11, 12, 1}}},
    {'X', {{11, 1, 1, 11}}},
    {'F',
     {{12, 1, 10, 1},
      {11, 1, 12, 1},
      {1, 12, 1, 11},
      {12, 1, 1, 11},
      {11, 1, 1, 12},
      {10, 1, 1, 11},
      {11, 1, 1, 10},
      {1, 10, 1, 12}}},
    {'I', {{1, 1, 1, 1}, {12, 12, 12, 12}}},
    {'W', {{12, 1, 12, 1}, {1, 12, 1, 12}, {1, 10, 1, 11}, {11, 1, 10, 1}}},
    {'L',
     {{1, 12, 12, 12},
      {1, 11, 12, 12},
      {12, 12, 11, 1},
      {12, 1, 1, 1},
      {1, 1, 1, 12},
      {9, 1, 1, 1},
      {1, 1, 1, 9},
      {12, 12, 12, 1}}},
    {'N',
     {{12, 12, 1, 12},
      {12, 11, 1, 11},
      {11, 1, 11, 12},
      {1, 12, 1, 1},
      {1, 1, 12, 1},
      {1, 9, 1, 1},
      {1, 1, 9, 1},
      {12, 1, 12, 12}}},
    {'P',
     {{11, 1, 11, 1},
      {12, 1, 11, 1},
      {1, 11, 1, 12},
      {1, 11, 1, 1},
      {1, 1, 11, 1},
      {1, 10, 1, 1},
      {1, 1, 10, 1},
      {1, 11, 1, 11}}},
    {'T', {{12, 11, 1, 1}, {12, 1, 1, 10}, {10, 1, 1, 12}, {1, 1, 11, 12}}},
    {'Y',
     {{12, 12, 1, 11},
      {12, 11, 1, 12},
      {12, 1, 11, 12},
      {11, 1, 1, 1},
      {1, 1, 1, 11},
      {10, 1, 1, 1},
      {1, 1, 1, 10},
      {11, 1, 12, 12}}},
    {'V', {{12, 12, 1, 1}, {1, 1, 12, 12}, {1, 1, 10, 12}, {12, 10, 1, 1}}},
    {'Z', {{1, 11, 11, 1}, {12, 1, 1, 12}, {10, 1, 1, 10}, {1, 12, 12, 1}}},
};

// The fourteen letter pieces of the vartel board, of 3 to 10 squares.
constexpr CataloguePiece<VartelSteps> VartelPieceSet[] = {
    {'A',
     {{2, 10, 1, 1, 10, 2, 10, 1, 1},
      {1, 1, 1, 10, 2, 9, 1, 1, 1},
      {1, 1, 1, 9, 2, 10, 1, 1, 1},
      {1, 1, 10, 2, 10, 1, 1, 10, 2}},
     {-12, -12, -13, -23}},
    {'L',
     {{1, 12, 12, 12},
      {1, 11, 12, 12},
      {12, 12, 11, 1},
      {12, 1, 1, 1},
      {1, 1, 1, 12},
      {9, 1, 1, 1},
      {1, 1, 1, 9},
      {12, 12, 12, 1}}},
    {'B',
     {{1, 11, 1, 11, 12},
      {1, 11, 1, 12, 12},
      {12, 11, 1, 11, 1},
      {1, 1, 1, 9, 1},
      {1, 1, 1, 11, 1},
      {1, 9, 1, 1, 1},
      {1, 11, 1, 1, 1},
      {12, 12, 1, 11, 1}}},
    {'R',
     {{12, 12, 12, 1, 1},
      {1, 1, 12, 12, 12},
      {12, 12, 1, 1, 1},
      {1, 1, 1, 12, 12},
      {1, 1, 1, 9, 12},
      {12, 9, 1, 1, 1},
      {12, 12, 10, 1, 1},
      {1, 1, 10, 12, 12}}},
    {'T',
     {{1, 11, 11, 1, 1, 11},
      {1, 12, 11, 1, 1, 11},
      {11, 1, 1, 11, 11, 1},
      {2, 10, 1, 1, 1, 11},
      {2, 9, 1, 1, 1, 10},
      {11, 1, 1, 1, 10, 2},
      {10, 1, 1, 1, 9, 2},
      {11, 1, 1, 11, 12, 1}}},
    {'F',
     {{1, 12, 11, 1, 1, 11},
      {11, 1, 1, 11, 12, 1},
      {11, 1, 1, 11, 11, 1},
      {2, 10, 1, 1, 1, 11},
      {2, 9, 1, 1, 1, 10},
      {11, 1, 1, 1, 10, 2},
      {10, 1, 1, 1, 9, 2},
      {1, 11, 11, 1, 1, 11}}},
    {'N', {{2, 10, 2, 10, 1, 1}, {1, 1, 10, 12, 1, 1}, {1, 1, 12, 10, 1, 1}, {1, 1, 10, 2, 10, 2}}},
    {'U', {{1, 1, 10, 12, 1, 1}, {1, 1, 12, 10, 1, 1}, {1, 1, 10, 2, 10, 2}, {2, 10, 2, 10, 1, 1}}},
    {'S', {{1, 10, 1}, {11, 1, 11}, {1, 12, 1}, {12, 1, 12}}},
    {'E', {{1, 12, 1, 12}, {11, 1, 10, 1}, {1, 10, 1, 11}, {12, 1, 12, 1}}},
    {'M', {{12, 1, 12, 1}, {11, 1, 10, 1}, {1, 10, 1, 11}, {1, 12, 1, 12}}},
    {'W', {{1, 12, 1, 12}, {1, 10, 1, 11}, {11, 1, 10, 1}, {12, 1, 12, 1}}},
    {'Y', {{1, 1}, {12, 12}}},
    {'I', {{1, 1}, {12, 12}}},
};

template <size_t Steps>
constexpr int OrientationsOf(std::span<const CataloguePiece<Steps>> set) {
  int total = 0;
  for (const auto& piece : set) total += piece.orientationCount;
  return total;
}
static_assert(std::size(Pentominoes) == PentominoPieces);
static_assert(std::size(VartelPieceSet) == VartelPieces);
static_assert(OrientationsOf<PentominoSteps>(Pentominoes) == 63);
static_assert(OrientationsOf<VartelSteps>(VartelPieceSet) == 72);

// Steps to the next row written for the 12-wide grid, at the board's width.
int16_t AtWidth(int step, int width) {
  return static_cast<int16_t>(step > LargestRowStep ? step + width - WrittenWidth : step);
}

template <size_t Steps>
void Load(PuzzleBoard& m, std::span<const CataloguePiece<Steps>> set) {
  int k = 0;  // the running orientation index
  for (int p = 1; p <= m.PieceCount && p <= static_cast<int>(set.size()); ++p) {
    const CataloguePiece<Steps>& entry = set[p - 1];
    auto& piece = m.PieceState[p];
    m.PieceLetter[p] = std::string(1, entry.letter);
    piece[OrientationCount] = static_cast<int16_t>(entry.orientationCount);
    piece[ShapeBase] = static_cast<int16_t>(k);
    for (int o = 0; o < entry.orientationCount; ++o) {
      auto& steps = m.ShapeTable[++k];
      steps[0] = 0;
      for (size_t j = 0; j < Steps; ++j) {
        steps[j + 1] = AtWidth(entry.orientations[o][j], m.BoardWidth);
      }
      if (entry.hasEnclosedCell) steps[Steps + 1] = entry.enclosed[o];
    }
  }
}

}  // namespace

PieceCells PentominoSquares(char letter) {
  PieceCells squares{};
  for (const auto& piece : Pentominoes) {
    if (piece.letter != letter) continue;
    for (int j = 1; j <= PentominoSteps; ++j) {
      const int step = piece.orientations[0][j - 1];
      squares[j] = squares[j - 1];
      if (step > LargestRowStep) {
        squares[j].row += 1;
        squares[j].column += step - WrittenWidth;
      } else {
        squares[j].column += step;
      }
    }
    break;
  }
  return squares;
}

void LoadPieceSet(PuzzleBoard& m) {
  if (IsVartelSet(m)) {
    Load<VartelSteps>(m, VartelPieceSet);
  } else {
    Load<PentominoSteps>(m, Pentominoes);
  }
}

}  // namespace lumora
