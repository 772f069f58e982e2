/*
 * Holds the generators behind PuzzleRandom: SplitMix64 fills the four state words once from the
 * seed, Next steps xoshiro256**, Below draws from Next, and SeedFromText turns a text into a seed.
 * All the arithmetic is on 64-bit unsigned words, whose wrapping is the same everywhere.
 */
#include "puzzles/random.h"

#include <bit>

namespace lumora {

std::uint64_t SplitMix64::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

PuzzleRandom::PuzzleRandom(std::uint64_t seed) {
  SplitMix64 mix(seed);
  // The words are filled in order s_[0] to s_[3] from successive splitmix64 outputs.
  for (std::uint64_t& word : s_) word = mix.Next();
}

std::uint64_t PuzzleRandom::Next() {
  const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = std::rotl(s_[3], 45);
  return result;
}

std::uint64_t PuzzleRandom::Below(std::uint64_t bound) {
  // The largest multiple of bound that fits: draws at or above it would
  // favour the small results.
  const std::uint64_t limit = bound * (UINT64_MAX / bound);
  for (;;) {
    const std::uint64_t draw = Next();
    if (draw < limit) return draw % bound;
  }
}

std::uint64_t SeedFromText(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) {
    // Each byte is taken as unsigned, so bytes above 127 hash alike whether char is signed or not.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace lumora
