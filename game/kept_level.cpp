// Packing the placed tiles into integer keys, and the test that a kept state still fits.
#include "game/kept_level.h"

#include <set>

#include "level/puzzle/board.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {

// A tile key: index in bits 24..30, row + kBias in bits 12..23, column + kBias in bits 0..11.
constexpr int kBias = 2048;
// The index has seven bits, 24..30, which leaves the sign bit clear, so a packed key is never
// negative.
constexpr int kMaxIndex = 127;
constexpr int kMaxTiles = kMaxIndex + 1;

std::string key(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + std::string(name);
}
std::string tileKey(std::string_view prefix, int i) {
  return key(prefix, "Tile") + std::to_string(i);
}

// Packs one tile, or gives none when its index or cell would spill into a neighbouring field. The
// bias makes negative cells storable: index 3 at row -1, column 5 becomes 3 << 24 | 2047 << 12 |
// 2053 = 58718213, and unpack takes the bias off again.
std::optional<int> pack(const KeptTile& t) {
  if (t.index < 0 || t.index > kMaxIndex) return std::nullopt;
  if (t.at.row < -kBias || t.at.row >= kBias || t.at.col < -kBias || t.at.col >= kBias)
    return std::nullopt;
  return (t.index << 24) | ((t.at.row + kBias) << 12) | (t.at.col + kBias);
}

KeptTile unpack(int v) {
  return {(v >> 24) & 0x7f, {((v >> 12) & 0xfff) - kBias, (v & 0xfff) - kBias}};
}

// Feeds the four bytes of v into the running hash, lowest first. Each step depends on the hash so
// far, so the same numbers in another order give another result.
void mix(std::uint32_t& h, int v) {
  for (int k = 0; k < 4; ++k) {
    h ^= std::uint32_t(v >> (8 * k)) & 0xffu;
    h *= 16777619u;  // FNV-1a
  }
}

}  // namespace

std::optional<KeptLevel> readKeptLevel(const PreferenceStore& prefs, std::string_view prefix) {
  KeptLevel kept;
  kept.level = prefs.getInt(key(prefix, "Level"));
  // Level 0 marks an empty slot; the other keys may still hold an older state and are not looked
  // at.
  if (kept.level == 0) return std::nullopt;
  kept.fingerprint = prefs.getInt(key(prefix, "Check"));
  const int count = prefs.getInt(key(prefix, "Count"));
  if (count < 0 || count > kMaxTiles) return kept;  // fails the fit test: no tiles kept
  for (int i = 0; i < count; ++i) {
    const int v = prefs.getInt(tileKey(prefix, i));
    // pack never yields a negative key, so reading stops here with the tiles gathered so far.
    if (v < 0) return kept;
    kept.tiles.push_back(unpack(v));
  }
  return kept;
}

bool writeKeptLevel(PreferenceStore& prefs, const KeptLevel& kept, std::string_view prefix) {
  if (kept.tiles.size() > size_t(kMaxTiles)) return false;
  // Every tile is packed before the batch is built, so one that cannot be packed leaves the store
  // untouched.
  std::vector<int> packed;
  for (const KeptTile& t : kept.tiles) {
    auto v = pack(t);
    if (!v) return false;
    packed.push_back(*v);
  }
  PreferenceBatch batch;
  // Tile keys past the new count stay in the store from a longer state; readers stop at Count and
  // never reach them.
  for (size_t i = 0; i < packed.size(); ++i)
    batch.push_back(setChange(tileKey(prefix, int(i)), packed[i]));
  batch.push_back(setChange(key(prefix, "Count"), int(packed.size())));
  batch.push_back(setChange(key(prefix, "Check"), kept.fingerprint));
  batch.push_back(setChange(key(prefix, "Level"), kept.level));
  prefs.apply(batch);
  return true;
}

PreferenceChange keptLevelCleared(std::string_view prefix) {
  return setChange(key(prefix, "Level"), 0);
}

void clearKeptLevel(PreferenceStore& prefs, std::string_view prefix) {
  const std::string level = key(prefix, "Level");
  // Only Level is reset, which is enough for readKeptLevel to report nothing kept. A slot already
  // cleared is not written again.
  if (prefs.getInt(level) != 0) prefs.setInt(level, 0);
}

int levelFingerprint(const puzzle::Layout& layout, const std::vector<puzzle::TileRecord>& tiles) {
  std::uint32_t h = 2166136261u;
  // Each length goes in ahead of its elements, so rows {1, 2}, {3} and rows {1}, {2, 3} hash
  // differently.
  mix(h, int(layout.size()));
  for (const auto& row : layout) {
    mix(h, int(row.size()));
    for (int col : row) mix(h, col);
  }
  mix(h, int(tiles.size()));
  for (const puzzle::TileRecord& t : tiles) {
    mix(h, t.shape().referenceUpright() ? 1 : 0);
    mix(h, int(t.coord.size()));
    for (const auto& row : t.coord) {
      mix(h, int(row.size()));
      for (int col : row) mix(h, col);
    }
  }
  // Dropping the top bit keeps the int non-negative. A result of 0 becomes 1, so the default
  // fingerprint of a KeptLevel matches no level.
  const int v = int(h & 0x7fffffffu);
  return v == 0 ? 1 : v;
}

std::string keptLevelMisfit(const KeptLevel& kept, const puzzle::Layout& layout,
                            const std::vector<puzzle::TileRecord>& tiles) {
  if (kept.fingerprint != levelFingerprint(layout, tiles))
    return "it was kept for other level data";
  if (kept.tiles.empty()) return "it holds no tiles";
  const puzzle::Board board(layout);
  std::set<int> used;
  std::set<puzzle::Cell> covered;
  for (const KeptTile& t : kept.tiles) {
    // This must come before tiles is indexed below. Messages count tiles from 1: index 12 in a
    // level of 12 tiles is reported as tile 13.
    if (t.index < 0 || size_t(t.index) >= tiles.size())
      return "it names tile " + std::to_string(t.index + 1) + " of a level with " +
             std::to_string(tiles.size());
    if (!used.insert(t.index).second)
      return "it places tile " + std::to_string(t.index + 1) + " twice";
    const puzzle::TileShape shape = tiles[size_t(t.index)].shape();
    // The shape's offsets are counted from its reference cell, so that cell must land on a board
    // cell pointing the same way.
    if (puzzle::isUpright(t.at) != shape.referenceUpright() || shape.farCell())
      return "tile " + std::to_string(t.index + 1) + " cannot lie that way round";
    for (puzzle::Cell offset : shape.cells()) {
      // With the reference cell at row 2, column 5, an offset of row 0, column 1 covers row 2,
      // column 6.
      const puzzle::Cell c{t.at.row + offset.row, t.at.col + offset.col};
      if (!board.contains(c))
        return "tile " + std::to_string(t.index + 1) + " would stand off the board";
      // The set is shared by all the kept tiles, so a cell claimed by an earlier tile is found
      // here.
      if (!covered.insert(c).second)
        return "tile " + std::to_string(t.index + 1) + " would lie on another tile";
    }
  }
  return "";
}

}  // namespace trigon
