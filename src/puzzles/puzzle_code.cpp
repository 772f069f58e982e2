/*
 * Turns a puzzle into a code and a code back into a puzzle. EncodePuzzleCode writes the version
 * and the board name, then for each letter in place on the puzzle but not on the board its letter,
 * orientation index and corner as one Digits character each, and appends CheckCharacter of all
 * that. ReadPuzzleCode checks only the text: the separators, version, board name, length and check
 * character, reading each four-character group with ReadPiece. LayPuzzleCode then decides whether
 * those pieces fit the board, laying them one by one on a copy of its picture.
 */
#include "puzzles/puzzle_code.h"

#include <algorithm>
#include <charconv>

#include "console/escaped_text.h"
#include "model/board_library.h"
#include "model/geometry.h"

namespace lumora {

namespace {

// Orientations, rows and columns as one character each.
constexpr std::string_view Digits = "0123456789abcdefghijklmnopqrstuvwxyz";
// The check character is a weighted sum modulo a prime, so that a changed
// character or two swapped neighbours always change it.
constexpr int CheckModulus = 31;
// One letter and three Digits characters: orientation, row and column.
constexpr std::size_t CharactersPerPiece = 4;
constexpr std::string_view CodeForm =
    "a puzzle code reads VERSION:BOARD:PIECES, such as 1:6x10:N121P647s";

// The weights start at 1, so the first character counts too. For "ab": 1 * 97 + 2 * 98 = 293, and
// 293 % 31 = 14, giving 'e'. The sum runs over the whole code before the check character, version
// and board name included.
char CheckCharacter(std::string_view text) {
  long sum = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    sum += static_cast<long>(i + 1) * static_cast<unsigned char>(text[i]);
  }
  // The remainder is below 31, so the check character is always one of Digits' first 31, '0' to
  // 'u'.
  return Digits[static_cast<std::size_t>(sum % CheckModulus)];
}

// Any character outside Digits, upper-case letters included, gives -1, which ReadPiece turns into
// a message.
int DigitValue(char c) {
  const std::size_t at = Digits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The letter's cells on the picture in their normal position, as
// PentominoOrientations gives them, with the corner they were moved from.
std::optional<GivenPiece> FindPiece(const BoardPicture& puzzle, char letter) {
  // Rows are scanned top to bottom and each left to right, so cells.front() is the first cell of
  // the letter in reading order.
  std::vector<GridCell> cells;
  for (int r = 0; r < puzzle.height; ++r) {
    for (int c = 0; c < puzzle.width; ++c) {
      if (puzzle.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == letter)
        cells.push_back({r, c});
    }
  }
  // A letter on more or fewer than PentominoSize cells, such as two pieces drawn with one letter,
  // is no single piece and gets no code.
  if (cells.size() != static_cast<std::size_t>(PentominoSize)) return std::nullopt;
  PieceCells shape{};
  std::copy(cells.begin(), cells.end(), shape.begin());
  MoveToCorner(shape);
  // The corner is the offset that takes the moved shape's first cell back to the first cell on the
  // picture.
  const GridCell corner{cells.front().row - shape.front().row,
                        cells.front().column - shape.front().column};
  const std::vector<PieceCells> orientations = PentominoOrientations(letter);
  // The comparison is of the arrays as a whole, so the shape must match an orientation cell for
  // cell; the index found is the one LayPuzzleCode looks up again.
  const auto found = std::find(orientations.begin(), orientations.end(), shape);
  if (found == orientations.end()) return std::nullopt;
  return GivenPiece{letter, static_cast<int>(found - orientations.begin()), corner};
}

// The group always has four characters: ReadPuzzleCode only passes whole groups after its length
// check.
std::variant<GivenPiece, std::string> ReadPiece(std::string_view group) {
  const GivenPiece piece{
      group[0], DigitValue(group[1]), {DigitValue(group[2]), DigitValue(group[3])}};
  if (PentominoLetters.find(piece.letter) == std::string_view::npos) {
    return "'" + EscapedText(std::string(1, piece.letter)) + "' is not a piece's letter";
  }
  // Each of the three values was -1 only if its character is outside Digits; whether it fits the
  // board is left to LayPuzzleCode.
  if (piece.orientation < 0 || piece.corner.row < 0 || piece.corner.column < 0) {
    return "piece " + std::string(1, piece.letter) +
           " has a place that is not digits and lower-case letters";
  }
  return piece;
}

}  // namespace

// Only the separator is looked for, so any text with ':' is taken for a code, even when
// ReadPuzzleCode then refuses it.
bool LooksLikePuzzleCode(std::string_view text) {
  return text.find(PuzzleCodeSeparator) != std::string_view::npos;
}

std::optional<std::string> EncodePuzzleCode(std::string_view boardName, const BoardPicture& board,
                                            const BoardPicture& puzzle) {
  // Letters the board already has in place are left out of the code; only the puzzle's added
  // pieces are written.
  const std::string own = PiecesInPlace(board);
  const std::string inPlace = PiecesInPlace(puzzle);
  std::string code = std::to_string(PuzzleCodeVersion) + PuzzleCodeSeparator +
                     std::string(boardName) + PuzzleCodeSeparator;
  // Pieces go out in PentominoLetters order, so one puzzle always gives one code, however its
  // picture was made.
  for (const char letter : PentominoLetters) {
    if (inPlace.find(letter) == std::string::npos || own.find(letter) != std::string::npos)
      continue;
    const std::optional<GivenPiece> piece = FindPiece(puzzle, letter);
    if (!piece) return std::nullopt;
    code += letter;
    for (const int value : {piece->orientation, piece->corner.row, piece->corner.column}) {
      // A value of 36 or more, as on a board past 36 rows or columns, has no single character, so
      // there is no code.
      if (value >= static_cast<int>(Digits.size())) return std::nullopt;
      code += Digits[static_cast<std::size_t>(value)];
    }
  }
  return code + CheckCharacter(code);
}

std::variant<PuzzleCode, std::string> ReadPuzzleCode(std::string_view text) {
  const std::size_t first = text.find(PuzzleCodeSeparator);
  const std::size_t last = text.rfind(PuzzleCodeSeparator);
  // Fewer than two separators cannot hold a version, a board and pieces.
  if (first == std::string_view::npos || first == last) return std::string(CodeForm);
  PuzzleCode code;
  const std::string_view version = text.substr(0, first);
  // from_chars must consume the whole version, so "+1", " 1" or "1a" are refused, while "01" reads
  // as 1.
  const auto [end, fault] =
      std::from_chars(version.data(), version.data() + version.size(), code.version);
  if (version.empty() || fault != std::errc{} || end != version.data() + version.size() ||
      code.version < 1) {
    return std::string(CodeForm);
  }
  if (code.version > PuzzleCodeVersion) {
    return "it is of version " + std::string(version) + ", newer than this program reads (up to " +
           std::to_string(PuzzleCodeVersion) + ")";
  }
  // The board name is everything between the first and last separators; a name holding ':' is left
  // for IsLibraryBoardName to refuse.
  code.board = std::string(text.substr(first + 1, last - first - 1));
  if (!IsLibraryBoardName(code.board)) return std::string(CodeForm);
  const std::string_view pieces = text.substr(last + 1);
  // One check character after whole groups of four: "N121P647s" has 9 characters, 8 of them two
  // groups. A code giving no pieces is the check character alone.
  if (pieces.empty() || (pieces.size() - 1) % CharactersPerPiece != 0) {
    return "its pieces are cut short";
  }
  // The check is tested before any piece is read, so a mistyped letter is reported as a check
  // mismatch rather than as a bad piece.
  if (CheckCharacter(text.substr(0, text.size() - 1)) != text.back()) {
    return "its check character does not match (a character mistyped?)";
  }
  // The bound at + 1 < size stops each group short of the check character.
  for (std::size_t at = 0; at + 1 < pieces.size(); at += CharactersPerPiece) {
    auto piece = ReadPiece(pieces.substr(at, CharactersPerPiece));
    if (const auto* wrong = std::get_if<std::string>(&piece)) return *wrong;
    code.given.push_back(std::get<GivenPiece>(piece));
  }
  return code;
}

std::variant<BoardPicture, std::string> LayPuzzleCode(const PuzzleCode& code,
                                                      const BoardPicture& board) {
  BoardPicture puzzle = board;
  // The board's own letters, taken before any piece is laid, tell "in place already" from "given
  // twice".
  const std::string own = PiecesInPlace(board);
  for (const GivenPiece& piece : code.given) {
    const std::string letter(1, piece.letter);
    if (board.pieces.find(piece.letter) == std::string::npos)
      return "piece " + letter + " is not in the board's set";
    // Taken again for each piece, so a letter that appears twice in the code finds its first copy
    // already laid.
    if (PiecesInPlace(puzzle).find(piece.letter) != std::string::npos) {
      return "piece " + letter +
             (own.find(piece.letter) == std::string::npos ? " is given twice"
                                                          : " is in place already");
    }
    const std::vector<PieceCells> orientations = PentominoOrientations(piece.letter);
    // ReadPiece has refused negative orientations, so only the upper end is tested here.
    if (piece.orientation >= static_cast<int>(orientations.size())) {
      return "piece " + letter + " has no orientation " + std::to_string(piece.orientation);
    }
    for (const GridCell& part : orientations[static_cast<std::size_t>(piece.orientation)]) {
      const int r = piece.corner.row + part.row;
      const int c = piece.corner.column + part.column;
      // A cell past the bottom or right edge has no cell pointer, and the piece is refused like
      // one that lands on a cell that is not CellToCover, such as a cell an earlier piece took.
      char* cell = r < board.height && c < board.width
                       ? &puzzle.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                       : nullptr;
      // On a refusal the partly written copy is dropped, so the caller never sees half a piece.
      if (cell == nullptr || *cell != CellToCover)
        return "piece " + letter + " does not lie on free cells of the board";
      *cell = piece.letter;
    }
  }
  return puzzle;
}

}  // namespace lumora
