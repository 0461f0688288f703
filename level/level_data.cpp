// Conversion of the level tables from and to JSON.
#include "level/level_data.h"

#include <nlohmann/json.hpp>

#include "level/puzzle/level_files.h"
#include "platform/resources/resources.h"
#include "platform/scene/error.h"

namespace trigon {
namespace {

// Turns parsed JSON into the level and solution tables, and writes the solution table back out as
// JSON text. A level with a bad row is dropped whole, while a record or tile loses just its faulty
// members. Faults climb in two steps: key names gather in a string for one record or tile, which
// then becomes a single entry in `skipped`. An empty optional is kept for a value whose outer
// shape is wrong, whereas readJsonResource throws.
bool isInt32(const nlohmann::json& v) {
  // The parser stores non-negative integers as unsigned, so they are tested before any signed
  // conversion: 18446744073709551615 read as long long would come out as -1 and pass the range
  // test below.
  if (v.is_number_unsigned()) return v.get<unsigned long long>() <= INT32_MAX;
  // A value written with a decimal point, such as 3.0, is a float to the parser and is refused
  // here too.
  if (!v.is_number_integer()) return false;
  auto x = v.get<long long>();
  return x >= INT32_MIN && x <= INT32_MAX;
}

// One bad value refuses the whole table, so a caller never gets rows with cells missing. Empty
// arrays are accepted, outer or inner, which lets a board have an empty row.
std::optional<std::vector<std::vector<int>>> rowsOfInts(const nlohmann::json& v) {
  if (!v.is_array()) return std::nullopt;
  std::vector<std::vector<int>> rows;
  for (const auto& row : v) {
    if (!row.is_array()) return std::nullopt;
    std::vector<int> cols;
    for (const auto& c : row) {
      if (!isInt32(c)) return std::nullopt;
      cols.push_back(c.get<int>());
    }
    rows.push_back(std::move(cols));
  }
  return rows;
}

void note(std::string* skipped, const std::string& what) {
  if (!skipped) return;
  if (!skipped->empty()) *skipped += ", ";
  *skipped += what;
}

// Members that are missing or of another kind keep their defaults and are named in `bad`.
void addBad(std::string& bad, const char* key) {
  if (!bad.empty()) bad += "/";
  bad += key;
}

// Integers are taken as well as floats, so 180 and 180.0 read alike.
float number(const nlohmann::json& o, const char* key, std::string& bad) {
  auto it = o.find(key);
  if (it != o.end() && it->is_number()) return it->get<float>();
  addBad(bad, key);
  return 0.0f;
}

// A tile is returned whatever is wrong with it; a non-empty `bad` tells the caller. With both the
// colour and the cells faulty it reads "color/coord".
TilesInLevel convertTile(const nlohmann::json& t, std::string& bad) {
  TilesInLevel tile;
  if (auto c = t.find("color"); c != t.end() && isInt32(*c))
    tile.color = c->get<int>();
  else
    addBad(bad, "color");
  tile.HintXPos = number(t, "HintXPos", bad);
  tile.HintYPos = number(t, "HintYPos", bad);
  tile.InitRot = number(t, "InitRot", bad);
  auto c = t.find("coord");
  auto rows = c != t.end() ? rowsOfInts(*c) : std::nullopt;
  if (rows)
    tile.coord = std::move(*rows);
  else
    addBad(bad, "coord");
  return tile;
}

}  // namespace

std::optional<LevelTable> convertLevels(const nlohmann::json& value, std::string* skipped) {
  if (!value.is_object()) return std::nullopt;
  LevelTable table;
  for (auto it = value.begin(); it != value.end(); ++it) {
    // The key is taken as it stands, so a member named "intro" that holds rows of integers enters
    // the table too.
    if (auto rows = rowsOfInts(it.value()))
      table[it.key()] = std::move(*rows);
    else
      note(skipped, "\"" + it.key() + "\"");
  }
  return table;
}

std::optional<SolutionTable> convertSolutionData(const nlohmann::json& value,
                                                 std::string* skipped) {
  // Points into `value`, so the records are walked in place without a copy. For the wrapped form
  // `$type` is not looked at.
  const nlohmann::json* list = &value;
  if (value.is_object()) {
    auto it = value.find("$content");
    if (it == value.end()) return std::nullopt;
    list = &*it;
  }
  if (!list->is_array()) return std::nullopt;
  SolutionTable table;
  int position = 0;
  for (const auto& rec : *list) {
    // Counted from 1 and before the checks, so the name matches the record's place in the JSON.
    const std::string record = "record " + std::to_string(++position);
    if (!rec.is_object()) {
      // Levels are found by their place in the list: an empty record keeps the later ones
      // in theirs.
      note(skipped, record);
      table.push_back(TilesPerLevel{});
      continue;
    }
    TilesPerLevel level;
    std::string bad;
    if (auto it = rec.find("levelNo"); it != rec.end() && isInt32(*it))
      level.levelNo = it->get<int>();
    else
      addBad(bad, "levelNo");
    if (auto it = rec.find("Tiles"); it != rec.end() && it->is_array()) {
      int tileNo = 0;
      for (const auto& t : *it) {
        // The number follows the JSON array, not level.Tiles: if tile 1 is dropped, the one named
        // tile 2 is stored at index 0.
        const std::string tileName = "tile " + std::to_string(++tileNo) + " of " + record;
        if (!t.is_object()) {
          note(skipped, tileName);
          continue;
        }
        std::string badInTile;
        level.Tiles.push_back(convertTile(t, badInTile));
        // One entry per faulty tile, such as "the color/coord of tile 2 of record 3".
        if (!badInTile.empty()) note(skipped, "the " + badInTile + " of " + tileName);
      }
    } else {
      addBad(bad, "Tiles");
    }
    if (!bad.empty()) note(skipped, "the " + bad + " of " + record);
    table.push_back(std::move(level));
  }
  return table;
}

nlohmann::json readJsonResource(const Resources& resources, const std::string& name) {
  auto text = resources.text(name);
  if (!text) throw MissingError("the text resource \"" + name + "\" is missing");
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    // Also a number too large for a double, such as 1e400.
    throw Error("the text resource \"" + name + "\" is not valid JSON: " + e.what());
  }
}

std::string writeSolutionDataWrapped(const SolutionTable& table) {
  // Written by hand so that the members keep their order and the numbers their decimal point.
  const auto num = puzzle::formatFloat;  // shortest text that reads back exactly
  std::string out = "{\"$content\":[";
  for (size_t i = 0; i < table.size(); ++i) {
    const TilesPerLevel& l = table[i];
    if (i) out += ",";
    out += "{\"levelNo\":" + std::to_string(l.levelNo) + ",\"Tiles\":[";
    for (size_t k = 0; k < l.Tiles.size(); ++k) {
      const TilesInLevel& t = l.Tiles[k];
      if (k) out += ",";
      // `coord` has no member names whose order could change, so the library can write it: rows
      // {0, 1} and {0} give [[0,1],[0]].
      out += "{\"color\":" + std::to_string(t.color) + ",\"HintXPos\":" + num(t.HintXPos) +
             ",\"HintYPos\":" + num(t.HintYPos) + ",\"InitRot\":" + num(t.InitRot) +
             ",\"coord\":" + nlohmann::json(t.coord).dump() + "}";
    }
    out += "]}";
  }
  out += "],\"$type\":\"trigon.SolutionTable\"}";
  return out;
}

}  // namespace trigon
