// Making one level to a plan: a board outline cut into tiles, checked by the solver.
#pragma once

#include <optional>
#include <string>

#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"
#include "tools/levelgen/level_plan.h"
#include "tools/levelgen/random.h"

namespace trigon::levelgen {

struct MadeLevel {
  puzzle::Layout layout;
  puzzle::LevelRecord record;
  std::string outline;  // the silhouette's name, for the log
};

// The teaching level every player starts on.
MadeLevel firstLevel();

// `avoid` names the outlines of the last levels, so neighbours look different.
std::optional<MadeLevel> makeLevel(const LevelPlan& plan, const std::vector<std::string>& avoid,
                                   Random& random);

}  // namespace trigon::levelgen
