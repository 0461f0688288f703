// Cuts are measured with the W+ player (forced moves, region counting, guesses): the solver's
// step count says little of how a person meets a level. A cut that lands on the aim is dressed
// (tray order, colours kept apart where tiles touch, hint) and kept.
#include "level/generator/level_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "level/generator/partition.h"
#include "level/generator/silhouettes.h"
#include "level/generator/tile_colours.h"
#include "level/puzzle/board.h"
#include "level/puzzle/hint_place.h"
#include "level/puzzle/solver.h"

namespace trigon::levelgen {
namespace {

using puzzle::Board;
using puzzle::Cell;
using puzzle::LevelRecord;
using puzzle::TileRecord;
using puzzle::TileShape;

TileRecord tileFor(const Piece& piece) {
  TileRecord tile;
  tile.initRot = puzzle::isUpright(piece.reference) ? 0.0f : 180.0f;
  for (Cell cell : piece.cells) {
    const int row = cell.row - piece.reference.row;
    if (static_cast<int>(tile.coord.size()) <= row) tile.coord.resize(row + 1);
    tile.coord[row].push_back(cell.col - piece.reference.col);
  }
  return tile;
}

std::vector<TileShape> shapesOf(const std::vector<Piece>& pieces) {
  std::vector<TileShape> shapes;
  for (const Piece& piece : pieces) shapes.push_back(tileFor(piece).shape());
  return shapes;
}

// Tray order is shuffled, then arranged so that tray neighbours differ in colour as touching
// tiles do; the hint names the first tray tile's solution place. None when the tiles that
// touch cannot all be told apart by colour.
std::optional<LevelRecord> dress(const puzzle::Layout& layout, std::vector<Piece> pieces,
                                 Random& random) {
  random.shuffle(pieces);
  auto colours = chooseColours(pieces, random);
  if (!colours) return std::nullopt;
  // Tray neighbours, side by side too, are kept as far apart in colour as touching tiles.
  std::vector<Piece> tray;
  std::vector<int> trayColours;
  for (std::size_t i : trayOrder(*colours)) {
    tray.push_back(pieces[i]);
    trayColours.push_back((*colours)[i]);
  }
  pieces = std::move(tray);
  colours = std::move(trayColours);
  const puzzle::HintPlace hint = puzzle::hintPlace(layout, pieces.front().reference);
  LevelRecord record;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    TileRecord tile = tileFor(pieces[i]);
    tile.color = (*colours)[i];
    tile.hintX = hint.x;
    tile.hintY = hint.y;
    record.tiles.push_back(tile);
  }
  return record;
}

// The size step whose board has a cell count the plan's tiles can fill, nearest the aim.
std::optional<puzzle::Layout> sizedBoard(const Silhouette& outline, const LevelPlan& plan,
                                         int aim) {
  std::optional<puzzle::Layout> best;
  for (int size = 0; size <= 8; ++size) {
    puzzle::Layout layout = outline.build(plan.rows, size);
    if (layout.empty()) continue;
    const int cells = cellCount(layout);
    if (cells < plan.tiles * plan.minCells || cells > plan.tiles * plan.maxCells) continue;
    if (!Board(layout).isConnected()) continue;
    if (!best || std::abs(cells - aim) < std::abs(cellCount(*best) - aim)) best = layout;
  }
  return best;
}

// How far a measured W+ lies from the plan's aim; 0 is on it.
double missBy(const LevelPlan& plan, double wPlus) {
  if (plan.atLeast) return std::max(0.0, plan.wPlus - wPlus);
  return std::max(0.0, std::fabs(wPlus - plan.wPlus) - plan.wPlusSlack);
}

std::uint64_t mixed(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// One cut, measured.
struct Measured {
  std::vector<Piece> pieces;
  double wPlus = 0;
  double guesses = 0;
  double miss = 1e9;    // how far from the aim; 0 is on it
  bool usable = false;  // one solution, and measured
};

// Cuts are made and measured in batches; within a batch they are looked at in their order.
constexpr int kBatch = 256;
constexpr std::size_t kNearestKept = 8;
constexpr int kGiveUpAfter = 3072;  // cuts
constexpr double kGiveUpBelow = 2;  // W+

class Maker {
 public:
  Maker(const LevelPlan& plan, const Avoid* avoid, Random& random, const ParallelFor& parallel)
      : plan_(plan), avoid_(avoid), random_(random), parallel_(parallel) {}

  // The first cut of this outline that lands on the aim.
  std::optional<MadeLevel> tryOutline(const Silhouette& outline) {
    const int aim = plan_.tiles * (plan_.minCells + plan_.maxCells + 1) / 2;
    const auto layout = sizedBoard(outline, plan_, aim);
    if (!layout) return std::nullopt;
    if (avoid_) {
      const auto key = puzzle::outlineKey(*layout);
      if (std::find(avoid_->boards.begin(), avoid_->boards.end(), key) != avoid_->boards.end())
        return std::nullopt;
    }
    const Board board(*layout);
    const std::uint64_t seed = random_.next();
    std::vector<Measured> batch(kBatch);
    double hardest = -1;  // of this outline's cuts so far
    for (int first = 0; first < plan_.cutsPerOutline; first += kBatch) {
      // An outline whose cuts stay far below the aim (rings, stars, narrow arms force nearly
      // every move) is left early for the next.
      if (first >= kGiveUpAfter && hardest + kGiveUpBelow < plan_.wPlus) break;
      const int count = std::min(kBatch, plan_.cutsPerOutline - first);
      auto body = [&](int i) { batch[std::size_t(i)] = measure(board, seed, first + i); };
      if (parallel_) {
        parallel_(count, body);
      } else {
        for (int i = 0; i < count; ++i) body(i);
      }
      for (int i = 0; i < count; ++i) {
        Measured& m = batch[std::size_t(i)];
        if (!m.usable) continue;
        hardest = std::max(hardest, m.wPlus);
        if (m.miss > 0) {
          keepNearest(*layout, outline.name, m);
          continue;
        }
        if (plan_.maxW < 1e9) {
          const puzzle::PlayerFigure plain =
              puzzle::measurePlayer(board, shapesOf(m.pieces), false);
          if (!plain.known || plain.expectedTakeBacks > plan_.maxW) continue;
        }
        Random dressing(mixed(seed ^ 0x5deece66dull) + std::uint64_t(first + i));
        if (auto level = finish(*layout, m, outline.name, dressing)) return level;
      }
    }
    return std::nullopt;
  }

  std::optional<MadeLevel> nearest() {
    for (std::size_t k = 0; k < nearest_.size(); ++k) {
      Random dressing(mixed(0x2545f4914f6cdd1dull + k));
      if (auto level = finish(nearest_[k].layout, nearest_[k].cut, nearest_[k].outline, dressing))
        return level;
    }
    return std::nullopt;
  }

 private:
  Measured measure(const Board& board, std::uint64_t seed, int index) const {
    Random random(mixed(seed + std::uint64_t(index)));
    Measured m;
    auto pieces = cutBoard(board, {plan_.tiles, plan_.minCells, plan_.maxCells}, random);
    if (!pieces) return m;
    const std::vector<TileShape> shapes = shapesOf(*pieces);
    if (plan_.unique && puzzle::countSolutions(board, shapes, 2).count != 1) return m;
    const puzzle::PlayerFigure figure = puzzle::measurePlayer(board, shapes, true);
    if (!figure.known || !figure.solvable) return m;
    m.pieces = std::move(*pieces);
    m.wPlus = figure.expectedTakeBacks;
    m.guesses = figure.guessPoints;
    m.miss = missBy(plan_, m.wPlus) + (m.guesses < plan_.minGuesses ? 0.5 : 0);
    m.usable = true;
    return m;
  }

  void keepNearest(const puzzle::Layout& layout, const std::string& outline, const Measured& m) {
    if (nearest_.size() == kNearestKept && m.miss >= nearest_.back().cut.miss) return;
    if (nearest_.size() == kNearestKept) nearest_.pop_back();
    auto at = std::upper_bound(nearest_.begin(), nearest_.end(), m.miss,
                               [](double miss, const Near& n) { return miss < n.cut.miss; });
    nearest_.insert(at, Near{layout, outline, m});
  }

  std::optional<MadeLevel> finish(const puzzle::Layout& layout, const Measured& m,
                                  const std::string& outline, Random& random) {
    auto record = dress(layout, m.pieces, random);
    if (!record) return std::nullopt;
    if (avoid_ && avoid_->puzzles.count(puzzle::puzzleKey(layout, record->tiles)))
      return std::nullopt;
    record->levelNo = plan_.levelNo;
    return MadeLevel{layout, *record, outline, m.wPlus, m.guesses};
  }

  struct Near {
    puzzle::Layout layout;
    std::string outline;
    Measured cut;
  };

  const LevelPlan& plan_;
  const Avoid* avoid_;
  Random& random_;
  const ParallelFor& parallel_;
  std::vector<Near> nearest_;  // the nearest misses, nearest first
};

}  // namespace

MadeLevel firstLevel() {
  MadeLevel level;
  level.layout = {{-2, -1, 0, 1}, {-1, 0, 1, 2, 3}};
  level.outline = "first steps";
  level.record.levelNo = 1;
  const puzzle::HintPlace hint = puzzle::hintPlace(level.layout, {0, -2});
  level.record.tiles = {{1, hint.x, hint.y, 0.0f, {{0, 1, 2}, {1}}},
                        {2, hint.x, hint.y, 180.0f, {{0}, {-1, 0, 1, 2}}}};
  return level;
}

std::optional<MadeLevel> makeLevel(const LevelPlan& plan, const Avoid& avoid, Random& random,
                                   const ParallelFor& parallel) {
  std::vector<const Silhouette*> outlines;
  for (const Silhouette& outline : silhouettes()) {
    if (plan.rows < outline.minRows || plan.rows > outline.maxRows) continue;
    if (std::find(avoid.outlines.begin(), avoid.outlines.end(), outline.name) !=
        avoid.outlines.end())
      continue;
    outlines.push_back(&outline);
  }
  random.shuffle(outlines);
  auto listed = [](const std::vector<std::string>& names, const Silhouette* outline) {
    return std::find(names.begin(), names.end(), outline->name) != names.end();
  };
  std::erase_if(outlines, [&](const Silhouette* o) { return listed(plan.outlinesLeft, o); });
  std::stable_partition(outlines.begin(), outlines.end(),
                        [&](const Silhouette* o) { return listed(plan.outlinesFirst, o); });
  Maker maker(plan, &avoid, random, parallel);
  for (const Silhouette* outline : outlines)
    if (auto level = maker.tryOutline(*outline)) return level;
  return maker.nearest();
}

std::optional<MadeLevel> makeLevelFrom(const LevelPlan& plan,
                                       const std::vector<std::string>& outlineNames,
                                       Random& random) {
  const ParallelFor oneByOne;
  Maker maker(plan, nullptr, random, oneByOne);
  for (const std::string& name : outlineNames)
    for (const Silhouette& outline : silhouettes())
      if (outline.name == name && plan.rows >= outline.minRows && plan.rows <= outline.maxRows)
        if (auto level = maker.tryOutline(outline)) return level;
  return maker.nearest();
}

}  // namespace trigon::levelgen
