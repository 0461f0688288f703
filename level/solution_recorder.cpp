// The solution recorder: a designer clicks the board cells of each tile, picks its colour and
// saves the level; the table goes to the data folder in the form the game reads.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "level/levels_generator.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "platform/draw/picture.h"
#include "platform/input/camera.h"
#include "platform/input/pointer.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/resources/read_file.h"
#include "platform/scene/scene.h"
#include "platform/store/atomic_file.h"

namespace trigon {
namespace {

// A lattice offset from the difference of two single-precision quotients. The quotient can fall
// just short of the whole number it stands for (1.9999998 for 2 with a 0.45 column step), and
// cutting that toward zero records the wrong cell, so it is rounded to the nearest step first.
int latticeStep(float difference) {
  return int(std::lround(difference));
}

}  // namespace

void SolutionGenerator::update() {
  Pointer& pointer = use<Pointer>();
  if (!pointer.wentDown() || !isAdding) return;
  const Vec2 at = use<Camera>().screenToWorld(pointer.position());
  Collider* hit = use<PhysicsSystem>().pointQuery(at);
  if (!hit) return;
  SceneObject& cell = hit->object();
  // Tile cells (a hint, a tray) are not board cells.
  if (TilePlacement::isTileCell(cell)) return;
  // Off before recording, so that a cell is never taken twice, even when recording it fails.
  hit->setEnabled(false);
  AddTilePiece2(cell);
}

void SolutionGenerator::newTilePerLevel() {
  if (tilesPerLevel) Save();
  tilesPerLevel = TilesPerLevel{};
}

void SolutionGenerator::AddTileInstance2() {
  if (!tilesPerLevel)
    throw MissingError("no level record is open: \"save level\" opens the next one");
  SavePreviousTile();
  first = false;
  isAdding = true;
  TileSet->setActive(true);
  TextLabel* label = TileSet->getComponentInChildren<TextLabel>(true);
  if (!label) throw MissingError("the tile set caption has no text label");
  label->text = "Tile set: " + std::to_string(CurrentTileIndex + 1);
  ++CurrentTileIndex;
  SceneObject& holder =
      scene().create("Tile_" + std::to_string(CurrentTileIndex), &*EditTileHoldersParent);
  EditTileHolders.push_back(holder);
  tilesPerLevel->Tiles.emplace_back();
}

void SolutionGenerator::AddColor(int col) {
  ColorIndex = col;
  // Before the first tile there are no markers yet; the colour waits for the tile.
  if (CurrentTileIndex < 0 || CurrentTileIndex >= int(EditTileHolders.size())) return;
  SceneObject& holder = *EditTileHolders[size_t(CurrentTileIndex)];
  for (SceneObject* marker : holder.children()) SetColor(*marker);
}

void SolutionGenerator::Save() {
  SavePreviousTile();
  tilesPerLevel->levelNo = lvlGen->startLevel;
  if (!TotalData1) TotalData1 = SolutionTable{};
  TotalData1->push_back(std::move(*tilesPerLevel));
  tilesPerLevel.reset();
  CurrentTileIndex = -1;
  TileSet->setActive(false);
  isAdding = false;
  first = false;
  EditTileHolders.clear();
  for (SceneObject* holder : EditTileHoldersParent->children()) holder->destroy();
  log::info("saved!");
  SaveData();
}

void SolutionGenerator::keepPreviousFile(const std::string& path) {
  if (keptPrevious_) return;
  const std::optional<std::string> old = readWholeFile(path);
  if (!old) {
    keptPrevious_ = true;  // nothing there yet: nothing to keep
    return;
  }
  // UTC, to the second: a name that sorts by time and reads the same in every time zone.
  const auto now = std::chrono::floor<std::chrono::seconds>(use<Calendar>().wallTime());
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{now - day};
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                int(time.minutes().count()), int(time.seconds().count()));
  const std::string backup = path.substr(0, path.size() - 5) + "-before-" + stamp + ".json";
  std::string error;
  // Without its copy the old file must not be replaced: the save stops here.
  if (!writeFileAtomically(backup, *old, &error))
    throw Error("could not keep the previous solution table as " + backup + ": " + error);
  log::info("the previous solution table is kept as " + backup);
  keptPrevious_ = true;
}

