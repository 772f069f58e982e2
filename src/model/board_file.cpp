/*
 * Parses the text of a board file into a BoardPicture, or into the first BoardFileError found,
 * with its line and column. The file holds setting lines (name, pieces, solutions) and a picture
 * drawn in characters. ParseBoardFile runs the steps in a fixed order: SplitLines drops comments
 * but keeps file line numbers, and ReadLines reads the settings and checks every picture
 * character. SpanOf then finds the rectangle of cells, and CheckSize refuses an oversized one
 * before TrimPicture builds the rows. The pieces in place and the cell count are checked last.
 * DescribeBoardFileError turns a fault into a one-line message.
 */
#include "model/board_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/escaped_text.h"

namespace lumora {
namespace {

// Appended to the fault for a character that is neither a cell, the outside, a blank nor a letter.
constexpr std::string_view CellHelp = "('.' to cover, '#' or a blank outside, or a piece's letter)";

// One line of the file, its trailing CR dropped; number counts from 1.
struct TextLine {
  int number = 0;
  std::string_view text;
};

// Each field stays unset until its line is read. ParseBoardFile turns an unset name into an empty
// name and unset pieces into every letter of PentominoLetters.
struct Settings {
  std::optional<std::string> name;
  std::optional<std::string> pieces;
  std::optional<KnownSolutions> solutions;
};

// A line or column of 0 means "no position". DescribeBoardFileError then leaves it out of the
// message.
BoardFileError Fault(int line, int column, std::string what) {
  return {line, column, std::move(what)};
}

// The character goes through EscapedText before it is quoted, so an unprintable byte is shown as
// EscapedText renders it.
std::string Quoted(char c) { return "'" + EscapedText(std::string_view(&c, 1)) + "'"; }

// Letters are accepted in either case; callers that store them uppercase them with Upper.
bool IsPentominoLetter(char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::isalpha(static_cast<unsigned char>(c)) &&
         PentominoLetters.find(upper) != std::string_view::npos;
}

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Only the space counts as blank. A tab is not trimmed and not skipped, so CheckCell reports it.
bool IsBlank(char c) { return c == ' '; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A line that starts with '#' and a blank or a tab is a comment ("# the L
// goes first"); a picture row draws its outside with '#'s and blanks but
// does not start so.
bool IsComment(std::string_view line) {
  // A lone "#" or a row such as "##.." is not a comment; it is read as part of the picture.
  return line.size() >= 2 && line[0] == '#' && (IsBlank(line[1]) || line[1] == '\t');
}

// The lines of the text without its comments, each with its number in the
// file.
std::vector<TextLine> SplitLines(std::string_view text) {
  // The number advances for comment lines too, so every kept line keeps its place in the file.
  // Example: "a\r\n# x\nb" gives {1, "a"} and {3, "b"}. A final newline adds no empty last line,
  // because the loop stops once the text is used up.
  std::vector<TextLine> lines;
  int number = 1;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!IsComment(line)) lines.push_back({number, line});
    ++number;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A fault in a picture row's character at (line, column), if any.
std::optional<BoardFileError> CheckCell(char c, int line, int column) {
  // Valid characters pass first. Then the tab and letters outside the set get their own messages
  // before the general one.
  if (c == CellToCover || c == CellOutside || IsBlank(c) || IsPentominoLetter(c))
    return std::nullopt;
  if (c == '\t') return Fault(line, column, "a tab: draw the outside with blanks or '#'");
  if (std::isalpha(static_cast<unsigned char>(c))) {
    return Fault(
        line, column,
        Quoted(c) + " is not a pentomino's letter (" + std::string(PentominoLetters) + ")");
  }
  return Fault(line, column, Quoted(c) + " is not a board cell " + std::string(CellHelp));
}

std::optional<BoardFileError> ReadName(const TextLine& line, size_t valueStart,
                                       Settings& settings) {
  // The column is 1-based and points at the value's first character. Example: in "name: Box" the
  // value starts at index 6, so column 7.
  const std::string_view value = Trimmed(line.text.substr(valueStart));
  const int valueColumn = static_cast<int>(line.text.find(value, valueStart)) + 1;
  if (value.empty()) return Fault(line.number, 0, "the name is empty");
  for (size_t i = 0; i < value.size(); ++i) {
    const auto byte = static_cast<unsigned char>(value[i]);
    // Bytes outside 0x20..0x7E are refused at their own column, which rules out tabs and any UTF-8
    // multibyte character. The length is checked only after every character has passed.
    if (byte < 0x20 || byte > 0x7E) {
      return Fault(line.number, valueColumn + static_cast<int>(i),
                   Quoted(value[i]) + " in the name: only printable ASCII characters");
    }
  }
  if (value.size() > static_cast<size_t>(MaxBoardNameLength)) {
    // The column points at the first character beyond the limit.
    return Fault(line.number, valueColumn + MaxBoardNameLength,
                 "the name is longer than " + std::to_string(MaxBoardNameLength) + " characters");
  }
  settings.name = std::string(value);
  return std::nullopt;
}

std::optional<BoardFileError> ReadPieces(const TextLine& line, size_t valueStart,
                                         Settings& settings) {
  // Blanks and commas separate letters, so "F, L X" and "FLX" are read alike. Letters are
  // uppercased, so "l, L" fails at the second L as a duplicate. A tab is not a separator and is
  // refused as a non-letter.
  std::string set;
  for (size_t i = valueStart; i < line.text.size(); ++i) {
    const char c = line.text[i];
    const int column = static_cast<int>(i) + 1;
    if (IsBlank(c) || c == ',') continue;
    if (!IsPentominoLetter(c)) {
      return Fault(
          line.number, column,
          Quoted(c) + " is not a pentomino's letter (" + std::string(PentominoLetters) + ")");
    }
    if (set.find(Upper(c)) != std::string::npos) {
      return Fault(line.number, column, std::string("the ") + Upper(c) + " is in the set twice");
    }
    set += Upper(c);
  }
  if (set.empty()) return Fault(line.number, 0, "no pieces in the set");
  // The set is rebuilt in PentominoLetters order, so "X F" and "F X" store the same string.
  std::string ordered;
  for (const char letter : PentominoLetters) {
    if (set.find(letter) != std::string::npos) ordered += letter;
  }
  settings.pieces = ordered;
  return std::nullopt;
}

std::optional<BoardFileError> ReadSolutions(const TextLine& line, size_t valueStart,
                                            Settings& settings) {
  const std::string_view usage =
      "give the solutions as two numbers: distinct ones (up to the board's symmetries), then all";
  // Exactly two unsigned numbers are required. Each must end at a blank or at the end of the line,
  // so "12x", "-1", an overflowing number or a missing second number all fail with the usage text.
  // Example: "solutions: 2 8" is accepted.
  std::array<std::uint64_t, 2> numbers{};
  std::string_view rest = line.text.substr(valueStart);
  for (std::uint64_t& number : numbers) {
    rest = Trimmed(rest);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || (end != rest.data() + rest.size() && !IsBlank(*end))) {
      return Fault(line.number, 0, std::string(usage));
    }
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
  }
  // Anything left after the second number is refused.
  if (!Trimmed(rest).empty()) return Fault(line.number, 0, std::string(usage));
  const KnownSolutions counts{numbers[0], numbers[1]};
  // The distinct count must not exceed all, and both are zero or neither is. Example: "0 5" and "3
  // 2" fail, while "0 0" passes.
  if (counts.distinct > counts.all || (counts.distinct == 0) != (counts.all == 0)) {
    return Fault(line.number, 0,
                 "the distinct solutions are at least one and at most all of them, or both 0");
  }
  settings.solutions = counts;
  return std::nullopt;
}

// A "key: value" line; the key is name, pieces or solutions, each at most once.
std::optional<BoardFileError> ReadSetting(const TextLine& line, Settings& settings) {
  // The key is the text before the first colon, trimmed and lowercased, so "Name:" works.
  // Everything after that colon is the value, so a name may itself hold colons.
  const size_t colon = line.text.find(':');
  std::string key(Trimmed(line.text.substr(0, colon)));
  std::transform(key.begin(), key.end(), key.begin(), [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  });
  const int keyColumn = static_cast<int>(line.text.find_first_not_of(' ')) + 1;
  // A repeated key is refused before its value is read.
  const bool seen = (key == "name" && settings.name) || (key == "pieces" && settings.pieces) ||
                    (key == "solutions" && settings.solutions);
  if (seen) return Fault(line.number, keyColumn, "a second '" + key + ":' line");
  if (key == "name") return ReadName(line, colon + 1, settings);
  if (key == "pieces") return ReadPieces(line, colon + 1, settings);
  if (key == "solutions") return ReadSolutions(line, colon + 1, settings);
  return Fault(line.number, keyColumn,
               "unknown setting '" + EscapedText(key) + ":' (name:, pieces: or solutions:)");
}

// Any colon makes a line a setting, so a colon in a picture row leads to an unknown-setting fault,
// not a cell fault.
bool IsSetting(const TextLine& line) { return line.text.find(':') != std::string_view::npos; }

// Rows drawn only with the outside and blanks, including empty lines, do not start or extend the
// picture. Between two rows of cells, however, they become all-outside rows.
bool HoldsCells(const TextLine& line) {
  return std::any_of(line.text.begin(), line.text.end(),
                     [](char c) { return c == CellToCover || IsPentominoLetter(c); });
}

// The settings, and each row of the picture checked cell by cell.
std::optional<BoardFileError> ReadLines(const std::vector<TextLine>& lines, Settings& settings) {
  // A setting after the picture has begun is remembered but refused only once another row with
  // cells follows, so settings below the board are allowed. The fault points at that setting's
  // line.
  int firstCellLine = 0;
  int settingInside = 0;  // a setting line after the picture's first row
  for (const TextLine& line : lines) {
    if (IsSetting(line)) {
      if (auto fault = ReadSetting(line, settings)) return fault;
      if (firstCellLine != 0 && settingInside == 0) settingInside = line.number;
      continue;
    }
    // Every character of every non-setting line is checked, even on rows without cells.
    for (size_t i = 0; i < line.text.size(); ++i) {
      if (auto fault = CheckCell(line.text[i], line.number, static_cast<int>(i) + 1)) return fault;
    }
    if (!HoldsCells(line)) continue;
    if (settingInside != 0) {
      return Fault(settingInside, 0,
                   "a setting inside the picture: put it above or below the board");
    }
    if (firstCellLine == 0) firstCellLine = line.number;
  }
  return std::nullopt;
}

// The rectangle of the lines that holds the picture's cells: the first and
// the last line (indexes into the lines) and the columns (from 0).
struct PictureSpan {
  // top and bottom index into the vector of non-comment lines, not file lines. left and right are
  // inclusive 0-based columns. left stays npos until a cell is seen, which marks an empty picture.
  size_t top = 0, bottom = 0;
  size_t left = std::string_view::npos, right = 0;
  bool empty() const { return left == std::string_view::npos; }
  int rows() const { return static_cast<int>(bottom - top) + 1; }
  int columns() const { return static_cast<int>(right - left) + 1; }
};

// Only cells to cover and letters widen the rectangle, so a frame of '#' around the board is
// trimmed away.
PictureSpan SpanOf(const std::vector<TextLine>& lines) {
  PictureSpan span;
  for (size_t at = 0; at < lines.size(); ++at) {
    const TextLine& line = lines[at];
    if (IsSetting(line) || !HoldsCells(line)) continue;
    if (span.empty()) span.top = at;
    span.bottom = at;
    for (size_t i = 0; i < line.text.size(); ++i) {
      if (line.text[i] != CellToCover && !IsPentominoLetter(line.text[i])) continue;
      span.left = std::min(span.left, i);
      span.right = std::max(span.right, i);
    }
  }
  return span;
}

// The picture trimmed to the rectangle that holds its cells, and where in the
// file each of its rows and its first column stand.
struct Picture {
  std::vector<std::string> rows;
  int width = 0;
  std::vector<int> lineOfRow;
  int firstColumn = 0;
};

// Rows shorter than the rectangle are padded as outside. Blanks and '#' both become CellOutside,
// and letters are uppercased. Comment lines were dropped earlier, so a comment between picture
// rows adds no row.
Picture TrimPicture(const std::vector<TextLine>& lines, const PictureSpan& span) {
  Picture picture;
  picture.width = span.columns();
  picture.firstColumn = static_cast<int>(span.left) + 1;
  for (size_t at = span.top; at <= span.bottom; ++at) {
    const std::string_view text = lines[at].text;
    std::string row;
    for (size_t i = span.left; i <= span.right; ++i) {
      const char c = i < text.size() ? text[i] : ' ';
      row += c == CellToCover ? CellToCover : IsPentominoLetter(c) ? Upper(c) : CellOutside;
    }
    picture.rows.push_back(std::move(row));
    picture.lineOfRow.push_back(lines[at].number);
  }
  return picture;
}

// Looked at before the rows are built: a picture of thousands of rows or
// columns is refused without ever being drawn out.
std::optional<BoardFileError> CheckSize(const PictureSpan& span) {
  // The check uses only the rectangle's bounds, so it runs before any row is allocated.
  const int rows = span.rows();
  const int columns = span.columns();
  if (BoardFitsScreen(rows, columns)) return std::nullopt;
  return Fault(0, 0,
               "the board is " + CountText(rows, "row", "rows") + " by " +
                   CountText(columns, "column", "columns") +
                   ", too large for the screen: at most " + std::to_string(SideBySideMaxRows) +
                   " rows by " + std::to_string(SideBySideMaxColumns) + " columns, or " +
                   std::to_string(StackedMaxRows) + " rows by " +
                   std::to_string(StackedMaxColumns) + ", and (rows + 2) x (columns + 2) at most " +
                   std::to_string(BoardGridCapacity));
}

using Shape = std::vector<GridCell>;

// Grows a list of squares reached from the first square through side-by-side neighbours (distance
// 1) until no new square joins. The shape is connected exactly when every square was reached. The
// caller only passes shapes of PentominoSize squares, so front() has a square.
bool Connected(const Shape& squares) {
  Shape reached = {squares.front()};
  for (size_t i = 0; i < reached.size(); ++i) {
    for (const GridCell& s : squares) {
      const int distance =
          std::abs(s.row - reached[i].row) + std::abs(s.column - reached[i].column);
      if (distance == 1 && std::find(reached.begin(), reached.end(), s) == reached.end())
        reached.push_back(s);
    }
  }
  return reached.size() == squares.size();
}

// Each letter of the picture must be one pentomino of the set, in its shape.
std::optional<BoardFileError> CheckPiecesInPlace(const Picture& picture, const std::string& set) {
  // All cells with the same letter are gathered into one entry. Two separate groups of one letter
  // are therefore counted as one piece and fail the size or connection check.
  std::vector<std::pair<char, Shape>> pieces;  // in reading order of their first squares
  for (int r = 0; r < static_cast<int>(picture.rows.size()); ++r) {
    for (int c = 0; c < picture.width; ++c) {
      const char cell = picture.rows[r][c];
      if (cell == CellToCover || cell == CellOutside) continue;
      auto found = std::find_if(pieces.begin(), pieces.end(),
                                [&](const auto& p) { return p.first == cell; });
      if (found == pieces.end()) found = pieces.insert(pieces.end(), {cell, {}});
      found->second.push_back({r, c});
    }
  }
  for (const auto& [letter, squares] : pieces) {
    // A fault is reported at the piece's first square in reading order, mapped back to its file
    // line and column.
    const int line = picture.lineOfRow[squares.front().row];
    const int column = picture.firstColumn + squares.front().column;
    const std::string piece = std::string("the ") + letter + " in place";
    // The checks run in order: size, then connection, then shape, then membership in the set. So a
    // wrongly shaped piece outside the set is reported for its shape.
    if (squares.size() != PentominoSize) {
      return Fault(line, column,
                   piece + " has " + CountText(static_cast<int>(squares.size()), "cell", "cells") +
                       ": a piece has 5, and each letter stands for one piece");
    }
    if (!Connected(squares)) return Fault(line, column, piece + " is not in one part");
    const char shape = PentominoOfShape(squares);
    if (shape != letter)
      return Fault(line, column, piece + " has the shape of the " + std::string(1, shape));
    if (set.find(letter) == std::string::npos) {
      return Fault(line, column, piece + " is not in the set (pieces: " + set + ")");
    }
  }
  return std::nullopt;
}

// The letters already on the board are taken away from the set, and the rest must exactly fill the
// cells to cover. Example: the full set of 12 with one piece in place leaves 11 to lay, which
// needs 55 cells.
std::optional<BoardFileError> CheckCellCount(const BoardPicture& board) {
  int toCover = 0;
  for (const std::string& row : board.rows)
    toCover += static_cast<int>(std::count(row.begin(), row.end(), CellToCover));
  if (toCover == 0) return Fault(0, 0, "no cell to cover: draw them with '.'");
  const int toLay = static_cast<int>(board.pieces.size() - PiecesInPlace(board).size());
  if (toCover == toLay * PentominoSize) return std::nullopt;
  return Fault(0, 0,
               CountText(toCover, "cell", "cells") + " to cover, but the " + PieceCountText(toLay) +
                   " to lay " + (toLay == 1 ? "covers " : "cover ") +
                   std::to_string(toLay * PentominoSize));
}

}  // namespace

bool BoardFitsScreen(int rows, int columns) {
  // The board must fit one of the two layouts. The grid with a one-cell border on every side must
  // also fit BoardGridCapacity. Example: 6 rows by 10 columns needs 8 x 12 = 96 cells.
  const bool sideBySide = rows <= SideBySideMaxRows && columns <= SideBySideMaxColumns;
  const bool stacked = rows <= StackedMaxRows && columns <= StackedMaxColumns;
  return rows > 0 && columns > 0 && (sideBySide || stacked) &&
         (rows + 2) * (columns + 2) <= BoardGridCapacity;
}

std::variant<BoardPicture, BoardFileError> ParseBoardFile(std::string_view text) {
  // A byte-order mark, which some editors put first in a UTF-8 file, is no
  // part of the text.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  const std::vector<TextLine> lines = SplitLines(text);
  Settings settings;
  // ReadLines has already checked every character, so the span and trimming steps see only valid
  // characters.
  if (auto fault = ReadLines(lines, settings)) return *fault;
  const PictureSpan span = SpanOf(lines);
  if (span.empty()) return Fault(0, 0, "no board: draw the cells to cover with '.'");
  if (auto fault = CheckSize(span)) return *fault;
  const Picture picture = TrimPicture(lines, span);
  // Missing settings take their defaults here: an empty name, the full set of pieces and no known
  // solutions.
  BoardPicture board{.name = settings.name.value_or(""),
                     .width = picture.width,
                     .height = static_cast<int>(picture.rows.size()),
                     .rows = picture.rows,
                     .pieces = settings.pieces.value_or(std::string(PentominoLetters)),
                     .solutions = settings.solutions};
  // Only once the pieces in place are known to belong to the set can the cell count subtract them
  // safely.
  if (auto fault = CheckPiecesInPlace(picture, board.pieces)) return *fault;
  if (auto fault = CheckCellCount(board)) return *fault;
  return board;
}

// Only a count of exactly 1 takes the singular, so 0 gives "0 cells".
std::string CountText(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string PieceCountText(int count) { return CountText(count, "piece", "pieces"); }

// Each letter appears once, in the order it is first met reading row by row.
std::string PiecesInPlace(const BoardPicture& board) {
  std::string letters;
  for (const std::string& row : board.rows) {
    for (const char c : row) {
      if (c != CellToCover && c != CellOutside && letters.find(c) == std::string::npos)
        letters += c;
    }
  }
  return letters;
}

// The line is added only when positive, and the column only when both are positive. So a fault at
// (0, 0) reads "file: what".
std::string DescribeBoardFileError(std::string_view fileName, const BoardFileError& error) {
  std::string where = EscapedText(fileName) + ":";
  if (error.line > 0) where += std::to_string(error.line) + ":";
  if (error.line > 0 && error.column > 0) where += std::to_string(error.column) + ":";
  return where + " " + error.what;
}

}  // namespace lumora
