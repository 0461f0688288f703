// Conversion of the level tables from and to JSON.
#include "level/level_data.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/resources/resources.h"
#include "platform/scene/error.h"

namespace trigon {
namespace {

bool isInt32(const nlohmann::json& v) {
  if (!v.is_number_integer()) return false;
  auto x = v.get<long long>();
  return x >= INT32_MIN && x <= INT32_MAX;
}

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

float number(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<float>() : 0.0f;
}

}  // namespace

std::optional<LevelTable> convertLevels(const nlohmann::json& value, std::string* skipped) {
  if (!value.is_object()) return std::nullopt;
  LevelTable table;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (auto rows = rowsOfInts(it.value()))
      table[it.key()] = std::move(*rows);
    else
      note(skipped, "\"" + it.key() + "\"");
  }
  return table;
}

std::optional<SolutionTable> convertSolutionData(const nlohmann::json& value,
                                                 std::string* skipped) {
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
    ++position;
    if (!rec.is_object()) {
      // Levels are found by their place in the list: an empty record keeps the later ones
      // in theirs.
      note(skipped, "record " + std::to_string(position));
      table.push_back(TilesPerLevel{});
      continue;
    }
    TilesPerLevel level;
    if (auto it = rec.find("levelNo"); it != rec.end() && isInt32(*it))
      level.levelNo = it->get<int>();
    if (auto it = rec.find("Tiles"); it != rec.end() && it->is_array()) {
      for (const auto& t : *it) {
        if (!t.is_object()) continue;
        TilesInLevel tile;
        if (auto c = t.find("color"); c != t.end() && isInt32(*c)) tile.color = c->get<int>();
        tile.HintXPos = number(t, "HintXPos");
        tile.HintYPos = number(t, "HintYPos");
        tile.InitRot = number(t, "InitRot");
        if (auto c = t.find("coord"); c != t.end()) {
          if (auto rows = rowsOfInts(*c))
            tile.coord = std::move(*rows);
          else
            note(skipped, "the shape of a tile of record " + std::to_string(position));
        }
        level.Tiles.push_back(std::move(tile));
      }
    }
    table.push_back(std::move(level));
  }
  return table;
}

nlohmann::json readJsonResource(const Resources& resources, const std::string& name) {
  auto text = resources.text(name);
  if (!text) throw MissingError("the text resource \"" + name + "\" is missing");
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    throw Error("the text resource \"" + name + "\" is not valid JSON: " + e.what());
  }
}

std::string writeSolutionDataWrapped(const SolutionTable& table) {
  // Written by hand so that the members keep their order and the numbers their decimal point.
  auto num = [](float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);  // shortest text that reads back exactly
    std::string s(buf, r.ptr);
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
  };
  std::string out = "{\"$content\":[";
  for (size_t i = 0; i < table.size(); ++i) {
    const TilesPerLevel& l = table[i];
    if (i) out += ",";
    out += "{\"levelNo\":" + std::to_string(l.levelNo) + ",\"Tiles\":[";
    for (size_t k = 0; k < l.Tiles.size(); ++k) {
      const TilesInLevel& t = l.Tiles[k];
      if (k) out += ",";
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
