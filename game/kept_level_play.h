// The level in play kept across the app being closed (the keys are in kept_level.h): which of
// its tiles lie on the board is written after each change, and put back when the level is
// opened again.
#pragma once
#include <string_view>
#include <vector>

#include "game/kept_level.h"
#include "game/level_in_play.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

class PickAndDrop;

class KeptLevelPlay : public ComponentOf<KeptLevelPlay> {
 public:
  TRIGON_COMPONENT(KeptLevelPlay)
  using Facilities = Uses<PreferenceStore>;
  Ref<LevelInPlay> level;    // the level whose board is kept
  Ref<PickAndDrop> handler;  // counts the tiles put back, and finds a board they fill

  // The identity under which the level in play is kept: its number, or a daily's day; 0 for a
  // level from a code, which is not kept.
  int identity() const;
  // The keys it is kept under: the hundred levels' or the daily's.
  std::string_view keys() const;

  // Writes which tiles lie on the board now, when that changed since the last write.
  void keep();
  // Puts the kept tiles of the level just loaded back on the board; a kept state of another
  // level is cleared, one that no longer fits is dropped with one log line.
  void restore();
  // The level in play starts again from an empty board.
  void forget();
  // The change that ends the kept board, added to the batch that stores a win.
  void addCleared(PreferenceBatch& batch) const;

 private:
  std::vector<KeptTile> lastKept_;  // as last written, to skip writes that change nothing
  bool written_ = false;
};

}  // namespace trigon
