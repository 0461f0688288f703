// The kept level's keys as a store hands them back, any values at all (another version of the
// game, a damaged store, an edited file): reading them never fails, a state the fit test
// accepts puts every tile once on free cells of this board, and writing it back reads the same.
// The input is a list of 32-bit values: the level, the check (0 in its low bit: the right one),
// the count, then the tiles' keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "game/kept_level.h"
#include "level/puzzle/board.h"
#include "platform/store/preference_store.h"

namespace {

// A two-row board of twelve cells and three tiles that cover it.
const trigon::puzzle::Layout kLayout = {{-2, -1, 0, 1, 2, 3}, {-2, -1, 0, 1, 2, 3}};
const std::vector<trigon::puzzle::TileRecord> kTiles = {
    {1, 0, 0, 0, {{0, 1}, {0, 1}}}, {2, 0, 0, 0, {{0, 1}, {0, 1}}}, {3, 0, 0, 0, {{0, 1}, {0, 1}}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<int> values(size / 4);
  if (!values.empty()) std::memcpy(values.data(), data, values.size() * 4);
  auto value = [&](size_t i) { return i < values.size() ? values[i] : 0; };
  trigon::MemoryPreferenceStore prefs;
  prefs.setInt("KeptLevel", value(0));
  const int fingerprint = trigon::levelFingerprint(kLayout, kTiles);
  prefs.setInt("KeptCheck", (value(1) & 1) == 0 ? fingerprint : value(1));
  prefs.setInt("KeptCount", value(2));
  for (size_t i = 3; i < values.size(); ++i)
    prefs.setInt("KeptTile" + std::to_string(i - 3), values[i]);

  const auto kept = trigon::readKeptLevel(prefs);
  if (!kept) return 0;
  if (!trigon::keptLevelMisfit(*kept, kLayout, kTiles).empty()) return 0;
  // Accepted: each tile once, each of its cells on a board cell, no two on one.
  const trigon::puzzle::Board board(kLayout);
  std::set<int> tiles;
  std::set<trigon::puzzle::Cell> cells;
  for (const trigon::KeptTile& t : kept->tiles) {
    if (t.index < 0 || size_t(t.index) >= kTiles.size() || !tiles.insert(t.index).second)
      std::abort();
    const trigon::puzzle::TileShape shape = kTiles[size_t(t.index)].shape();
    for (trigon::puzzle::Cell o : shape.cells()) {
      const trigon::puzzle::Cell c{t.at.row + o.row, t.at.col + o.col};
      if (!board.contains(c) || !cells.insert(c).second) std::abort();
    }
  }
  trigon::MemoryPreferenceStore again;
  if (!trigon::writeKeptLevel(again, *kept)) std::abort();
  if (trigon::readKeptLevel(again) != kept) std::abort();
  return 0;
}
