/*
 * Pins the random numbers behind generated puzzles. SplitMix64 must give fixed outputs for one
 * seed. PuzzleRandom seeded from a text must repeat its sequence. Below must stay in range, and
 * Shuffle must yield a permutation.
 */
#include "puzzles/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace lumora {
namespace {

TEST(SplitMix64, GivesThePublishedSequence) {
  SplitMix64 mix(1234567);
  const std::uint64_t expected[] = {6457827717110365317ULL, 3203168211198807973ULL,
                                    9817491932198370423ULL, 4593380528125082431ULL,
                                    16408922859458223821ULL};
  for (const std::uint64_t value : expected) EXPECT_EQ(mix.Next(), value);
}

// Pinned: a change here changes every generated puzzle.
TEST(PuzzleRandom, GivesTheSameSequenceForASeed) {
  PuzzleRandom random(SeedFromText("6x10"));
  std::vector<std::uint64_t> drawn;
  for (int i = 0; i < 3; ++i) drawn.push_back(random.Next());
  PuzzleRandom again(SeedFromText("6x10"));
  for (const std::uint64_t value : drawn) EXPECT_EQ(again.Next(), value);
  // The empty text gives a fixed nonzero seed, and a one-letter change alters the seed.
  EXPECT_EQ(SeedFromText(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(SeedFromText("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_NE(SeedFromText("1"), SeedFromText("2"));
}

TEST(PuzzleRandom, BelowStaysInRangeAndReachesEveryValue) {
  PuzzleRandom random(7);
  std::vector<int> seen(7, 0);
  // Seven thousand draws expect about a thousand of each value. Requiring more than 800 of each
  // tolerates chance but catches a value that is rarely or never drawn.
  for (int i = 0; i < 7000; ++i) {
    const std::uint64_t value = random.Below(7);
    ASSERT_LT(value, 7u);
    ++seen[value];
  }
  for (const int count : seen) EXPECT_GT(count, 800);
  // With a bound of 1, zero is the only value Below can return.
  EXPECT_EQ(random.Below(1), 0u);
}

TEST(PuzzleRandom, ShuffleGivesAPermutation) {
  PuzzleRandom random(42);
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  std::vector<int> shuffled = items;
  random.Shuffle(shuffled);
  // The seed is fixed, so this outcome never varies between runs. Sorting afterwards and comparing
  // proves no item was lost or repeated.
  EXPECT_NE(shuffled, items);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, items);
}

}  // namespace
}  // namespace lumora
