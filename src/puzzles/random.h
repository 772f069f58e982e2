// The puzzles' own random numbers: xoshiro256** seeded through splitmix64,
// both published generators with fixed outputs, and a bounded integer and a
// shuffle built on them, so that a seed gives the same puzzle on every
// machine and with every standard library.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {

// splitmix64: one 64-bit state, advanced by a fixed constant and mixed.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();

 private:
  std::uint64_t state_;
};

// xoshiro256**, its four words of state filled by splitmix64 from the seed.
class PuzzleRandom {
 public:
  explicit PuzzleRandom(std::uint64_t seed);
  std::uint64_t Next();
  // A whole number in [0, bound), evenly spread (bound > 0): the remainder
  // of a draw, drawn again when the draw falls in the uneven tail.
  std::uint64_t Below(std::uint64_t bound);

  // The items in a random order (Fisher and Yates, from the back).
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const std::size_t j = static_cast<std::size_t>(Below(i));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::uint64_t s_[4];
};

// A 64-bit seed from a text (FNV-1a over its bytes): the same text gives
// the same seed everywhere.
std::uint64_t SeedFromText(std::string_view text);

}  // namespace lumora
