// Broad phase: a uniform grid of square cells that finds the shapes near a box.
#pragma once
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/collide/shapes.h"

namespace trigon::collide {

class Grid {
 public:
  // About twice a board cell, so a cell-sized shape lies in at most four grid cells.
  static constexpr float kCellSize = 1.0f;
  // A shape covering more grid cells than this is kept on a side list that every query visits.
  static constexpr int kMaxCellsPerShape = 64;

  // Adds or moves shape `index`; cheap when it stays within the same grid cells.
  void place(uint32_t index, const Aabb& box);
  void remove(uint32_t index);

  // Calls fn(index) once for every placed shape whose grid cells meet those of `box`; the caller
  // still tests the boxes themselves.
  template <class Fn>
  void forEachNear(const Aabb& box, Fn&& fn) const;

 private:
  struct Range {
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool operator==(const Range&) const = default;
    int64_t cells() const { return int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1); }
  };
  struct Entry {
    Range range;
    bool placed = false;
    bool oversized = false;
  };

  static Range rangeOf(const Aabb& box);
  static uint64_t key(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
  void unlink(uint32_t index);
  void link(uint32_t index);

  std::vector<Entry> entries_;
  // Emptied buckets are kept, so a shape moving back and forth does not allocate.
  std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
  std::vector<uint32_t> oversized_;
  int placedCount_ = 0;
};

template <class Fn>
void Grid::forEachNear(const Aabb& box, Fn&& fn) const {
  const Range q = rangeOf(box);
  // Walking more cells than there are shapes costs more than looking at every shape.
  if (q.cells() > placedCount_) {
    for (uint32_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].placed) fn(i);
    return;
  }
  for (uint32_t i : oversized_) fn(i);
  for (int32_t x = q.x0; x <= q.x1; ++x)
    for (int32_t y = q.y0; y <= q.y1; ++y) {
      auto it = cells_.find(key(x, y));
      if (it == cells_.end()) continue;
      for (uint32_t i : it->second) {
        // A shape spanning several of the visited cells is reported from the first shared one.
        const Range& r = entries_[i].range;
        if (x == std::max(r.x0, q.x0) && y == std::max(r.y0, q.y0)) fn(i);
      }
    }
}

}  // namespace trigon::collide
