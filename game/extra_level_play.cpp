// The game controller's levels outside the hundred: the daily puzzle and levels from codes,
// played in one place just past the shipped levels.
#include <algorithm>

#include "game/game_manager.h"
#include "game/level_codes.h"
#include "level/levels_generator.h"
#include "level/solution_generator.h"
#include "platform/scene/error.h"

namespace trigon {

void GameManager::PlayExtraLevel(ExtraLevel level) {
  if (!solution->TotalData1 || !levelGen->Leveldata)
    throw MissingError("no level tables are loaded for an extra level");
  SolutionTable& records = *solution->TotalData1;
  // A link to one of the shipped levels is that level: titled by its number.
  if (level.kind == ExtraLevel::Kind::Code)
    if (const std::optional<std::string> code = codeOfLevel(level.layout, level.record)) {
      const int shipped = std::min(int(records.size()), int(maxlevel));
      for (int n = 1; n <= shipped; ++n) {
        const std::optional<std::string> c =
            codeOfLevel(levelGen->layoutOf(n), solution->recordOf(n));
        if (c && *c == *code) {
          level.caption = "Level " + std::to_string(n);
          break;
        }
      }
    }
  // One place just past the shipped levels, reused by every extra level of this scene.
  if (extraSlot_ == 0 || size_t(extraSlot_) != records.size()) {
    records.push_back(level.record);
    extraSlot_ = int(records.size());
  } else {
    records.back() = level.record;
  }
  levelGen->Leveldata->insert_or_assign(std::to_string(extraSlot_), level.layout);
  extra_ = std::move(level);
  completed = false;
  currentlevel = extraSlot_;
  LoadLevel();
  UsedHint = false;
}

}  // namespace trigon
