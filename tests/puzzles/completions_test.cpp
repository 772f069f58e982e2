/*
 * Checks CountCompletions against the tests' own exact-cover counter. The first test uses small
 * boards with and without symmetry, the second checks that the limit argument caps the count, and
 * the third that two library puzzles have exactly one completion.
 */
#include "puzzles/completions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/checkout_library.h"
#include "support/exact_cover.h"

namespace lumora {
namespace {

using testing::CountBoardCovers;
using testing::CoverSymmetry;
using testing::PictureOf;

// A label for failure messages and a board picture as text: an optional "pieces:" line, then rows
// of '.', '#' and piece letters.
struct CompletionCase {
  const char* what;
  const char* text;
};

// Small boards and positions, symmetric and not, whose every completion the
// tests' own exact-cover counter finds.
const CompletionCase Cases[] = {
    {"3x5, four turns and flips", "pieces: NPU\n.....\n.....\n.....\n"},
    {"5x5", "pieces: ILPWY\n.....\n.....\n.....\n.....\n.....\n"},
    {"5x6", "pieces: INPTUY\n......\n......\n......\n......\n......\n"},
    {"a symmetric piece in place",
     "pieces: FILNPUV\n...I...\n...I...\n...I...\n...I...\n...I...\n"},
    {"8x8, a hole in the centre",
     "........\n........\n........\n...##...\n...##...\n........\n........\n........\n"},
    {"no symmetry left", "pieces: INPTUY\nI.....\nI.....\nI.....\nI.....\nI.....\n"},
    {"no completion", "pieces: IL\n.....\n.....\n"},
};

TEST(CountCompletions, CountsEveryCompletionLikeTheExactCoverCounter) {
  for (const CompletionCase& c : Cases) {
    const BoardPicture board = PictureOf(c.text);
    // The counter's all total, taken with CoverSymmetry::Ignore, is the figure CountCompletions
    // has to match.
    const std::uint64_t all = CountBoardCovers(board, {}, CoverSymmetry::Ignore).all;
    EXPECT_EQ(CountCompletions(board, 1000000), all) << c.what;
  }
}

TEST(CountCompletions, StopsAtTheLimit) {
  const BoardPicture board = PictureOf("pieces: INPTUY\n......\n......\n......\n......\n......\n");
  // The 5x6 board has at least two completions, so each limit is returned exactly as given, down
  // to 0.
  EXPECT_EQ(CountCompletions(board, 2), 2u);
  EXPECT_EQ(CountCompletions(board, 1), 1u);
  EXPECT_EQ(CountCompletions(board, 0), 0u);
}

TEST(CountCompletions, FindsOneForALibraryPuzzle) {
  for (const LibraryBoard& entry : testing::CheckoutLibrary().boards) {
    if (entry.name != "puzzle-01" && entry.name != "puzzle-12") continue;
    // A limit of 2 is enough to tell one completion from more than one.
    EXPECT_EQ(CountCompletions(entry.board, 2), 1u) << entry.name;
  }
}

}  // namespace
}  // namespace lumora
