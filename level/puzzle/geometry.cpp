// The lattice geometry is header-only; this unit checks its invariants at compile time.
#include "level/puzzle/geometry.h"

namespace trigon::geometry {
static_assert(startOffsetForRows(2) == 0 && startOffsetForRows(4) == -1 &&
              startOffsetForRows(5) == -2 && startOffsetForRows(6) == 0);
static_assert(kMaxTileColumnReach * kXOffset + kXOffset < kTraySlotSpacing / 2);
}  // namespace trigon::geometry
