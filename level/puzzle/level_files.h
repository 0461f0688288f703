// Reading and writing the level file (boards) and the solution file (tiles) as JSON text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "level/puzzle/format_error.h"
#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"

namespace trigon::puzzle {

// Level number → board. Throws FormatError on bad JSON or a member of another shape.
std::map<int, Layout> readLevels(std::string_view text);
// One level per line, members in level order.
std::string writeLevels(const std::map<int, Layout>& levels);

// Accepts the plain array of level records and the {"$content": [...], "$type": ...} wrapper.
std::vector<LevelRecord> readSolutionData(std::string_view text);
// The plain form, one level record per line; hint places and angles keep a decimal point.
std::string writeSolutionData(const std::vector<LevelRecord>& records);

// The shortest text that reads back as the same float, always with a decimal point.
std::string formatFloat(float value);

// The whole content of a plain file; throws FormatError when it cannot be read or is a folder,
// pipe or device.
std::string readTextFile(const std::string& path);

}  // namespace trigon::puzzle
