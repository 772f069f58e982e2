#include "puzzles/generator.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cover/completion_counter.h"
#include "puzzles/completions.h"
#include "puzzles/placements.h"
#include "puzzles/random.h"
#include "puzzles/rater.h"
#include "puzzles/tiling.h"

namespace lumora {

namespace {

// Solutions drawn before the generator gives up on a level the board
// cannot offer, and placements a draw may try. An expert puzzle on 6x10
// or 8x8-centre turns up in about one draw of fifteen, so that a seed
// fails there about once in a hundred thousand.
constexpr int MaxDraws = 200;
constexpr long DrawBudget = 200000;

struct Candidate {
  std::vector<int> given;
  PuzzleLevel level;
};

// From a solution with every piece given, the pieces are taken away in a
// random order, each only while the puzzle keeps one completion and a
// level no higher than the one asked for.
std::optional<Candidate> CutDown(const BoardPicture& board, const OpenPosition& open,
                                 CompletionCounter& counter, std::vector<int> solution,
                                 PuzzleLevel level, PuzzleRandom& random,
                                 const GeneratorStop& stop) {
  random.Shuffle(solution);
  std::vector<int> given = solution;
  PuzzleLevel reached = PuzzleLevel::Easy;
  for (const int piece : solution) {
    if (stop && stop()) return std::nullopt;
    std::vector<int> fewer = given;
    std::erase(fewer, piece);
    const BoardPicture puzzle = LayPlacements(board, open, fewer);
    if (counter.Count(puzzle, 2) != 1) continue;
    // Every rating is at most Expert: that level is rated once, at the end.
    if (level != PuzzleLevel::Expert) {
      const PuzzleRating rating = RatePuzzle(puzzle);
      if (rating.level > level) continue;
      reached = rating.level;
    }
    given = std::move(fewer);
  }
  if (level == PuzzleLevel::Expert) reached = RatePuzzle(LayPlacements(board, open, given)).level;
  if (reached != level) return std::nullopt;
  return Candidate{given, reached};
}

}  // namespace

std::variant<GeneratedPuzzle, std::string> GeneratePuzzle(const BoardPicture& board,
                                                          std::string_view boardName,
                                                          PuzzleLevel level, std::string_view seed,
                                                          const GeneratorStop& stop) {
  const std::string what = std::string(LevelName(level)) + " puzzle on " + std::string(boardName);
  const std::optional<OpenPosition> open = OpenUp(board);
  if (!open || open->letters.empty() || CountCompletions(board, 1) == 0) {
    return "no " + what + ": the board has no solution";
  }
  const std::string key = std::to_string(GeneratorVersion) + "/" + std::string(boardName) + "/" +
                          std::string(LevelName(level)) + "/" + std::string(seed);
  PuzzleRandom random(SeedFromText(key));
  CompletionCounter counter(board);
  for (int draw = 0; draw < MaxDraws; ++draw) {
    if (stop && stop()) return std::string(GenerationStopped);
    const std::optional<std::vector<int>> solution = RandomTiling(*open, random, DrawBudget);
    if (!solution) continue;
    const std::optional<Candidate> found =
        CutDown(board, *open, counter, *solution, level, random, stop);
    if (stop && stop()) return std::string(GenerationStopped);
    if (!found) continue;
    GeneratedPuzzle puzzle;
    puzzle.picture = LayPlacements(board, *open, found->given);
    puzzle.level = found->level;
    puzzle.given = static_cast<int>(found->given.size());
    return puzzle;
  }
  return "no " + what + " turned up; try another seed or level";
}

}  // namespace lumora
