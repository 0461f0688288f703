// The solution loader: reads "SolutionData" when the scene starts, fills the tray with each
// level's tiles, and answers the hint lookup.
#pragma once
#include <optional>

#include "level/level_data.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

class TilePlacement;

class SolutionGenerator : public ComponentOf<SolutionGenerator> {
 public:
  TRIGON_COMPONENT(SolutionGenerator)

  Ref<TilePlacement> tilePlacement;
  std::optional<SolutionTable> TotalData1 = SolutionTable{};
  Ref<TilePlacement> placement;
  bool DebugLevels = false;
  ObjectRef TilesBackground;

  // The table must be there before the game controller's start, which may load a level.
  int startOrder() const override { return -10; }
  void start() override;
  void LoadData();
  void ShowNextLevel(int levelToShow);
  Vec2 GetHintCenter(int level);
  SceneObject& GetHintTile(int level);

  // The record of level `level` (position level - 1); raises when there is none.
  const TilesPerLevel& recordOf(int level) const;
};

// InitRot truncated toward zero to a 32-bit integer (180.0 gives 180, -59.9 gives -59).
int rotationOf(float initRot);

}  // namespace trigon
