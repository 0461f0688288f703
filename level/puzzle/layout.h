// A level's board as stored in the level file: rows of cell columns, bottom row first.
#pragma once

#include <vector>

namespace trigon::puzzle {

using Layout = std::vector<std::vector<int>>;

}  // namespace trigon::puzzle
