// The solution loader: reads "SolutionData" when the scene starts, fills the tray with each
// level's tiles, and answers the hint lookup.
#pragma once
#include <optional>
#include <vector>

#include "level/level_data.h"
#include "level/puzzle/records.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/math/vec.h"

namespace trigon {

class TilePlacement;
class LevelsGenerator;

// The recording (the authoring scene's) takes presses on board cells and saves with a UTC name.
class SolutionGenerator : public ComponentOf<SolutionGenerator> {
 public:
  TRIGON_COMPONENT(SolutionGenerator)
  using Facilities = Uses<Resources, Pointer, Camera, PhysicsSystem, Calendar, DataFolder>;

  Ref<TilePlacement> tilePlacement;
  std::optional<SolutionTable> TotalData1 = SolutionTable{};
  Ref<TilePlacement> placement;
  bool DebugLevels = false;
  ObjectRef TilesBackground;  // the tray

  // The table must be there before the game controller's start, which may load a level.
  int startOrder() const override { return -10; }
  void start() override;
  void LoadData();
  // Empties the tray and spawns the level's tiles into it; the caller gives them their places.
  void ShowNextLevel(int levelToShow);
  Vec2 GetHintCenter(int level);
  SceneObject& GetHintTile(int level);

  // The record of level `level` (position level - 1); raises when there is none.
  const TilesPerLevel& recordOf(int level) const;

  // ---- The solution recorder (authoring scene; on when DebugLevels is set) ----
  // Written to <data folder>/Resources/<Filename>.json; a plain file name, never a path.
  std::string Filename = "SolutionData";
  std::vector<ObjectRef> EditTileHolders;  // one per tile of the open record
  ObjectRef EditTileHoldersParent;
  int CurrentTileIndex = -1;  // -1: no tile is being recorded
  ObjectRef TileTemplate;     // the marker; child k - 1 shows colour k
  ObjectRef TileSet;          // carries the "Tile set: N" label
  Ref<LevelsGenerator> lvlGen;
  bool first = false;
  Vec2 firstCoord{};  // lattice coordinates of the current tile's first cell
  float InitRot = 0;  // board angle under the current tile's first cell
  Vec2 HintCenter{};  // lattice coordinates of the first cell of the record's first tile
  bool isAdding = false;
  int ColorIndex = 1;
  std::optional<TilesPerLevel> tilesPerLevel;  // the open level record

  void update() override;  // takes a click on a board cell while a tile is being recorded
  void newTilePerLevel();
  void AddTileInstance2();
  void AddColor(int col);
  void Save();
  void SaveData();
  void SaveAll();
  void AddTilePiece2(SceneObject& cell);
  Vec2 ConvertToCord(Vec2 point) const;
  void ShowVisual(Vec2 point, float Rot);
  void SetColor(SceneObject& marker) const;
  void SavePreviousTile();
  // The output file; raises when the data folder is not set or Filename is not a plain name.
  std::string outputPath() const;
  // ---- end of the solution recorder ----

 private:
  // The first save of a session keeps the file it replaces beside it, named with the time.
  void keepPreviousFile(const std::string& path);
  bool keptPrevious_ = false;
};

// InitRot truncated toward zero to a 32-bit integer (180.0 gives 180, -59.9 gives -59).
int rotationOf(float initRot);

// A loaded record's tiles as the puzzle library's records, for the solver.
std::vector<puzzle::TileRecord> puzzleTilesOf(const TilesPerLevel& record);

}  // namespace trigon
