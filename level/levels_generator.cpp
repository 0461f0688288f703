// Loading the layout table and building boards from it.
#include "level/levels_generator.h"

#include "level/level_table_reader.h"
#include "level/puzzle/geometry.h"
#include "level/tile_placement.h"
#include "platform/draw/picture.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace trigon {

// Loads the layout table on awake and rebuilds the board from it on request. ReadfromFile has to
// run before the first ShowNextLevel, because layoutOf raises while Leveldata is empty. In debug
// mode awake shows startLevel at once and DebugNextLevel steps on from there. Each showing derives
// a start offset from the layout's row count and hands both to placement.
void LevelsGenerator::awake() {
  ReadfromFile();
  if (DebugLevels) {
    DebugLevelText->text = "Level " + std::to_string(startLevel);
    ShowNextLevel(startLevel);
  }
}

void LevelsGenerator::ReadfromFile() {
  std::string skipped;
  Leveldata = readLevelTable(use<Resources>(), &skipped);
  if (!skipped.empty())
    log::error("\"Levels\": left out members that are not rows of columns: " + skipped);
}

int LevelsGenerator::GetYStartNew(const LevelLayout& layout) {
  return geometry::startOffsetForRows(int(layout.size()));
}

// The key is the plain decimal number, so level 7 is found under "7" and not under "07". The
// reference points into Leveldata and must not be kept across another read of the table.
const LevelLayout& LevelsGenerator::layoutOf(int level) const {
  if (!Leveldata) throw MissingError("no level layout table is loaded");
  auto it = Leveldata->find(std::to_string(level));
  if (it == Leveldata->end())
    throw MissingKeyError("no layout for level " + std::to_string(level) + " in \"Levels\"");
  return it->second;
}

void LevelsGenerator::ShowNextLevel(int levelToShow) {
  SceneObject& board = *GridBackground;
  for (SceneObject* cell : board.children()) cell->destroy();
  const LevelLayout& layout = layoutOf(levelToShow);
  const int start = GetYStartNew(layout);
  placement->SetLevelWithConfig(layout, start, &board);
}

void LevelsGenerator::DebugNextLevel() {
  ++startLevel;
  DebugLevelText->text = "Level " + std::to_string(startLevel);
  ShowNextLevel(startLevel);
}

}  // namespace trigon
