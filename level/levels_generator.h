// The layout loader and board driver: reads "Levels" once and rebuilds the board per level;
// in debug stepping it shows any level's board directly.
#pragma once
#include <optional>

#include "level/level_data.h"
#include "platform/facilities/uses.h"

namespace trigon {

class Resources;
class TilePlacement;
class TextLabel;

class LevelsGenerator : public ComponentOf<LevelsGenerator> {
 public:
  TRIGON_COMPONENT(LevelsGenerator)
  using Facilities = Uses<Resources>;

  Ref<TilePlacement> placement;
  ObjectRef GridBackground;
  std::optional<LevelTable> Leveldata;
  int startLevel = 0;
  bool DebugLevels = false;
  Ref<TextLabel> DebugLevelText;

  void awake() override;
  void ReadfromFile();
  static int GetYStartNew(const LevelLayout& layout);
  void ShowNextLevel(int levelToShow);
  void DebugNextLevel();

  // The layout stored under the level's decimal key; raises when there is none.
  const LevelLayout& layoutOf(int level) const;
};

}  // namespace trigon
