#include "model/picture_board.h"

#include <algorithm>
#include <string>

#include "console/colours.h"
#include "console/escaped_text.h"
#include "model/board_symmetry.h"
#include "model/games.h"

namespace lumora {

namespace {

// The rows the two boards and their labels share: the title takes row 1,
// the piece tray starts below the last.
constexpr int FirstLabelRow = 2;
constexpr int LastTextRow = 17;
// Side by side: the play board starts here unless it is too tall, and in
// these columns, right of the screen's middle: the further right, the
// narrower the board, with four columns to its right (as the 4x15 game).
constexpr int PreferredPlayRow = 5;
constexpr int LeastPlayCol = 42;
constexpr int MostPlayCol = 44;
constexpr int PlayBoardMargin = 4;
// The outcome box opens two columns left of the search board, its frame
// one further.
constexpr int LeastSearchCol = 4;
// The widest label gap that leaves the tallest boards room.
constexpr int WideLabelGap = 2;
constexpr int NarrowLabelGap = 1;
// Stacked: the play board's first row (one lower when the board has rows to
// spare), and the middle column about which both boards are centred.
constexpr int StackedPlayRow = 3;
constexpr int StackedMiddle = 42;

constexpr int TitleRow = 1;

int CellAt(int width, int row, int column) { return (row + 1) * width + column + 1; }

// The cells of piece letter in the picture, in reading order.
std::vector<int16_t> LetterCells(const BoardPicture& picture, int width, char letter) {
  std::vector<int16_t> cells;
  for (int r = 0; r < picture.height; ++r) {
    for (int c = 0; c < picture.width; ++c) {
      if (picture.rows[r][c] == letter) cells.push_back(static_cast<int16_t>(CellAt(width, r, c)));
    }
  }
  return cells;
}

// Piece p's orientation that covers exactly `cells` from their first cell,
// or 0.
int OrientationCovering(const PuzzleBoard& m, int p, const std::vector<int16_t>& cells) {
  for (int o = 1; o <= m.PieceState[p][OrientationCount]; ++o) {
    const auto& steps = m.ShapeTable[m.PieceState[p][ShapeBase] + o];
    int cell = cells.front();
    bool same = cells.size() == static_cast<size_t>(m.ShapeSteps + 1);
    for (int j = 0; same && j <= m.ShapeSteps; ++j) {
      cell += steps[j];
      same = cell == cells[j];
    }
    if (same) return o;
  }
  return 0;
}

int PieceOfLetter(const PuzzleBoard& m, char letter) {
  for (int p = 1; p <= m.PieceCount; ++p) {
    if (m.PieceLetter[p] == std::string(1, letter)) return p;
  }
  return 0;
}

}  // namespace

int PictureGridWidth(int columns) { return std::max(columns + 2, MinPictureGridWidth); }

BoardPlaces PictureLayout(int rows, int columns, int gridWidth) {
  BoardPlaces places;
  const int boardCols = 2 * gridWidth;
  if (rows <= SideBySideMaxRows && columns <= SideBySideMaxColumns) {
    // From the label line to the "Searching" line: the board with its
    // walls and a gap on either side.
    const int span = rows + 2 + 2 * WideLabelGap;
    const int gap = span <= LastTextRow - FirstLabelRow + 1 ? WideLabelGap : NarrowLabelGap;
    places.LabelGap = static_cast<int16_t>(gap);
    places.PlayRow = static_cast<int16_t>(std::min(PreferredPlayRow, LastTextRow - 1 - rows - gap));
    places.SearchRow = places.PlayRow;
    places.PlayCol = static_cast<int16_t>(
        std::clamp(Screen::Cols - PlayBoardMargin - boardCols, LeastPlayCol, MostPlayCol));
    places.SearchCol = static_cast<int16_t>(
        std::max(LeastSearchCol, Screen::Cols + 2 - boardCols - places.PlayCol));
    return places;
  }
  places.LabelGap = NarrowLabelGap;
  const int playRow = rows < StackedMaxRows ? StackedPlayRow + 1 : StackedPlayRow;
  places.PlayRow = static_cast<int16_t>(playRow);
  // The play board, the search board's label line, its gap.
  places.SearchRow = static_cast<int16_t>(places.PlayRow + rows + 2 + 2 * NarrowLabelGap);
  places.PlayCol = static_cast<int16_t>(StackedMiddle - gridWidth);
  places.SearchCol = places.PlayCol;
  return places;
}

void KeepPieces(PuzzleBoard& m, std::string_view letters) {
  const auto shapes = m.ShapeTable;
  const auto state = m.PieceState;
  const auto letter = m.PieceLetter;
  const auto palette = m.Palette;
  int kept = 0;
  int k = 0;
  for (int p = 1; p <= m.PieceCount; ++p) {
    if (letter[p].size() != 1 || letters.find(letter[p][0]) == std::string_view::npos) continue;
    ++kept;
    m.PieceLetter[kept] = letter[p];
    m.Palette[kept] = palette[p];
    m.PieceState[kept] = {};
    m.PieceState[kept][OrientationCount] = state[p][OrientationCount];
    m.PieceState[kept][ShapeBase] = static_cast<int16_t>(k);
    for (int o = 1; o <= state[p][OrientationCount]; ++o) {
      m.ShapeTable[++k] = shapes[state[p][ShapeBase] + o];
    }
  }
  m.PieceCount = static_cast<int16_t>(kept);
}

std::variant<std::shared_ptr<const PictureBoard>, std::string> MakePictureBoard(
    const PuzzleBoard& m, BoardPicture picture) {
  auto made = std::make_shared<PictureBoard>();
  const int w = m.BoardWidth;
  for (const char letter : PiecesInPlace(picture)) {
    const int p = PieceOfLetter(m, letter);
    const std::vector<int16_t> cells = LetterCells(picture, w, letter);
    const int o = p == 0 ? 0 : OrientationCovering(m, p, cells);
    if (o == 0) return std::string("the ") + letter + " in place is not a piece of the set";
    made->inPlace.push_back({static_cast<int16_t>(p), static_cast<int16_t>(o), cells.front()});
  }
  for (int r = 0; r < picture.height; ++r) {
    for (int c = 0; c < picture.width; ++c) {
      if (picture.rows[r][c] != CellOutside) {
        made->cells.push_back(static_cast<int16_t>(CellAt(w, r, c)));
      }
    }
  }
  for (const SquareMap map : BoardSymmetries(picture)) {
    if (map == SquareMap::Identity) continue;
    std::vector<int16_t> images;
    for (const int16_t cell : made->cells) {
      const GridCell at{cell / w - 1, cell % w - 1};
      const GridCell to = MapCell(map, at, picture.height, picture.width);
      images.push_back(static_cast<int16_t>(CellAt(w, to.row, to.column)));
    }
    made->symmetryImages.push_back(std::move(images));
  }
  made->picture = std::move(picture);
  return std::shared_ptr<const PictureBoard>(std::move(made));
}

void ApplyPicture(PuzzleBoard& m) {
  if (!m.Picture) return;
  const BoardPicture& picture = m.Picture->picture;
  const int w = m.BoardWidth;
  for (int r = 0; r < picture.height; ++r) {
    for (int c = 0; c + 2 < w; ++c) {
      if (c >= picture.width || picture.rows[r][c] == CellOutside) {
        m.BoardGrid[CellAt(w, r, c)] = WallCell;
      }
    }
  }
  for (const PictureBoard::PieceInPlace& piece : m.Picture->inPlace) {
    int cell = piece.anchor;
    const auto& steps = m.ShapeTable[m.PieceState[piece.piece][ShapeBase] + piece.orientation];
    for (int j = 0; j <= m.ShapeSteps; ++j) {
      cell += steps[j];
      m.BoardGrid[cell] = piece.piece;
    }
    m.PieceState[piece.piece][Orientation] = piece.orientation;
    m.PieceState[piece.piece][Anchor] = piece.anchor;
  }
}

bool IsPieceInPlace(const PuzzleBoard& m, int p) {
  if (!m.Picture) return false;
  return std::any_of(m.Picture->inPlace.begin(), m.Picture->inPlace.end(),
                     [p](const PictureBoard::PieceInPlace& piece) { return piece.piece == p; });
}

std::vector<std::vector<int16_t>> StartSymmetries(const PuzzleBoard& m) {
  std::vector<std::vector<int16_t>> kept;
  if (m.GameId != Game::LibraryBoard || !m.Picture) return kept;
  const std::vector<int16_t>& cells = m.Picture->cells;
  for (const std::vector<int16_t>& images : m.Picture->symmetryImages) {
    bool keeps = true;
    for (size_t i = 0; keeps && i < cells.size(); ++i)
      keeps = m.BoardGrid[cells[i]] == m.BoardGrid[images[i]];
    if (keeps) kept.push_back(images);
  }
  return kept;
}

bool IsLeastImage(const PuzzleBoard& m, const std::vector<std::vector<int16_t>>& symmetries) {
  if (!m.Picture) return true;
  const std::vector<int16_t>& cells = m.Picture->cells;
  for (const std::vector<int16_t>& images : symmetries) {
    for (size_t i = 0; i < cells.size(); ++i) {
      const int16_t own = m.BoardGrid[cells[i]];
      const int16_t image = m.BoardGrid[images[i]];
      if (own < image) break;
      if (own > image) return false;
    }
  }
  return true;
}

int BoardSymmetryCount(const PuzzleBoard& m) {
  return m.Picture ? static_cast<int>(m.Picture->symmetryImages.size()) + 1 : 1;
}

void DrawBoardTitle(Screen& scr, const PuzzleBoard& m) {
  if (!m.Picture) return;
  // A name taken from a file's name may hold any letter; the screen shows
  // those of its code page.
  const std::string name = Cp437Text(m.Picture->picture.name);
  const std::string shown = name.substr(0, std::min<size_t>(name.size(), Screen::Cols));
  scr.Color(Colour::LightCyan, Colour::Black);
  scr.Locate(TitleRow, 1);
  scr.Print(std::string(Screen::Cols, ' '));
  scr.Locate(TitleRow, 1 + (Screen::Cols - static_cast<int>(shown.size())) / 2);
  scr.Print(shown);
}

}  // namespace lumora
