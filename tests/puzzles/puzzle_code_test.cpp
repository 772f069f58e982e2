/*
 * Checks puzzle codes, texts shaped VERSION:BOARD:PIECES plus one check character, that name
 * pieces added to a library board. EncodePuzzleCode turns a base board and a puzzle laid on it
 * into a code. ReadPuzzleCode either splits a code into its parts or returns a fault text.
 * LayPuzzleCode then places those parts on the library board the code names. The checks round-trip
 * whole puzzles, pin one placement by hand and match each refused code to words in its fault.
 */
#include "puzzles/puzzle_code.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "puzzle_boards.h"

namespace lumora {
namespace {

using testing::LibraryBoardNamed;

// The check character as codes of version 1 carry it: the characters'
// codes weighted by their place (from 1), summed, modulo 31, as a digit.
std::string Checked(const std::string& code) {
  // Each character's code is weighted by its place, counted from 1. For "ab": 1*97 + 2*98 = 293,
  // and 293 mod 31 = 14, which gives 'e'. Only the first 31 characters of the table, up to 'u',
  // can be chosen.
  long sum = 0;
  for (std::size_t i = 0; i < code.size(); ++i)
    sum += static_cast<long>(i + 1) * static_cast<unsigned char>(code[i]);
  return code + "0123456789abcdefghijklmnopqrstuvwxyz"[sum % 31];
}

// The library board is looked up by the name read from the code. A fault from reading or from
// laying comes back as the string alternative.
std::variant<BoardPicture, std::string> Lay(const std::string& code) {
  const auto read = ReadPuzzleCode(code);
  if (const auto* fault = std::get_if<std::string>(&read)) return *fault;
  const PuzzleCode& parts = std::get<PuzzleCode>(read);
  return LayPuzzleCode(parts, LibraryBoardNamed(parts.board));
}

// Only the rows differ from the library board, so comparing rows compares the placed pieces alone.
BoardPicture WithRows(const BoardPicture& board, std::vector<std::string> rows) {
  BoardPicture puzzle = board;
  puzzle.rows = std::move(rows);
  return puzzle;
}

struct RoundTrip {
  const char* board;
  std::vector<std::string> rows;
};

TEST(PuzzleCode, ReadsBackToThePuzzleItNames) {
  const RoundTrip cases[] = {
      {"6x10",
       {"..........", ".X.......L", "XXX......L", ".X.......L", "........LL", "IIIII....."}},
      {"6x10",
       {"FF........", ".FF.......", ".F........", "..........", "..........", ".........."}},
      {"8x8-centre",
       {"ZZ......", ".Z......", ".ZZ.....", "...##...", "...##..W", "......WW", ".....WW.",
        "........"}},
      // A library puzzle keeps its own pieces; the code names the one added.
      {"puzzle-01",
       {"..........", "..X.......", ".XXX....T.", "..X.....T.", "NN....LTTT", ".NNN..LLLL"}},
  };
  for (const RoundTrip& c : cases) {
    const BoardPicture& board = LibraryBoardNamed(c.board);
    const BoardPicture puzzle = WithRows(board, c.rows);
    // Every case here must be encodable; nullopt would mean the encoder could not describe the
    // puzzle.
    const std::optional<std::string> code = EncodePuzzleCode(c.board, board, puzzle);
    ASSERT_TRUE(code.has_value()) << c.board;
    const auto laid = Lay(*code);
    ASSERT_TRUE(std::holds_alternative<BoardPicture>(laid))
        << *code << ": " << std::get<std::string>(laid);
    EXPECT_EQ(std::get<BoardPicture>(laid).rows, puzzle.rows) << *code;
  }
}

// In "X013", orientation 0 comes first, then the top-left corner of the piece's bounding box as
// row 1, column 3, both counted from 0. The X's cells fill row 1 column 4, row 2 columns 3 to 5
// and row 3 column 4.
TEST(PuzzleCode, PlacesAPieceByItsCorner) {
  const auto laid = Lay(Checked("1:6x10:X013"));
  ASSERT_TRUE(std::holds_alternative<BoardPicture>(laid)) << std::get<std::string>(laid);
  const std::vector<std::string> rows = {"..........", "....X.....", "...XXX....",
                                         "....X.....", "..........", ".........."};
  EXPECT_EQ(std::get<BoardPicture>(laid).rows, rows);
  // Encoding these rows gives back the same text, check character included. So for this puzzle the
  // encoder picks the same orientation and corner.
  EXPECT_EQ(EncodePuzzleCode("6x10", LibraryBoardNamed("6x10"),
                             WithRows(LibraryBoardNamed("6x10"), rows)),
            Checked("1:6x10:X013"));
}

// Each fault is matched as a substring, so the fault texts may carry more words than these.
TEST(PuzzleCode, RefusesBrokenCodesWithTheirFault) {
  struct Case {
    std::string code;
    const char* fault;
  };
  // A missing or zero version, an empty board name or one holding a path all give the same shape
  // fault. A larger version is named in its fault instead.
  const Case cases[] = {
      {"", "reads VERSION:BOARD:PIECES"},
      {"6x10", "reads VERSION:BOARD:PIECES"},
      {"1:6x10", "reads VERSION:BOARD:PIECES"},
      {"x:6x10:X013k", "reads VERSION:BOARD:PIECES"},
      {"0:6x10:X013k", "reads VERSION:BOARD:PIECES"},
      {"1::X013k", "reads VERSION:BOARD:PIECES"},
      {"1:../6x10:X013k", "reads VERSION:BOARD:PIECES"},
      {"9:6x10:X013k", "of version 9, newer than this program reads"},
      {"1:6x10:", "cut short"},
      {"1:6x10:X01k", "cut short"},
      {Checked("1:6x10:X013").substr(0, 11) + "~", "check character does not match"},
      {"1:6x10:X031" + Checked("1:6x10:X013").substr(11), "check character does not match"},
      {Checked("1:6x10:Q013"), "'Q' is not a piece's letter"},
      {Checked("1:6x10:x013"), "'x' is not a piece's letter"},
      {Checked("1:6x10:\x0e"
               "013"),
       "'\\x0e' is not a piece's letter"},
      {Checked("1:6x10:X0A3"), "not digits and lower-case letters"},
      {Checked("1:3x5:X000"), "not in the board's set"},
      {Checked("1:6x10:X013X053"), "given twice"},
      {Checked("1:puzzle-01:X000"), "in place already"},
      {Checked("1:6x10:X113"), "no orientation 1"},
      {Checked("1:6x10:X048"), "does not lie on free cells"},
      {Checked("1:6x10:X013I012"), "does not lie on free cells"},
      {Checked("1:8x8-centre:X022"), "does not lie on free cells"},
  };
  for (const Case& c : cases) {
    const auto laid = Lay(c.code);
    ASSERT_TRUE(std::holds_alternative<std::string>(laid)) << c.code;
    EXPECT_NE(std::get<std::string>(laid).find(c.fault), std::string::npos)
        << c.code << ": " << std::get<std::string>(laid);
  }
}

// The test is by form alone: "1:6x10:k" is too short to lay, yet it still counts as a code rather
// than a board name or file path.
TEST(PuzzleCode, KnowsACodeFromABoardName) {
  EXPECT_TRUE(LooksLikePuzzleCode("1:6x10:k"));
  EXPECT_FALSE(LooksLikePuzzleCode("6x10"));
  EXPECT_FALSE(LooksLikePuzzleCode("boards/8x8-centre.txt"));
}

}  // namespace
}  // namespace lumora
