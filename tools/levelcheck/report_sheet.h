// The designer's sheet: every level's board in its solution colours and the difficulty chart.
#pragma once

#include <map>
#include <string>

#include "level/puzzle/layout.h"
#include "level/puzzle/level_check.h"
#include "level/puzzle/records.h"

namespace trigon::levelcheck {

std::string reportSheet(const std::map<int, puzzle::Layout>& levels,
                        const std::vector<puzzle::LevelRecord>& records,
                        const puzzle::LevelSetReport& report);

}  // namespace trigon::levelcheck
