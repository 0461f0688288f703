// A read-only view of the level on the game screen: which level it is, its tables, where its
// cells stand, and its tiles in the tray and on the board. The game controller provides it;
// the kept level, the celebration, the tutorial hand, the autoplayer, the page probe and the
// tests read the level through it instead of each deriving the tables and the tray lookup.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/extra_level.h"
#include "interaction/play_field.h"
#include "level/level_data.h"
#include "level/puzzle/lattice.h"
#include "level/puzzle/records.h"
#include "platform/math/vec.h"

namespace trigon {

class TilePlacement;

class LevelInPlay : public ComponentKind<LevelInPlay, PlayField> {
 public:
  // Its place in the loaded tables: one of the hundred, or the place just past them where an
  // extra level is played; 0 before any level was opened.
  virtual int levelNumber() const = 0;
  // The level outside the hundred in play (the daily, one from a code), or nullptr.
  virtual const ExtraLevel* extraLevel() const = 0;
  bool playingExtra() const { return extraLevel() != nullptr; }
  bool playingDaily() const {
    const ExtraLevel* extra = extraLevel();
    return extra && extra->kind == ExtraLevel::Kind::Daily;
  }
  // Its board is full: the level is won (until the next level or a restart).
  virtual bool finished() const = 0;
  // "level 12", or the extra level's name ("daily 2027-03-01"), for reports and log lines.
  std::string name() const;

  // Its tables: the rows of board cells, its tiles in the order of its tile list, and the
  // lattice its cells stand on. Throw MissingError while no level is loaded.
  virtual const LevelLayout& layout() const = 0;
  virtual const TilesPerLevel& record() const = 0;
  virtual const TilePlacement& placement() const = 0;
  std::vector<puzzle::TileRecord> tiles() const;
  // The first board row's offset on the lattice.
  int startOffset() const;
  // The world centre of a board cell, and the cell whose triangle holds a world point.
  Vec2 cellCentre(puzzle::Cell c) const;
  puzzle::Cell cellAt(Vec2 world) const;
  // The cell whose centre stands at `world` (within a thousandth), or none.
  std::optional<puzzle::Cell> cellCentredAt(Vec2 world) const;

  // The level's tiles in the order of its tile list, as they were spawned into the tray;
  // a tile of an earlier level gone since reads empty.
  virtual const std::vector<ObjectRef>& levelTiles() const = 0;
  // The live tiles (not on their way out) in the tray and on the board.
  std::vector<SceneObject*> trayTileList() const;
  std::vector<SceneObject*> placedTileList() const;
  // The live tile of `colour` in the tray, or on the board, or nullptr.
  SceneObject* trayTileOfColour(int colour) const;
  SceneObject* placedTileOfColour(int colour) const;
  // Where the first tile of the tile list lies in the level's solution: where a hint shows it.
  // Throws when the level has no tiles.
  virtual Vec2 hintCentre() const = 0;

  // The containers, read-only (the pointer handler moves tiles through PlayField's); nullptr
  // in a scene that does not have one.
  virtual const SceneObject* trayObject() const = 0;
  virtual const SceneObject* placedObject() const = 0;
  virtual const SceneObject* boardObject() const = 0;
};

}  // namespace trigon
