#include "puzzles/rater.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "model/geometry.h"

namespace lumora {

namespace {

enum class Outcome { Solved, Contradiction, Progress, Stuck };

// What the player knows: the cells covered, the pieces still in hand and
// the placements not yet ruled out.
struct Knowledge {
  CellSet covered = 0;
  std::uint32_t inHand = 0;  // a bit per piece of OpenPosition::letters
  std::vector<int> live;     // placement ids
};

class Reasoner {
 public:
  explicit Reasoner(const OpenPosition& open) : open_(open) {}

  Knowledge Start() const {
    Knowledge k;
    k.inHand = (std::uint32_t{1} << open_.letters.size()) - 1;
    for (std::size_t id = 0; id < open_.placements.size(); ++id)
      k.live.push_back(static_cast<int>(id));
    return k;
  }

  // Steps up to `most` until the board is complete, a contradiction shows
  // or nothing more follows; `hardest` rises to the level of each step taken.
  Outcome Deduce(Knowledge& k, PuzzleLevel most, PuzzleLevel& hardest) const {
    for (;;) {
      if (k.covered == open_.open) return Outcome::Solved;
      Outcome step = ForcedStep(k);
      PuzzleLevel level = PuzzleLevel::Easy;
      if (step == Outcome::Stuck && most >= PuzzleLevel::Medium) {
        step = RegionStep(k);
        level = PuzzleLevel::Medium;
      }
      if (step == Outcome::Stuck && most >= PuzzleLevel::Hard) {
        step = GuessStep(k);
        level = PuzzleLevel::Hard;
      }
      if (step != Outcome::Progress) return step;
      hardest = std::max(hardest, level);
    }
  }

 private:
  const Placement& At(int id) const { return open_.placements[static_cast<std::size_t>(id)]; }

  void Lay(Knowledge& k, int id) const {
    const Placement& laid = At(id);
    k.covered |= laid.cells;
    k.inHand &= ~(std::uint32_t{1} << laid.piece);
    std::erase_if(k.live, [&](int other) {
      const Placement& p = At(other);
      return (p.cells & k.covered) != 0 || (k.inHand & (std::uint32_t{1} << p.piece)) == 0;
    });
  }

  // A cell or a piece with no placement left is a contradiction; one with a
  // single placement left is laid there.
  Outcome ForcedStep(Knowledge& k) const {
    std::array<int, MaxOpenCells> byCell{};
    std::array<int, MaxOpenCells> lastForCell{};
    std::array<int, 32> byPiece{};
    std::array<int, 32> lastForPiece{};
    for (const int id : k.live) {
      const Placement& p = At(id);
      ++byPiece[static_cast<std::size_t>(p.piece)];
      lastForPiece[static_cast<std::size_t>(p.piece)] = id;
      for (CellSet m = p.cells; m != 0; m &= m - 1) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(m));
        ++byCell[bit];
        lastForCell[bit] = id;
      }
    }
    int forced = -1;
    for (CellSet m = open_.open & ~k.covered; m != 0; m &= m - 1) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(m));
      if (byCell[bit] == 0) return Outcome::Contradiction;
      if (byCell[bit] == 1 && forced < 0) forced = lastForCell[bit];
    }
    for (std::uint32_t m = k.inHand; m != 0; m &= m - 1) {
      const auto piece = static_cast<std::size_t>(std::countr_zero(m));
      if (byPiece[piece] == 0) return Outcome::Contradiction;
      if (byPiece[piece] == 1 && forced < 0) forced = lastForPiece[piece];
    }
    if (forced < 0) return Outcome::Stuck;
    Lay(k, forced);
    return Outcome::Progress;
  }

  // The open cells in a region whose size is not a multiple of five cannot
  // all be covered; a placement that would cut such a region off is struck out.
  Outcome RegionStep(Knowledge& k) const {
    const CellSet free = open_.open & ~k.covered;
    if (HasUnfillableRegion(open_, free)) return Outcome::Contradiction;
    const std::size_t before = k.live.size();
    std::erase_if(k.live, [&](int id) { return CutsOffBadRegion(free, At(id).cells); });
    return k.live.size() < before ? Outcome::Progress : Outcome::Stuck;
  }

  // Whether laying `cells` on `free`, whose regions are all of a size that
  // is a multiple of five, leaves a region that is not. Only the region the
  // placement lies in changes, and it splits at most into parts that touch
  // the placement: the flood from one such cell stops as soon as it has
  // reached all the others, for then the part left is whole and as large as
  // the region less the placement's five cells and the parts counted before.
  bool CutsOffBadRegion(CellSet free, CellSet cells) const {
    const CellSet rest = free & ~cells;
    CellSet touching = Around(open_, cells) & rest;
    while (touching != 0) {
      CellSet part = touching & (~touching + 1);
      for (CellSet frontier = part; frontier != 0 && (touching & ~part) != 0; part |= frontier) {
        frontier = Around(open_, frontier) & rest & ~part;
      }
      if ((touching & ~part) == 0) return false;
      if (std::popcount(part) % PentominoSize != 0) return true;
      touching &= ~part;
    }
    return false;
  }

  // Each placement in turn is tried and followed up with the steps above: a
  // contradiction strikes it out, a complete board lays it.
  Outcome GuessStep(Knowledge& k) const {
    std::vector<int> refuted;
    for (const int id : k.live) {
      Knowledge trial = k;
      Lay(trial, id);
      PuzzleLevel ignored = PuzzleLevel::Easy;
      const Outcome outcome = Deduce(trial, PuzzleLevel::Medium, ignored);
      if (outcome == Outcome::Solved) {
        Lay(k, id);
        return Outcome::Progress;
      }
      if (outcome == Outcome::Contradiction) refuted.push_back(id);
    }
    if (refuted.empty()) return Outcome::Stuck;
    std::erase_if(k.live,
                  [&](int id) { return std::binary_search(refuted.begin(), refuted.end(), id); });
    return Outcome::Progress;
  }

  const OpenPosition& open_;
};

}  // namespace

PuzzleRating RateOpenPosition(const OpenPosition& open) {
  const Reasoner reasoner(open);
  Knowledge k = reasoner.Start();
  PuzzleLevel hardest = PuzzleLevel::Easy;
  if (reasoner.Deduce(k, PuzzleLevel::Hard, hardest) != Outcome::Solved)
    return {PuzzleLevel::Expert, false};
  return {hardest, true};
}

PuzzleRating RatePuzzle(const BoardPicture& puzzle) {
  const std::optional<OpenPosition> open = OpenUp(puzzle);
  if (!open) return {};
  return RateOpenPosition(*open);
}

}  // namespace lumora
