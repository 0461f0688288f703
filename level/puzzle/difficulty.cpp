// The player model on 128-bit boards laid out row by row with one spare column, so that a
// region grows by shifts: a row neighbour is one bit away, the cell below an upright cell or
// above a turned one a row stride away. Positions are remembered, since a wrong guess is often
// reached again by another order of moves.
#include "level/puzzle/difficulty.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <map>
#include <unordered_map>

#include "level/puzzle/solver.h"
#include "platform/math/flags.h"

namespace trigon::puzzle {
namespace {

// Simulates a player who plays forced moves and guesses only when none is left, and works out the
// expected cost of the wrong guesses. The Player constructor turns board and tiles into bit masks,
// one list of places per kind of tile. run then starts explore, which asks legalMoves for the
// choices at a position, plays forced ones in a loop and recurses on guesses. Positions where a
// guess is due are remembered in memo_, and one position count, checked against the budget, is
// shared by the whole recursion.
struct Bits {
  std::uint64_t lo = 0, hi = 0;
  Bits operator&(Bits o) const { return {lo & o.lo, hi & o.hi}; }
  Bits operator|(Bits o) const { return {lo | o.lo, hi | o.hi}; }
  Bits operator~() const { return {~lo, ~hi}; }
  bool operator==(const Bits&) const = default;
  bool any() const { return (lo | hi) != 0; }
  int count() const { return std::popcount(lo) + std::popcount(hi); }
  int lowest() const { return lo ? std::countr_zero(lo) : 64 + std::countr_zero(hi); }
  bool test(int i) const { return i < 64 ? (lo >> i) & 1 : (hi >> (i - 64)) & 1; }
  void set(int i) { (i < 64 ? lo : hi) |= std::uint64_t{1} << (i & 63); }
  Bits up(int n) const {  // towards higher bits
    // Zero has to leave early: the last line would otherwise shift a 64-bit word by 64, which is
    // undefined. The distance must stay below 128.
    if (n == 0) return *this;
    if (n >= 64) return {0, lo << (n - 64)};
    return {lo << n, (hi << n) | (lo >> (64 - n))};
  }
  Bits down(int n) const {
    if (n == 0) return *this;
    if (n >= 64) return {hi >> (n - 64), 0};
    return {(lo >> n) | (hi << (64 - n)), hi >> n};
  }
  bool within(Bits o) const { return ((lo & ~o.lo) | (hi & ~o.hi)) == 0; }
};

constexpr int kMaxKinds = 16;
// Bit s of a Sums stands for the sum s, hence one bit more than the largest sum.
constexpr int kMaxSum = 129;
using Sums = std::bitset<kMaxSum + 1>;

struct Kind {
  int size = 0;
  std::vector<Bits> places;
};

// The free cells and the tiles left of each kind decide everything that can still happen, so
// different orders of moves that end in the same pair share one memo entry.
struct Position {
  Bits free;
  std::array<std::uint8_t, kMaxKinds> left{};
  bool operator==(const Position&) const = default;
};

struct PositionHash {
  std::size_t operator()(const Position& p) const {
    std::uint64_t h = p.free.lo * 0x9e3779b97f4a7c15ull ^ (p.free.hi + 0x632be59bd9b4e019ull);
    for (std::uint8_t n : p.left) h = (h ^ n) * 0x100000001b3ull;
    return std::size_t(h ^ (h >> 29));
  }
};

struct Move {
  int kind;
  Bits cells;
};

struct Outcome {
  bool solvable = false;
  double cost = 0;     // solvable: expected take-backs; otherwise: guesses spent exhausting it
  double guesses = 0;  // solvable: expected guess points on the way
};

class Player {
 public:
  Player(const Board& board, const std::vector<TileShape>& tiles, bool areaRule,
         std::int64_t budget)
      : areaRule_(areaRule), budget_(budget) {
    // This and the other early returns leave usable_ false, and run then reports a figure with
    // known false instead of searching.
    if (board.size() == 0 || !board.fitsMask() || board.farCell()) return;
    int minRow = board.cells().front().row, maxRow = board.cells().back().row;
    int minCol = board.cells().front().col, maxCol = minCol;
    for (Cell c : board.cells()) {
      minCol = std::min(minCol, c.col);
      maxCol = std::max(maxCol, c.col);
    }
    // The spare column keeps rows apart. With columns 0 to 4 the stride is 6: one step up from
    // column 4 gives bit 5, which is on no board cell, and not bit 6, the next row's first column.
    stride_ = maxCol - minCol + 2;
    if ((long long)(maxRow - minRow + 1) * stride_ > 128) return;
    auto bit = [&](Cell c) { return (c.row - minRow) * stride_ + (c.col - minCol); };
    for (Cell c : board.cells()) {
      board_.set(bit(c));
      if (isUpright(c))
        upright_.set(bit(c));
      else
        turned_.set(bit(c));
    }
    std::map<std::vector<Cell>, int> kindOf;
    int cells = 0;
    for (const TileShape& tile : tiles) {
      if (tile.size() == 0 || tile.farCell()) return;
      cells += tile.size();
      // Tiles with equal keys share a kind, so swapping them does not count as another move.
      auto [entry, added] = kindOf.emplace(tile.congruenceKey(), int(kinds_.size()));
      if (added) {
        if (int(kinds_.size()) == kMaxKinds) return;
        Kind& kind = kinds_.emplace_back();
        kind.size = tile.size();
        for (Cell reference : placements(board, tile)) {
          Bits mask;
          for (Cell o : tile.cells()) mask.set(bit({reference.row + o.row, reference.col + o.col}));
          kind.places.push_back(mask);
        }
      }
      // The counts are 8 bits wide; a 256th tile of one kind would wrap round to 0.
      if (start_.left[entry->second] == 255) return;
      ++start_.left[entry->second];
    }
    // From here on the free area equals the area of the tiles left, and each move keeps it so by
    // taking the same number from both.
    if (cells != board.size() || cells > kMaxSum) return;
    start_.free = board_;
    usable_ = true;
  }

