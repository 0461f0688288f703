// Making one level to a plan: a board outline cut into tiles, checked by the solver.
#pragma once

#include <optional>
#include <string>

#include "level/generator/level_plan.h"
#include "level/generator/random.h"
#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"

namespace trigon::levelgen {

struct MadeLevel {
  puzzle::Layout layout;
  puzzle::LevelRecord record;
  std::string outline;  // the silhouette's name, for the log
};

// The teaching level every player starts on.
MadeLevel firstLevel();

// `avoid` names the outlines of the last levels, so neighbours look different. Of the first
// `candidates` cuts that fit the plan, the one the solver finds hardest is kept.
std::optional<MadeLevel> makeLevel(const LevelPlan& plan, const std::vector<std::string>& avoid,
                                   Random& random, int candidates = 4);

}  // namespace trigon::levelgen
