// The level in play kept across the app being closed: which of its tiles lie on the board and
// where, in a few integer keys of the preference store.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/puzzle/lattice.h"
#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"
#include "platform/store/preference_change.h"

namespace trigon {

class PreferenceStore;

// One placed tile: its position in the level's tile list and the board cell under its
// reference cell.
struct KeptTile {
  int index = 0;
  puzzle::Cell at;
  bool operator==(const KeptTile&) const = default;
};

struct KeptLevel {
  int level = 0;        // the level's identity: its number, or its day (0: nothing is kept)
  int fingerprint = 0;  // of the level's board and tiles when the state was kept
  std::vector<KeptTile> tiles;
  bool operator==(const KeptLevel&) const = default;
};

// The store's keys, after a prefix: "<prefix>Level" (0 when nothing is kept), "<prefix>Check",
// "<prefix>Count" and one "<prefix>Tile<i>" per placed tile. A tile key packs the tile's index
// and its cell; all of them are written in one batch, so the app killed at any moment leaves
// the previous state or the new one. The hundred levels keep theirs under "Kept", the daily puzzle
// under "KeptDaily", so a daily played in between leaves the level the player is on as it was.
inline constexpr std::string_view kKeptLevelKeys = "Kept";
inline constexpr std::string_view kKeptDailyKeys = "KeptDaily";
std::optional<KeptLevel> readKeptLevel(const PreferenceStore& prefs,
                                       std::string_view prefix = kKeptLevelKeys);
// False (and nothing written) when a tile's index or cell cannot be packed.
bool writeKeptLevel(PreferenceStore& prefs, const KeptLevel& kept,
                    std::string_view prefix = kKeptLevelKeys);
void clearKeptLevel(PreferenceStore& prefs, std::string_view prefix = kKeptLevelKeys);
// The change that clears it, to go in a batch with others.
PreferenceChange keptLevelCleared(std::string_view prefix = kKeptLevelKeys);

// Changes whenever the level's board or tiles change (31 bits, never 0).
int levelFingerprint(const puzzle::Layout& layout, const std::vector<puzzle::TileRecord>& tiles);

// Empty when the kept tiles can lie on this level as they are: made for this board and these
// tiles, every tile known and used once, every cell on a board cell of its orientation, no
// two tiles on one cell. Otherwise why not.
std::string keptLevelMisfit(const KeptLevel& kept, const puzzle::Layout& layout,
                            const std::vector<puzzle::TileRecord>& tiles);

}  // namespace trigon