  PlayerFigure run() {
    PlayerFigure figure;
    if (!usable_) return figure;
    const Outcome outcome = explore(start_);
    figure.positions = positions_;
    figure.known = !exhausted_;
    if (exhausted_) return figure;
    figure.solvable = outcome.solvable;
    if (outcome.solvable) {
      figure.expectedTakeBacks = outcome.cost;
      figure.guessPoints = outcome.guesses;
    }
    return figure;
  }

 private:
  // The result may spill outside the region or the board, so the caller has to mask it.
  Bits grow(Bits m) const {
    return m | m.up(1) | m.down(1) | (m & upright_).down(stride_) | (m & turned_).up(stride_);
  }

  // The connected piece of `within` that holds the lowest cell of `seed`.
  Bits regionOf(Bits seed, Bits within) const {
    // The seed must not be empty, since lowest would then give 128, which is no valid bit.
    Bits region;
    region.set(seed.lowest());
    for (;;) {
      const Bits next = grow(region) & within;
      if (next == region) return region;
      region = next;
    }
  }

  // Non-empty sums of the tiles left, with one of kind `without` taken out (or none: -1).
  Sums sumsOf(const Position& p, int without) const {
    Sums sums;
    sums[0] = true;
    for (int k = 0; k < int(kinds_.size()); ++k) {
      const int n = p.left[k] - (k == without ? 1 : 0);
      // Adds one tile at a time: sizes 2, 2 and 3 turn {0} into {0, 2}, then {0, 2, 4}, then {0,
      // 2, 3, 4, 5, 7}.
      for (int i = 0; i < n; ++i) sums |= sums << kinds_[k].size;
    }
    sums[0] = false;
    return sums;
  }

  // With nothing free the answer is true, which lets the last tile be played although no sums
  // remain by then.
  bool regionsFit(Bits free, const Sums& sums) const {
    while (free.any()) {
      const Bits region = regionOf(free, free);
      if (!sums[region.count()]) return false;
      free = free & ~region;
    }
    return true;
  }

  // Legal moves in `p`; false when `p` is a dead end.
  bool legalMoves(const Position& p, std::vector<Move>& moves) const {
    moves.clear();
    std::vector<Bits> regions;
    if (areaRule_) {
      for (Bits rest = p.free; rest.any();) {
        regions.push_back(regionOf(rest, rest));
        rest = rest & ~regions.back();
      }
      const Sums all = sumsOf(p, -1);
      // Each region is tested alone, so this is necessary but not sufficient: two regions may both
      // count on the same tile.
      for (Bits r : regions)
        if (!all[r.count()]) return false;
    }
    Bits covered;
    for (int k = 0; k < int(kinds_.size()); ++k) {
      if (p.left[k] == 0) continue;
      const std::size_t before = moves.size();
      Sums sums;
      Flags fits;
      if (areaRule_) {
        sums = sumsOf(p, k);
        for (Bits r : regions) fits.push_back(sums[r.count()]);
      }
      for (Bits place : kinds_[k].places) {
        if (!place.within(p.free)) continue;
        if (areaRule_) {
          bool ok = true;
          for (std::size_t r = 0; r < regions.size() && ok; ++r) {
            // Only a region the place overlaps has to be split again. The others keep their size
            // and need just the answer worked out once for this kind in fits.
            if ((regions[r] & place).any())
              ok = regionsFit(regions[r] & ~place, sums);
            else
              ok = fits[r];
          }
          if (!ok) continue;
        }
        // Moves come out grouped by kind, and explore relies on this to spot a kind with a single
        // place.
        moves.push_back({k, place});
        covered = covered | place;
      }
      if (moves.size() == before) return false;
    }
    // Places lie within the free cells, so equality means that no free cell is left without a
    // covering move.
    return covered == p.free;
  }

