// Grid cell bookkeeping for the broad phase.
#include "platform/collide/grid.h"

#include <algorithm>
#include <cmath>

namespace trigon::collide {
namespace {
// Keeps a hash of square cells, each listing the shapes whose boxes reach it. place compares the
// new cell range with the stored one and relinks just on a change; link and unlink both walk that
// stored range, so it must not change while a shape is linked. A shape over too many cells goes to
// oversized_ instead.
int32_t cellOf(float v) {
  // Far-off or broken coordinates all land in the outermost cells instead of overflowing.
  const float c = std::floor(v / Grid::kCellSize);
  // Written as a negation so that NaN, which fails the comparison, stops here and does not reach
  // the integer cast.
  if (!(c > -1e6f)) return -1000000;
  if (c > 1e6f) return 1000000;
  return int32_t(c);
}
}  // namespace

Grid::Range Grid::rangeOf(const Aabb& box) {
  return {cellOf(box.min.x), cellOf(box.min.y), cellOf(box.max.x), cellOf(box.max.y)};
}

void Grid::place(uint32_t index, const Aabb& box) {
  if (index >= entries_.size()) entries_.resize(index + 1);
  Entry& e = entries_[index];
  const Range r = rangeOf(box);
  if (e.placed && e.range == r) return;
  // Must come before the new range is stored: unlink finds the buckets to clean from the old one.
  if (e.placed) unlink(index);
  e.range = r;
  link(index);
}

void Grid::remove(uint32_t index) {
  if (index < entries_.size() && entries_[index].placed) unlink(index);
}

void Grid::link(uint32_t index) {
  Entry& e = entries_[index];
  e.placed = true;
  ++placedCount_;
  e.oversized = e.range.cells() > kMaxCellsPerShape;
  if (e.oversized) {
    oversized_.push_back(index);
    return;
  }
  for (int32_t x = e.range.x0; x <= e.range.x1; ++x)
    for (int32_t y = e.range.y0; y <= e.range.y1; ++y) cells_[key(x, y)].push_back(index);
}

void Grid::unlink(uint32_t index) {
  Entry& e = entries_[index];
  e.placed = false;
  --placedCount_;
  auto drop = [index](std::vector<uint32_t>& v) {
    auto it = std::find(v.begin(), v.end(), index);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
  };
  if (e.oversized) {
    drop(oversized_);
    return;
  }
  for (int32_t x = e.range.x0; x <= e.range.x1; ++x)
    for (int32_t y = e.range.y0; y <= e.range.y1; ++y) drop(cells_[key(x, y)]);
}

}  // namespace trigon::collide
