#include "model/catalogue.h"

#include <charconv>
#include <iterator>
#include <string_view>

namespace lumora {

namespace {

// Both piece sets as one list of items: for each piece its letter, its number
// of orientations, then the steps of every orientation. Steps are written for
// a grid 12 cells wide: 0..5 move along the row, larger values move to the
// next row (value - 12 columns sideways). A negative value packs the vartel
// A's last step s and the distance h back to its enclosed cell as
// -(100 * s + h), h already for the 11-wide vartel grid.
constexpr std::string_view CatalogueItems[] = {
    // The pentomino set: four steps per orientation.
    "U", "4",
    "1", "12", "11", "1",
    "2", "10", "1", "1",
    "1", "1", "10", "2",
    "1", "11", "12", "1",
    "X", "1",
    "11", "1", "1", "11",
    "F", "8",
    "12", "1", "10", "1",
    "11", "1", "12", "1",
    "1", "12", "1", "11",
    "12", "1", "1", "11",
    "11", "1", "1", "12",
    "10", "1", "1", "11",
    "11", "1", "1", "10",
    "1", "10", "1", "12",
    "I", "2",
    "1", "1", "1", "1",
    "12", "12", "12", "12",
    "W", "4",
    "12", "1", "12", "1",
    "1", "12", "1", "12",
    "1", "10", "1", "11",
    "11", "1", "10", "1",
    "L", "8",
    "1", "12", "12", "12",
    "1", "11", "12", "12",
    "12", "12", "11", "1",
    "12", "1", "1", "1",
    "1", "1", "1", "12",
    "9", "1", "1", "1",
    "1", "1", "1", "9",
    "12", "12", "12", "1",
    "N", "8",
    "12", "12", "1", "12",
    "12", "11", "1", "11",
    "11", "1", "11", "12",
    "1", "12", "1", "1",
    "1", "1", "12", "1",
    "1", "9", "1", "1",
    "1", "1", "9", "1",
    "12", "1", "12", "12",
    "P", "8",
    "11", "1", "11", "1",
    "12", "1", "11", "1",
    "1", "11", "1", "12",
    "1", "11", "1", "1",
    "1", "1", "11", "1",
    "1", "10", "1", "1",
    "1", "1", "10", "1",
    "1", "11", "1", "11",
    "T", "4",
    "12", "11", "1", "1",
    "12", "1", "1", "10",
    "10", "1", "1", "12",
    "1", "1", "11", "12",
    "Y", "8",
    "12", "12", "1", "11",
    "12", "11", "1", "12",
    "12", "1", "11", "12",
    "11", "1", "1", "1",
    "1", "1", "1", "11",
    "10", "1", "1", "1",
    "1", "1", "1", "10",
    "11", "1", "12", "12",
    "V", "4",
    "12", "12", "1", "1",
    "1", "1", "12", "12",
    "1", "1", "10", "12",
    "12", "10", "1", "1",
    "Z", "4",
    "1", "11", "11", "1",
    "12", "1", "1", "12",
    "10", "1", "1", "10",
    "1", "12", "12", "1",
    // The vartel set: nine steps per orientation; the A ends each orientation
    // with its packed step to the enclosed cell.
    "A", "4",
    "2", "10", "1", "1", "10", "2", "10", "1", "-112",
    "1", "1", "1", "10", "2", "9", "1", "1", "-112",
    "1", "1", "1", "9", "2", "10", "1", "1", "-113",
    "1", "1", "10", "2", "10", "1", "1", "10", "-223",
    "L", "8",
    "1", "12", "12", "12", "0", "0", "0", "0", "0",
    "1", "11", "12", "12", "0", "0", "0", "0", "0",
    "12", "12", "11", "1", "0", "0", "0", "0", "0",
    "12", "1", "1", "1", "0", "0", "0", "0", "0",
    "1", "1", "1", "12", "0", "0", "0", "0", "0",
    "9", "1", "1", "1", "0", "0", "0", "0", "0",
    "1", "1", "1", "9", "0", "0", "0", "0", "0",
    "12", "12", "12", "1", "0", "0", "0", "0", "0",
    "B", "8",
    "1", "11", "1", "11", "12", "0", "0", "0", "0",
    "1", "11", "1", "12", "12", "0", "0", "0", "0",
    "12", "11", "1", "11", "1", "0", "0", "0", "0",
    "1", "1", "1", "9", "1", "0", "0", "0", "0",
    "1", "1", "1", "11", "1", "0", "0", "0", "0",
    "1", "9", "1", "1", "1", "0", "0", "0", "0",
    "1", "11", "1", "1", "1", "0", "0", "0", "0",
    "12", "12", "1", "11", "1", "0", "0", "0", "0",
    "R", "8",
    "12", "12", "12", "1", "1", "0", "0", "0", "0",
    "1", "1", "12", "12", "12", "0", "0", "0", "0",
    "12", "12", "1", "1", "1", "0", "0", "0", "0",
    "1", "1", "1", "12", "12", "0", "0", "0", "0",
    "1", "1", "1", "9", "12", "0", "0", "0", "0",
    "12", "9", "1", "1", "1", "0", "0", "0", "0",
    "12", "12", "10", "1", "1", "0", "0", "0", "0",
    "1", "1", "10", "12", "12", "0", "0", "0", "0",
    "T", "8",
    "1", "11", "11", "1", "1", "11", "0", "0", "0",
    "1", "12", "11", "1", "1", "11", "0", "0", "0",
    "11", "1", "1", "11", "11", "1", "0", "0", "0",
    "2", "10", "1", "1", "1", "11", "0", "0", "0",
    "2", "9", "1", "1", "1", "10", "0", "0", "0",
    "11", "1", "1", "1", "10", "2", "0", "0", "0",
    "10", "1", "1", "1", "9", "2", "0", "0", "0",
    "11", "1", "1", "11", "12", "1", "0", "0", "0",
    "F", "8",
    "1", "12", "11", "1", "1", "11", "0", "0", "0",
    "11", "1", "1", "11", "12", "1", "0", "0", "0",
    "11", "1", "1", "11", "11", "1", "0", "0", "0",
    "2", "10", "1", "1", "1", "11", "0", "0", "0",
    "2", "9", "1", "1", "1", "10", "0", "0", "0",
    "11", "1", "1", "1", "10", "2", "0", "0", "0",
    "10", "1", "1", "1", "9", "2", "0", "0", "0",
    "1", "11", "11", "1", "1", "11", "0", "0", "0",
    "N", "4",
    "2", "10", "2", "10", "1", "1", "0", "0", "0",
    "1", "1", "10", "12", "1", "1", "0", "0", "0",
    "1", "1", "12", "10", "1", "1", "0", "0", "0",
    "1", "1", "10", "2", "10", "2", "0", "0", "0",
    "U", "4",
    "1", "1", "10", "12", "1", "1", "0", "0", "0",
    "1", "1", "12", "10", "1", "1", "0", "0", "0",
    "1", "1", "10", "2", "10", "2", "0", "0", "0",
    "2", "10", "2", "10", "1", "1", "0", "0", "0",
    "S", "4",
    "1", "10", "1", "0", "0", "0", "0", "0", "0",
    "11", "1", "11", "0", "0", "0", "0", "0", "0",
    "1", "12", "1", "0", "0", "0", "0", "0", "0",
    "12", "1", "12", "0", "0", "0", "0", "0", "0",
    "E", "4",
    "1", "12", "1", "12", "0", "0", "0", "0", "0",
    "11", "1", "10", "1", "0", "0", "0", "0", "0",
    "1", "10", "1", "11", "0", "0", "0", "0", "0",
    "12", "1", "12", "1", "0", "0", "0", "0", "0",
    "M", "4",
    "12", "1", "12", "1", "0", "0", "0", "0", "0",
    "11", "1", "10", "1", "0", "0", "0", "0", "0",
    "1", "10", "1", "11", "0", "0", "0", "0", "0",
    "1", "12", "1", "12", "0", "0", "0", "0", "0",
    "W", "4",
    "1", "12", "1", "12", "0", "0", "0", "0", "0",
    "1", "10", "1", "11", "0", "0", "0", "0", "0",
    "11", "1", "10", "1", "0", "0", "0", "0", "0",
    "12", "1", "12", "1", "0", "0", "0", "0", "0",
    "Y", "2",
    "1", "1", "0", "0", "0", "0", "0", "0", "0",
    "12", "12", "0", "0", "0", "0", "0", "0", "0",
    "I", "2",
    "1", "1", "0", "0", "0", "0", "0", "0", "0",
    "12", "12", "0", "0", "0", "0", "0", "0", "0",
    // End marker.
    "loppu",
};

static_assert(std::size(CatalogueItems) == CatalogueSize);

// Item just before the first vartel piece: the pentomino set's last step.
constexpr int PentominoSetEnd = 266;

int ItemValue(std::string_view item) {
  int value = 0;
  std::from_chars(item.data(), item.data() + item.size(), value);
  return value;
}

}  // namespace

std::string ReadPieceItem(PuzzleModel& m, int n) {
  if (n == 0) m.CatalogueCursor = 0;
  if (n == 10) m.CatalogueCursor = PentominoSetEnd;
  m.CatalogueCursor = static_cast<int16_t>(m.CatalogueCursor + n);
  if (m.CatalogueCursor < 1 || m.CatalogueCursor > CatalogueSize) return {};
  const std::string_view item = CatalogueItems[m.CatalogueCursor - 1];
  if (item == "loppu") m.CatalogueCursor = 0;
  return std::string(item);
}

std::array<PieceSquare, 5> PentominoSquares(char letter) {
  constexpr int stepsPerSquare = 4;
  constexpr int catalogueWidth = 12;
  constexpr int rowStepAbove = 5;  // larger steps go to the next row
  std::array<PieceSquare, 5> squares{};
  for (int item = 0; item < PentominoSetEnd;) {
    const bool found = CatalogueItems[item] == std::string_view(&letter, 1);
    const int orientations = ItemValue(CatalogueItems[item + 1]);
    if (found) {
      for (int j = 1; j <= stepsPerSquare; ++j) {
        const int step = ItemValue(CatalogueItems[item + 1 + j]);
        squares[j] = squares[j - 1];
        if (step > rowStepAbove) {
          squares[j].row += 1;
          squares[j].column += step - catalogueWidth;
        } else {
          squares[j].column += step;
        }
      }
      return squares;
    }
    item += 2 + orientations * stepsPerSquare;
  }
  return squares;
}

void LoadPieceSet(PuzzleModel& m) {
  ReadPieceItem(m, m.ShapeSteps == 4 ? 0 : 10);
  int k = 0;
  for (int p = 1; p <= m.PieceCount; ++p) {
    auto& piece = m.PieceState[p];
    m.PieceLetter[p] = ReadPieceItem(m, 1);
    piece[OrientationCount] = static_cast<int16_t>(ItemValue(ReadPieceItem(m, 1)));
    piece[ShapeBase] = static_cast<int16_t>(k);
    for (int o = 1; o <= piece[OrientationCount]; ++o) {
      ++k;
      auto& steps = m.ShapeTable[k];
      steps[0] = 0;
      for (int j = 1; j <= m.ShapeSteps; ++j) {
        const int v = ItemValue(ReadPieceItem(m, 1));
        steps[j] = static_cast<int16_t>(v);
        if (v < 0) {
          // The vartel A: the step to its last square, and the distance
          // from there back to its enclosed cell.
          const int h = -v % 100;
          steps[j] = static_cast<int16_t>((-v - h) / 100);
          steps[m.ShapeSteps + 1] = static_cast<int16_t>(-h);
        }
        if (steps[j] > 5) steps[j] = static_cast<int16_t>(steps[j] + m.BoardWidth - 12);
      }
    }
  }
}

}  // namespace lumora