  static Position play(Position p, const Move& m) {
    p.free = p.free & ~m.cells;
    --p.left[m.kind];
    return p;
  }

  // Plays forced moves on its own copy of the position, so recursion deepens only at guesses. Once
  // exhausted_ is set the returned outcome means nothing, and callers must check the flag first.
  Outcome explore(Position p) {
    std::vector<Move> moves;
    for (;;) {
      if (++positions_ > budget_) {
        exhausted_ = true;
        return {};
      }
      // A full board also means no tiles are left, because the two areas stay equal.
      if (!p.free.any()) return {true, 0, 0};
      if (!legalMoves(p, moves)) return {false, 0, 0};
      const Move* forced = nullptr;
      for (std::size_t i = 0; i < moves.size() && !forced; ++i) {
        const bool alone = (i == 0 || moves[i - 1].kind != moves[i].kind) &&
                           (i + 1 == moves.size() || moves[i + 1].kind != moves[i].kind);
        if (alone) forced = &moves[i];
      }
      if (!forced) {
        Bits once, twice;
        for (const Move& m : moves) {
          // A cell enters twice when a second move covers it, so once without twice leaves the
          // cells covered by exactly one move.
          twice = twice | (once & m.cells);
          once = once | m.cells;
        }
        const Bits single = once & ~twice;
        if (single.any()) {
          const int cell = single.lowest();
          for (const Move& m : moves)
            if (m.cells.test(cell)) forced = &m;
        }
      }
      if (!forced) break;
      p = play(p, *forced);
    }
    // Looked up only after the forced moves, so the keys are positions at which a guess is due.
    if (auto known = memo_.find(p); known != memo_.end()) return known->second;

    // The cell with the fewest covering moves; bits run row by row from the bottom.
    int best = -1, bestCount = 0;
    for (Bits rest = p.free; rest.any();) {
      const int cell = rest.lowest();
      Bits one;
      one.set(cell);
      rest = rest & ~one;
      int count = 0;
      for (const Move& m : moves) count += m.cells.test(cell) ? 1 : 0;
      // The strict comparison keeps the earlier cell on a tie, which is the lowest row and then
      // the lowest column.
      if (best < 0 || count < bestCount) {
        best = cell;
        bestCount = count;
      }
    }
    // At least two options are found here, as a cell with a single covering move would have been
    // forced.
    std::vector<Move> options;
    for (const Move& m : moves)
      if (m.cells.test(best)) options.push_back(m);
    double wrongCost = 0, rightCost = 0, rightGuesses = 0;
    int right = 0;
    for (const Move& option : options) {
      const Outcome child = explore(play(p, option));
      // Leaves before the memo is written, so a half-searched position is never stored as an
      // answer.
      if (exhausted_) return {};
      if (child.solvable) {
        ++right;
        rightCost += child.cost;
        rightGuesses += child.guesses;
      } else {
        // One for taking back this option, plus the guesses spent exhausting it.
        wrongCost += 1 + child.cost;
      }
    }
    Outcome outcome;
    if (right == 0) {
      // With no right option each one gets tried, so the costs count in full.
      outcome = {false, wrongCost, 0};
    } else {
      // With one right option of cost 0 and two wrong ones of cost 0 and 2, wrongCost is 1 + 3 = 4
      // and the expected cost 4 / 2 + 0 = 2.
      outcome = {true, wrongCost / (right + 1) + rightCost / right, 1 + rightGuesses / right};
    }
    memo_.emplace(p, outcome);
    return outcome;
  }

  bool areaRule_;
  std::int64_t budget_;
  bool usable_ = false;
  bool exhausted_ = false;
  std::int64_t positions_ = 0;
  int stride_ = 0;
  Bits board_, upright_, turned_;
  std::vector<Kind> kinds_;
  Position start_;
  std::unordered_map<Position, Outcome, PositionHash> memo_;
};

}  // namespace

PlayerFigure measurePlayer(const Board& board, const std::vector<TileShape>& tiles, bool areaRule,
                           std::int64_t budget) {
  return Player(board, tiles, areaRule, budget).run();
}

Difficulty measureDifficulty(const Board& board, const std::vector<TileShape>& tiles,
                             std::int64_t budget) {
  const PlayerFigure plain = measurePlayer(board, tiles, false, budget);
  const PlayerFigure area = measurePlayer(board, tiles, true, budget);
  Difficulty d;
  // Either search can run out of budget alone, and the result draws on both.
  d.known = plain.known && area.known;
  d.solvable = area.solvable;
  d.w = plain.expectedTakeBacks;
  d.wPlus = area.expectedTakeBacks;
  d.g = area.guessPoints;
  return d;
}

}  // namespace trigon::puzzle
