// JSON level and solution files, read with nlohmann/json and written by hand so that the
// number text and line breaks stay exactly as designed.
#include "level/puzzle/level_files.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/math/shortest_number.h"
#include "platform/resources/read_file.h"

namespace trigon::puzzle {
namespace {

using nlohmann::json;

// Turns JSON text into boards and tile records and back. Reading parses the whole text first, then
// walks it through small checked readers, which take a place name such as "SolutionData record 1
// tile 2" for the error message. The first bad value throws, so a caller gets a complete result or
// none. Writing builds the text by hand, with appendRows for cell rows and formatFloat for hint
// places and angles. Library parse errors are caught here and leave as FormatError like the rest.
nlohmann::json parse(std::string_view text, const std::string& what) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::exception& error) {
    // Also a number too large for a double, such as 1e400.
    throw FormatError(what + ": not valid JSON (" + error.what() + ")");
  }
}

int readInt(const json& value, const std::string& where) {
  if (!value.is_number_integer()) throw FormatError(where + ": expected an integer");
  const auto wide = value.get<std::int64_t>();
  // A value above the signed 64-bit range would wrap in `wide`: 18446744073709551615 reads as -1
  // and would pass the test below, so unsigned values are compared in their own type first.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t{INT32_MAX}) {
    throw FormatError(where + ": integer out of range");
  }
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    throw FormatError(where + ": integer out of range");
  }
  return static_cast<int>(wide);
}

float readFloat(const json& value, const std::string& where) {
  if (!value.is_number()) throw FormatError(where + ": expected a number");
  const double number = value.get<double>();
  // Tested while still a double, because casting a value outside float's range is undefined; 1e39
  // is refused here. Whole numbers such as 180 are accepted.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    throw FormatError(where + ": number out of range");
  }
  return static_cast<float>(number);
}

// Empty rows are kept, since a row's position is its row number. Messages count rows from 0, but
// records and tiles from 1.
std::vector<std::vector<int>> readRows(const json& value, const std::string& where) {
  if (!value.is_array()) throw FormatError(where + ": expected an array of rows");
  std::vector<std::vector<int>> rows;
  for (std::size_t r = 0; r < value.size(); ++r) {
    const std::string rowWhere = where + " row " + std::to_string(r);
    if (!value[r].is_array()) throw FormatError(rowWhere + ": expected an array of columns");
    auto& row = rows.emplace_back();
    for (const json& entry : value[r]) row.push_back(readInt(entry, rowWhere));
  }
  return rows;
}

// Gives a reference into `object`, so that object must outlive its use. Callers test is_object
// first, so a wrong type is not reported as a missing member.
const json& member(const json& object, const char* name, const std::string& where) {
  auto found = object.find(name);
  if (found == object.end()) {
    throw FormatError(where + ": missing member \"" + std::string(name) + "\"");
  }
  return *found;
}

// Level numbers are plain decimal: "12", never "012", " 12" or "+12".
int levelNumber(const std::string& key) {
  int number = 0;
  const char* end = key.data() + key.size();
  auto [ptr, error] = std::from_chars(key.data(), end, number);
  // from_chars takes no leading space or plus, "12x" stops before `end`, "-3" parses but is below
  // 1, and the '0' test refuses "012", which would otherwise read as 12.
  if (key.empty() || error != std::errc{} || ptr != end || key[0] == '0' || number < 1) {
    throw FormatError("Levels: member \"" + key + "\" is not a level number");
  }
  return number;
}

void appendRows(std::string& out, const std::vector<std::vector<int>>& rows) {
  out += '[';
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) out += ',';
    out += '[';
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      if (i > 0) out += ',';
      out += std::to_string(rows[r][i]);
    }
    out += ']';
  }
  out += ']';
}

}  // namespace

std::map<int, Layout> readLevels(std::string_view text) {
  const json root = parse(text, "Levels");
  if (!root.is_object()) throw FormatError("Levels: expected an object keyed by level number");
  std::map<int, Layout> levels;
  for (const auto& [key, value] : root.items()) {
    // Two different keys cannot reach the same number, as leading zeros are refused. The library
    // hands keys over in text order, "10" before "2"; the map puts them in number order.
    levels[levelNumber(key)] = readRows(value, "Levels level " + key);
  }
  return levels;
}

