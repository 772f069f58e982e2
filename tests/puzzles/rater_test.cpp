#include "puzzles/rater.h"

#include <gtest/gtest.h>

#include "support/checkout_library.h"

namespace lumora {
namespace {

using testing::PictureOf;

struct RatingCase {
  const char* what;
  const char* text;
  PuzzleLevel level;
};

// Positions with one completion each, and the reasoning the hardest step takes.
const RatingCase RatingCases[] = {
    // One piece missing: its cells are covered by one placement only.
    {"one piece to lay", "pieces: INPTUY\nIIIIIN\nT....N\nTTT.NN\nTPPUNU\nPPPUUU\n",
     PuzzleLevel::Easy},
    // The I fits in one place only, and then the Y.
    {"two pieces to lay", "pieces: INPTUY\n.....N\nT....N\nTTT.NN\nTPPUNU\nPPPUUU\n",
     PuzzleLevel::Easy},
    // Forced steps stall at once; a placement that cuts a corner region of
    // a size that is not a multiple of five off has to be struck out first.
    {"a region's size decides", "pieces: INPTUY\nY.....\nYY....\nY.....\nY.NN..\n...NNN\n",
     PuzzleLevel::Medium},
    // Only trying a placement and following it up shows where the rest goes.
    {"one guess", "pieces: INPTUY\n......\n......\n....P.\n....PP\n....PP\n", PuzzleLevel::Hard},
    // One guess followed up by the easier steps settles nothing.
    {"more than one guess", ".........WW.........\n........WW..........\n........W...........\n",
     PuzzleLevel::Expert},
};

TEST(RatePuzzle, GradesByTheHardestStepNeeded) {
  for (const RatingCase& c : RatingCases) {
    const PuzzleRating rating = RatePuzzle(PictureOf(c.text));
    EXPECT_EQ(rating.level, c.level) << c.what;
    EXPECT_EQ(rating.solvedByReasoning, c.level != PuzzleLevel::Expert) << c.what;
  }
}

}  // namespace
}  // namespace lumora
