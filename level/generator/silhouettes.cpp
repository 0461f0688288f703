// Board outlines: each is drawn as spans of columns per row, most of them mirror-symmetric
// about column 0 (a mirror keeps every cell's orientation on this lattice).
#include "level/generator/silhouettes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "level/puzzle/geometry.h"
#include "platform/math/stable_sort_by_key.h"

namespace trigon::levelgen {
namespace {

using puzzle::Layout;
using Row = std::vector<int>;

Row span(int lo, int hi) {
  Row row;
  for (int c = lo; c <= hi; ++c) row.push_back(c);
  return row;
}
Row centred(int half) {
  return span(-half, half);
}
Row joined(Row a, const Row& b) {
  a.insert(a.end(), b.begin(), b.end());
  stableSortByKey(a, [](int col) { return ordered(col); });
  a.erase(std::unique(a.begin(), a.end()), a.end());
  return a;
}

bool fits(const Layout& layout) {
  for (const Row& row : layout) {
    if (row.empty()) return false;
    for (int c : row) {
      if (std::abs(c) > geometry::kMaxColumn) return false;
    }
  }
  return true;
}
Layout checked(Layout layout) {
  return fits(layout) ? layout : Layout{};
}

Layout hexagon(int rows, int size) {
  Layout layout;
  for (int r = 0; r < rows; ++r) layout.push_back(centred(size + std::min(r, rows - 1 - r)));
  return checked(layout);
}

Layout pyramid(int rows, int size) {
  Layout layout;
  for (int r = 0; r < rows; ++r) layout.push_back(centred(size + rows - 1 - r));
  return checked(layout);
}

Layout bowl(int rows, int size) {
  Layout layout;
  for (int r = 0; r < rows; ++r) layout.push_back(centred(size + r));
  return checked(layout);
}

Layout diamond(int rows, int size) {
  Layout layout;
  for (int r = 0; r < rows; ++r) layout.push_back(centred(size + 2 * std::min(r, rows - 1 - r)));
  return checked(layout);
}

Layout hourglass(int rows, int size) {
  Layout layout;
  const int middle = rows / 2;
  for (int r = 0; r < rows; ++r) layout.push_back(centred(size + std::abs(r - middle)));
  return checked(layout);
}

// A square base under a roof that overhangs by one cell and narrows to the ridge.
Layout house(int rows, int size) {
  Layout layout;
  const int walls = rows <= 3 ? 1 : 2;
  for (int r = 0; r < walls; ++r) layout.push_back(centred(size));
  for (int r = walls; r < rows; ++r) layout.push_back(centred(size + 1 - (r - walls) * 2));
  if (layout.back().size() < 3) return {};
  return checked(layout);
}

// A band with three points on top.
Layout crown(int rows, int size) {
  if (size < 3) return {};
  Layout layout;
  for (int r = 0; r < rows - 1; ++r) layout.push_back(centred(size + (r == 0 ? 0 : 1)));
  const int edge = size + 1;
  layout.push_back(joined(joined(span(-edge, -edge + 2), span(-1, 1)), span(edge - 2, edge)));
  return checked(layout);
}

// Points top and bottom, wide shoulders either side of a slimmer waist.
Layout star(int rows, int size) {
  Layout layout;
  if (rows == 3) {
    layout = {centred(size), centred(size + 4), centred(size)};
  } else if (rows == 5) {
    layout = {centred(1), centred(size + 3), centred(size + 1), centred(size + 3), centred(1)};
  } else {
    return {};
  }
  return checked(layout);
}

// A point at the bottom, widening to two lobes with a notch between them.
Layout heart(int rows, int size) {
  if (rows < 3) return {};
  Layout layout;
  for (int r = 0; r < rows - 1; ++r) layout.push_back(centred(size + 2 * r));
  const int top = size + 2 * (rows - 2);
  layout.push_back(joined(span(-top, -2), span(2, top)));
  return checked(layout);
}

// Pointing right: a shaft through the middle rows, a head that tapers to the tip.
Layout arrow(int rows, int size) {
  if (rows != 3 && rows != 5) return {};
  Layout layout;
  const int middle = rows / 2;
  const int tail = -3 - size;
  for (int r = 0; r < rows; ++r) {
    const int fromMiddle = std::abs(r - middle);
    Row head = span(-1 + fromMiddle, 4 - fromMiddle);
    const bool shaft = rows == 3 ? fromMiddle == 0 : fromMiddle <= 1;
    layout.push_back(shaft ? joined(span(tail, -1), head) : head);
  }
  return checked(layout);
}

// Two arms rising from a point, like a V.
Layout chevron(int rows, int size) {
  if (rows < 3) return {};
  Layout layout;
  for (int r = 0; r < rows; ++r) {
    const int outer = size + 2 + r;
    const int inner = r - 1;
    layout.push_back(inner < 1 ? centred(outer) : joined(span(-outer, -inner), span(inner, outer)));
  }
  return checked(layout);
}

// Slanted sides leaning the same way.
Layout parallelogram(int rows, int size) {
  Layout layout;
  for (int r = 0; r < rows; ++r) layout.push_back(span(-size - 2 + r, size - 2 + r));
  return checked(layout);
}

// A wide bar crossed by a narrow upright one.
Layout cross(int rows, int size) {
  if (rows != 3 && rows != 5) return {};
  Layout layout;
  const int middle = rows / 2;
  for (int r = 0; r < rows; ++r) {
    const bool bar = rows == 3 ? r == middle : std::abs(r - middle) <= 1 && r != middle + 1;
    layout.push_back(bar ? centred(size + 4) : centred(2));
  }
  if (rows == 5) layout[3] = centred(size + 1);
  return checked(layout);
}

// A hexagon with an opening in the middle.
Layout ring(int rows, int size) {
  if (rows < 4) return {};
  Layout layout = hexagon(rows, size);
  if (layout.empty()) return {};
  for (int r = 1; r < rows - 1; ++r) {
    Row& row = layout[r];
    const int hole = std::min(r, rows - 1 - r);
    row.erase(std::remove_if(row.begin(), row.end(), [hole](int c) { return std::abs(c) <= hole; }),
              row.end());
  }
  return checked(layout);
}

// A tiered tree on a short trunk.
Layout tree(int rows, int size) {
  if (rows < 4) return {};
  Layout layout{centred(1)};
  for (int r = 1; r < rows; ++r) layout.push_back(centred(size + 2 * (rows - 1 - r)));
  return checked(layout);
}

// A hull wider at the deck, with a cabin on top.
Layout boat(int rows, int size) {
  if (rows < 3) return {};
  Layout layout;
  for (int r = 0; r < rows - 1; ++r) layout.push_back(centred(size + 1 + 2 * r));
  layout.push_back(span(-2, 2));
  return checked(layout);
}

// Outlines whose row ends step sideways from row to row: slanted sides leave many places for a
// tile along them, where an upright side or a narrow arm leaves one. `left` and `right` are
// the steps of the row ends going up (the first `rows` - 1 of them are used); the board is
// centred by an even number of columns, which keeps every cell's orientation.
Layout stepped(int rows, int size, std::array<int, 4> left, std::array<int, 4> right) {
  int lo = -size - 1, hi = size + 1;
  std::vector<std::pair<int, int>> spans;
  for (int r = 0; r < rows; ++r) {
    if (lo > hi - 2) return {};
    spans.push_back({lo, hi});
    if (r < 4) {
      lo += left[std::size_t(r)];
      hi += right[std::size_t(r)];
    }
  }
  int least = spans.front().first, most = spans.front().second;
  for (auto [a, b] : spans) {
    least = std::min(least, a);
    most = std::max(most, b);
  }
  int shift = -(least + most) / 2;
  if (shift % 2 != 0) shift += shift > 0 ? -1 : 1;
  Layout layout;
  for (auto [a, b] : spans) layout.push_back(span(a + shift, b + shift));
  return checked(layout);
}

Layout kite(int rows, int size) {
  return stepped(rows, size, {-1, -1, 1, 1}, {1, -1, -1, -1});
}
Layout trapezoid(int rows, int size) {
  return stepped(rows, size, {1, 1, 1, 1}, {1, 1, -1, -1});
}
Layout wedge(int rows, int size) {
  return stepped(rows, size, {1, 1, 1, 1}, {0, 0, 0, 0});
}
Layout fan(int rows, int size) {
  return stepped(rows, size, {-1, -1, -1, -1}, {0, 0, 0, 0});
}
Layout bentBar(int rows, int size) {
  return stepped(rows, size, {1, 1, -1, -1}, {1, 1, -1, -1});
}
Layout shield(int rows, int size) {
  return stepped(rows, size, {-1, 1, 1, 1}, {1, -1, -1, -1});
}
Layout banner(int rows, int size) {
  return stepped(rows, size, {1, 1, 1, 1}, {-1, 1, -1, 1});
}
Layout leaningHexagon(int rows, int size) {
  return stepped(rows, size, {-1, -1, 1, 1}, {1, 1, 1, 1});
}

}  // namespace

const std::vector<Silhouette>& silhouettes() {
  static const std::vector<Silhouette> catalogue = {
      {"hexagon", 2, 5, hexagon},     {"pyramid", 2, 5, pyramid},
      {"bowl", 2, 5, bowl},           {"diamond", 3, 5, diamond},
      {"hourglass", 3, 5, hourglass}, {"house", 3, 5, house},
      {"crown", 3, 5, crown},         {"star", 3, 5, star},
      {"heart", 3, 5, heart},         {"arrow", 3, 5, arrow},
      {"chevron", 3, 5, chevron},     {"parallelogram", 2, 5, parallelogram},
      {"cross", 3, 5, cross},         {"ring", 4, 5, ring},
      {"tree", 4, 5, tree},           {"boat", 3, 5, boat},
      {"kite", 3, 5, kite},           {"trapezoid", 4, 5, trapezoid},
      {"wedge", 3, 5, wedge},         {"fan", 3, 5, fan},
      {"bent bar", 4, 5, bentBar},    {"shield", 4, 5, shield},
      {"banner", 3, 5, banner},       {"leaning hexagon", 4, 5, leaningHexagon},
  };
  return catalogue;
}

int cellCount(const puzzle::Layout& layout) {
  int count = 0;
  for (const auto& row : layout) count += static_cast<int>(row.size());
  return count;
}

}  // namespace trigon::levelgen
