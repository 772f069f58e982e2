/*
 * Counts a position's completions once, through a CompletionCounter built for that position alone.
 */
#include "puzzles/completions.h"

#include "cover/completion_counter.h"

namespace lumora {

std::uint64_t CountCompletions(const BoardPicture& position, std::uint64_t limit) {
  if (limit == 0) return 0;
  return CompletionCounter(position).Count(position, limit);
}

}  // namespace lumora
