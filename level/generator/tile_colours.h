// Colours for the tiles of one cut, so that no two neighbours on the solved board read as one
// hue to anyone: touching tiles stay apart by the palette's table of least differences.
#pragma once

#include <optional>
#include <vector>

#include "level/generator/partition.h"
#include "level/generator/random.h"

namespace trigon::levelgen {

// One colour index (1..8) per piece, all different; tiles that share an edge at least
// puzzle::kTouchingColourDifference apart under every simulated vision, and of such choices
// one whose closest pair of all is as far apart as can be. None when no choice keeps the
// touching tiles apart (or there are more pieces than colours).
std::optional<std::vector<int>> chooseColours(const std::vector<Piece>& pieces, Random& random);

// An order of the colours (indices into `colours`) in which tray neighbours are as far apart as
// touching tiles are, when there is one; otherwise the order given.
std::vector<std::size_t> trayOrder(const std::vector<int>& colours);

// Whether two pieces share an edge.
bool touching(const Piece& a, const Piece& b);

}  // namespace trigon::levelgen