std::string writeLevels(const std::map<int, Layout>& levels) {
  std::string out = "{";
  bool first = true;
  for (const auto& [number, layout] : levels) {
    out += first ? "\n" : ",\n";
    first = false;
    out += '"' + std::to_string(number) + "\":";
    appendRows(out, layout);
  }
  out += "\n}\n";
  return out;
}

// Records keep the file's order, and repeated level numbers stay separate records. Values are
// checked only for type and numeric range; whether a colour or angle suits the game is not tested
// here.
std::vector<LevelRecord> readSolutionData(std::string_view text) {
  json root = parse(text, "SolutionData");
  if (root.is_object()) {
    if (!root.contains("$content")) {
      throw FormatError("SolutionData: expected an array or an object with \"$content\"");
    }
    // Moved out, not copied: a copy would recurse through every nested level of the content.
    json content = std::move(root["$content"]);
    // The content sits in a local first because it lives inside the root that this assignment
    // replaces. From here on both accepted forms are handled alike.
    root = std::move(content);
  }
  if (!root.is_array()) throw FormatError("SolutionData: expected an array of level records");
  std::vector<LevelRecord> records;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const std::string where = "SolutionData record " + std::to_string(i + 1);
    const json& level = root[i];
    if (!level.is_object()) throw FormatError(where + ": expected an object");
    LevelRecord& record = records.emplace_back();
    record.levelNo = readInt(member(level, "levelNo", where), where + " levelNo");
    const json& tiles = member(level, "Tiles", where);
    if (!tiles.is_array()) throw FormatError(where + " Tiles: expected an array");
    for (std::size_t t = 0; t < tiles.size(); ++t) {
      const std::string tileWhere = where + " tile " + std::to_string(t + 1);
      const json& tile = tiles[t];
      if (!tile.is_object()) throw FormatError(tileWhere + ": expected an object");
      TileRecord& out = record.tiles.emplace_back();
      out.color = readInt(member(tile, "color", tileWhere), tileWhere + " color");
      out.hintX = readFloat(member(tile, "HintXPos", tileWhere), tileWhere + " HintXPos");
      out.hintY = readFloat(member(tile, "HintYPos", tileWhere), tileWhere + " HintYPos");
      out.initRot = readFloat(member(tile, "InitRot", tileWhere), tileWhere + " InitRot");
      out.coord = readRows(member(tile, "coord", tileWhere), tileWhere + " coord");
    }
  }
  return records;
}

// Members carry the names readSolutionData looks up, so a rename must be made in both.
std::string writeSolutionData(const std::vector<LevelRecord>& records) {
  std::string out = "[";
  for (std::size_t i = 0; i < records.size(); ++i) {
    out += i == 0 ? "\n" : ",\n";
    out += "{\"levelNo\":" + std::to_string(records[i].levelNo) + ",\"Tiles\":[";
    for (std::size_t t = 0; t < records[i].tiles.size(); ++t) {
      const TileRecord& tile = records[i].tiles[t];
      if (t > 0) out += ',';
      out += "{\"color\":" + std::to_string(tile.color);
      out += ",\"HintXPos\":" + formatFloat(tile.hintX);
      out += ",\"HintYPos\":" + formatFloat(tile.hintY);
      out += ",\"InitRot\":" + formatFloat(tile.initRot);
      out += ",\"coord\":";
      appendRows(out, tile.coord);
      out += '}';
    }
    out += "]}";
  }
  out += "\n]\n";
  return out;
}

// A text of "180" becomes "180.0", while "0.5" and "1e+20" are left alone.
std::string formatFloat(float value) {
  std::string text = shortestText(value);
  // "nan" and "inf" are words, not whole numbers.
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

std::string readTextFile(const std::string& path) {
  // Only a plain file: a folder reads as empty, and a pipe or a device never ends.
  std::error_code error;
  // The error_code forms return false instead of throwing, so a missing path also ends as a
  // FormatError.
  if (!std::filesystem::is_regular_file(path, error)) {
    throw FormatError(
        path + (std::filesystem::exists(path, error) ? ": not a plain file" : ": cannot be read"));
  }
  std::optional<std::string> content = readWholeFile(path);
  if (!content) throw FormatError(path + ": cannot be read");
  return std::move(*content);
}

}  // namespace trigon::puzzle
