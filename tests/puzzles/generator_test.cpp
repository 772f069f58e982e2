/*
 * Tests GeneratePuzzle, which turns a library board, a level and a seed string into a board
 * picture with some pieces already placed, or into a string saying why it could not. The tests
 * compare outputs as puzzle codes with pinned strings, both for given seeds and for days' puzzles.
 * They also check that a seed repeats its puzzle, that a library puzzle keeps its own pieces, and
 * the exact wording of failures. A slow test checks many seeds for exactly one completion and for
 * the level RatePuzzle gives.
 */
#include "puzzles/generator.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "puzzle_boards.h"
#include "puzzles/daily.h"
#include "puzzles/puzzle_code.h"
#include "puzzles/rater.h"
#include "support/exact_cover.h"

namespace lumora {
namespace {

using testing::CountBoardCovers;
using testing::CoverSymmetry;
using testing::LibraryBoardNamed;
using testing::PictureOf;

// The string alternative becomes a test failure and an empty puzzle, so loops over cases go on and
// report every case.
GeneratedPuzzle Generate(const std::string& board, PuzzleLevel level, const std::string& seed) {
  auto made = GeneratePuzzle(LibraryBoardNamed(board), board, level, seed);
  if (const auto* fault = std::get_if<std::string>(&made)) {
    ADD_FAILURE() << board << " " << LevelName(level) << " " << seed << ": " << *fault;
    return {};
  }
  return std::get<GeneratedPuzzle>(made);
}

std::string CodeOf(const std::string& board, const GeneratedPuzzle& puzzle) {
  // "no code" stands in the comparison when EncodePuzzleCode gives nothing, so the mismatch shows
  // in the failure message.
  return EncodePuzzleCode(board, LibraryBoardNamed(board), puzzle.picture).value_or("no code");
}

// The generator's output, pinned: a change that gives other puzzles for
// the same seeds must raise GeneratorVersion and then these codes.
TEST(GeneratePuzzle, GivesThePinnedPuzzles) {
  struct Case {
    const char* board;
    PuzzleLevel level;
    const char* seed;
    const char* code;
  };
  // Each code starts with the board's name after "1:", so a mismatch shows at once which board it
  // came from.
  const Case cases[] = {
      {"6x10", PuzzleLevel::Easy, "1", "1:6x10:N714P212T020W334Z1060"},
      {"6x10", PuzzleLevel::Medium, "2", "1:6x10:F725L000U008W033p"},
      {"6x10", PuzzleLevel::Hard, "3", "1:6x10:F716T0218"},
      {"6x10", PuzzleLevel::Expert, "4", "1:6x10:P530Y111l"},
      {"8x8-centre", PuzzleLevel::Easy, "5", "1:8x8-centre:L600P220T315Y763Z3438"},
      {"8x8-centre", PuzzleLevel::Hard, "6", "1:8x8-centre:T230Z101q"},
      {"7x10-slot", PuzzleLevel::Medium, "7", "1:7x10-slot:F010P540T3476"},
      {"cross-3", PuzzleLevel::Hard, "8", "1:cross-3:L504Z341p"},
      {"hexagon", PuzzleLevel::Easy, "9", "1:hexagon:I042N365T014U304V138Y152n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOf(c.board, Generate(c.board, c.level, c.seed)), c.code)
        << c.board << " " << LevelName(c.level) << " seed " << c.seed;
  }
}

TEST(GeneratePuzzle, GivesThePinnedPuzzlesOfTheDay) {
  struct Case {
    CalendarDate date;
    const char* code;
  };
  const Case cases[] = {
      {{2026, 12, 14}, "1:8x8-centre:N415P751T130U300X053Z002g"},
      {{2026, 12, 17}, "1:6x10:L210W202Z127r"},
      {{2026, 12, 20}, "1:4x15:P100f"},
      {{2027, 1, 1}, "1:4x15:L30bZ215b"},
  };
  for (const Case& c : cases) {
    // Board, level and seed all come from PuzzleOfTheDay, so these codes pin its choice as well as
    // the generator.
    const DailyPuzzle daily = PuzzleOfTheDay(c.date);
    EXPECT_EQ(CodeOf(daily.board, Generate(daily.board, daily.level, daily.seed)), c.code)
        << DateText(c.date);
  }
}

TEST(GeneratePuzzle, GivesTheSamePuzzleForTheSameSeedAndAnotherForAnother) {
  const GeneratedPuzzle first = Generate("5x12", PuzzleLevel::Medium, "77");
  const GeneratedPuzzle again = Generate("5x12", PuzzleLevel::Medium, "77");
  const GeneratedPuzzle other = Generate("5x12", PuzzleLevel::Medium, "78");
  // Seed 77 twice gives the same rows and seed 78 gives others.
  EXPECT_EQ(first.picture.rows, again.picture.rows);
  EXPECT_NE(first.picture.rows, other.picture.rows);
}

TEST(GeneratePuzzle, KeepsALibraryPuzzlesOwnPieces) {
  const BoardPicture& board = LibraryBoardNamed("puzzle-01");
  // Asking for the level the puzzle already rates at gives back its own picture unchanged, with
  // given 0.
  const PuzzleLevel level = RatePuzzle(board).level;
  const GeneratedPuzzle puzzle = Generate("puzzle-01", level, "1");
  EXPECT_EQ(puzzle.picture.rows, board.rows);
  EXPECT_EQ(puzzle.given, 0);
}

TEST(GeneratePuzzle, SaysWhyWhenThereIsNoPuzzle) {
  const auto none =
      GeneratePuzzle(PictureOf("pieces: IL\n.....\n.....\n"), "two-rows", PuzzleLevel::Easy, "1");
  ASSERT_TRUE(std::holds_alternative<std::string>(none));
  EXPECT_EQ(std::get<std::string>(none), "no easy puzzle on two-rows: the board has no solution");
  // The 5x6 rectangle is too small for a puzzle that needs two guesses.
  const auto small = GeneratePuzzle(LibraryBoardNamed("5x6"), "5x6", PuzzleLevel::Expert, "1");
  ASSERT_TRUE(std::holds_alternative<std::string>(small));
  EXPECT_EQ(std::get<std::string>(small),
            "no expert puzzle on 5x6 turned up; try another seed or level");
}

// Every puzzle handed out has exactly one completion, by the tests' own
// exact-cover counter, and is rated at the level asked for.
TEST(GeneratePuzzleSlow, HandsOutPuzzlesWithOneCompletionAtTheLevelAsked) {
  // A board, a level and how many seeds, 0 up to seeds - 1, to try.
  struct Run {
    const char* board;
    PuzzleLevel level;
    int seeds;
  };
  const Run runs[] = {
      {"5x8", PuzzleLevel::Easy, 30},           {"5x8", PuzzleLevel::Medium, 30},
      {"5x8", PuzzleLevel::Hard, 30},           {"7x7-corners", PuzzleLevel::Easy, 30},
      {"7x7-corners", PuzzleLevel::Medium, 30}, {"7x7-corners", PuzzleLevel::Hard, 30},
      {"6x10", PuzzleLevel::Easy, 20},          {"6x10", PuzzleLevel::Medium, 20},
      {"6x10", PuzzleLevel::Hard, 20},          {"6x10", PuzzleLevel::Expert, 10},
      {"3x20", PuzzleLevel::Expert, 10},        {"8x8-centre", PuzzleLevel::Hard, 15},
  };
  int checked = 0;
  for (const Run& run : runs) {
    for (int seed = 0; seed < run.seeds; ++seed) {
      const GeneratedPuzzle puzzle = Generate(run.board, run.level, std::to_string(seed));
      const std::string what = std::string(run.board) + " " + std::string(LevelName(run.level)) +
                               " seed " + std::to_string(seed);
      // Exactly one completion, by the exact-cover counter with symmetry ignored, as in the other
      // tests.
      EXPECT_EQ(CountBoardCovers(puzzle.picture, {}, CoverSymmetry::Ignore).all, 1u) << what;
      // Both RatePuzzle and the level the puzzle itself records must match the level asked for.
      EXPECT_EQ(RatePuzzle(puzzle.picture).level, run.level) << what;
      EXPECT_EQ(puzzle.level, run.level) << what;
      ++checked;
    }
  }
  // The runs add up to 275 puzzles; the bound shows the loops ran.
  EXPECT_GE(checked, 250);
}

}  // namespace
}  // namespace lumora
