// A small search over colour assignments (at most 8 tiles of 8 colours), trying the colours in
// a shuffled order so that levels differ, and cutting a branch once it cannot beat the best.
#include "level/generator/tile_colours.h"

#include <algorithm>
#include <set>

#include "level/puzzle/geometry.h"
#include "level/puzzle/palette.h"
#include "platform/math/flags.h"
#include "platform/math/stable_sort_by_key.h"

namespace trigon::levelgen {
namespace {

struct ColourSearch {
  const std::vector<Flags>& touches;
  std::vector<int> order;  // colours in the order they are tried
  std::vector<int> current;
  Flags used = Flags(geometry::kColourCount + 1, false);
  std::vector<int> best;
  float bestLeast = -1;

  void visit(std::size_t piece, float least) {
    if (least <= bestLeast) return;
    if (piece == touches.size()) {
      best = current;
      bestLeast = least;
      return;
    }
    for (int colour : order) {
      if (used[std::size_t(colour)]) continue;
      float next = least;
      bool apart = true;
      for (std::size_t other = 0; other < piece && apart; ++other) {
        const float d = puzzle::leastColourDifference(colour, current[other]);
        if (touches[piece][other] && d < puzzle::kTouchingColourDifference) apart = false;
        next = std::min(next, d);
      }
      if (!apart) continue;
      used[std::size_t(colour)] = true;
      current.push_back(colour);
      visit(piece + 1, next);
      current.pop_back();
      used[std::size_t(colour)] = false;
    }
  }
};

// The piece's cells from its lowest, leftmost one, with that cell's orientation: equal keys
// are tiles a player can swap.
std::vector<puzzle::Cell> shapeKey(const Piece& piece) {
  std::vector<puzzle::Cell> cells = piece.cells;
  stableSortByKey(cells, [](const puzzle::Cell& c) { return ordered(c.row, c.col); });
  const puzzle::Cell first = cells.front();
  std::vector<puzzle::Cell> key{{puzzle::isUpright(first) ? 1 : 0, 0}};
  for (puzzle::Cell c : cells) key.push_back({c.row - first.row, c.col - first.col});
  return key;
}

}  // namespace

std::vector<std::size_t> trayOrder(const std::vector<int>& colours) {
  const std::size_t n = colours.size();
  std::vector<std::size_t> order;
  Flags used(n, false);
  // Depth first in the given order, so that the order given is kept when it already fits.
  auto extend = [&](auto& self) -> bool {
    if (order.size() == n) return true;
    for (std::size_t i = 0; i < n; ++i) {
      if (used[i]) continue;
      if (!order.empty() && puzzle::leastColourDifference(colours[order.back()], colours[i]) <
                                puzzle::kTouchingColourDifference)
        continue;
      used[i] = true;
      order.push_back(i);
      if (self(self)) return true;
      order.pop_back();
      used[i] = false;
    }
    return false;
  };
  if (extend(extend)) return order;
  order.clear();
  for (std::size_t i = 0; i < n; ++i) order.push_back(i);
  return order;
}

bool touching(const Piece& a, const Piece& b) {
  const std::set<puzzle::Cell> cells(b.cells.begin(), b.cells.end());
  for (puzzle::Cell cell : a.cells)
    for (puzzle::Cell next : puzzle::edgeNeighbours(cell))
      if (cells.count(next)) return true;
  return false;
}

std::optional<std::vector<int>> chooseColours(const std::vector<Piece>& pieces, Random& random) {
  if (pieces.size() > std::size_t(geometry::kColourCount)) return std::nullopt;
  const std::size_t n = pieces.size();
  std::vector<Flags> touches(n, Flags(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < i; ++j)
      touches[i][j] = touches[j][i] = touching(pieces[i], pieces[j]);
  // Tiles of one shape can swap places in a solution, so each one counts as touching whatever
  // any of them touches.
  std::vector<std::vector<puzzle::Cell>> shape(n);
  for (std::size_t i = 0; i < n; ++i) shape[i] = shapeKey(pieces[i]);
  auto swapped = touches;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
          if (a != b && touches[a][b] && shape[a] == shape[i] && shape[b] == shape[j] && i != j)
            swapped[i][j] = true;
  touches = swapped;
  ColourSearch search{touches, {}, {}};
  for (int c = 1; c <= geometry::kColourCount; ++c) search.order.push_back(c);
  random.shuffle(search.order);
  search.visit(0, 1e9f);
  if (search.best.empty()) return std::nullopt;
  return search.best;
}

}  // namespace trigon::levelgen