void SolutionGenerator::SaveData() {
  const std::string path = outputPath();
  keepPreviousFile(path);
  std::string error;
  if (!writeFileAtomically(path, writeSolutionDataWrapped(TotalData1.value_or(SolutionTable{})),
                           &error))
    throw Error("could not write the solution table to " + path + ": " + error);
  log::info("solution table of " + std::to_string(TotalData1 ? TotalData1->size() : 0) +
            " levels written to " + path);
  log::info("data Put!");
}

void SolutionGenerator::SaveAll() {
  SaveData();
}

void SolutionGenerator::AddTilePiece2(SceneObject& cell) {
  if (!tilesPerLevel || CurrentTileIndex < 0 ||
      CurrentTileIndex >= int(tilesPerLevel->Tiles.size()))
    throw MissingError("no tile is being recorded: \"new tile\" starts one");
  const Vec3 at = cell.position();
  const Vec2 c = ConvertToCord(at.xy());
  if (!first) {
    firstCoord = c;
    InitRot = cell.localRotation();
    if (CurrentTileIndex == 0) HintCenter = c;
    first = true;
  }
  const int row = latticeStep(c.y - firstCoord.y);
  const int col = latticeStep(c.x - firstCoord.x);
  auto& coord = tilesPerLevel->Tiles[size_t(CurrentTileIndex)].coord;
  while (int(coord.size()) - 1 < row) coord.emplace_back();
  if (row < 0)
    throw IndexError("the cell lies " + std::to_string(-row) +
                     " row(s) below the tile's first cell; start each tile in its lowest row");
  coord[size_t(row)].push_back(col);
  ShowVisual(at.xy(), cell.localRotation());
}

Vec2 SolutionGenerator::ConvertToCord(Vec2 point) const {
  return tilePlacement->latticeCoordinates(point, 0);
}

void SolutionGenerator::ShowVisual(Vec2 point, float Rot) {
  if (CurrentTileIndex < 0 || CurrentTileIndex >= int(EditTileHolders.size()))
    throw IndexError("no marker holder for tile " + std::to_string(CurrentTileIndex));
  SceneObject& holder = *EditTileHolders[size_t(CurrentTileIndex)];
  SceneObject& marker = scene().instantiate(*TileTemplate, &holder);
  marker.setLocalRotation(Rot);
  marker.setPosition({point.x, point.y, 0});
  SetColor(marker);
}

void SolutionGenerator::SetColor(SceneObject& marker) const {
  for (int i = 0; i < marker.childCount(); ++i) marker.child(i).setActive(ColorIndex == i + 1);
}

void SolutionGenerator::SavePreviousTile() {
  if (!tilesPerLevel)
    throw MissingError("no level record is open: \"save level\" opens the next one");
  if (tilesPerLevel->Tiles.empty()) return;
  if (CurrentTileIndex < 0 || CurrentTileIndex >= int(tilesPerLevel->Tiles.size()))
    throw IndexError("tile " + std::to_string(CurrentTileIndex) + " is not in the open record");
  TilesInLevel& tile = tilesPerLevel->Tiles[size_t(CurrentTileIndex)];
  tile.color = ColorIndex;
  tile.InitRot = std::trunc(InitRot);
  tile.HintXPos = HintCenter.x;
  tile.HintYPos = HintCenter.y;
}

std::string SolutionGenerator::outputPath() const {
  const std::string& dir = use<DataFolder>().path();
  if (dir.empty())
    throw MissingError("no data folder is set, so the solution table cannot be saved");
  // The name comes from outside the code; it must not lead out of the Resources folder.
  if (Filename.empty() || Filename.find_first_of("/\\:") != std::string::npos ||
      Filename.find('\0') != std::string::npos || Filename == "." || Filename == "..")
    throw Error("the solution file name \"" + Filename + "\" must be a plain file name");
  return dir + "/Resources/" + Filename + ".json";
}

}  // namespace trigon
