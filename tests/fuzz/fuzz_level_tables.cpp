// The two level files as the game converts them ("Levels" and "SolutionData", lenient, entry by
// entry), then what the game does with the tables: the board and the tiles of every level, and
// the solution file the recorder writes, which must convert back to the same records. An input
// holding kFileMarker gives "Levels" the bytes before it and "SolutionData" those after it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "level/level_data.h"
#include "level/puzzle/board.h"
#include "level/puzzle/records.h"

namespace {

constexpr std::string_view kFileMarker = "\n--solutions--\n";

bool finite(const trigon::SolutionTable& table) {
  for (const auto& record : table)
    for (const auto& tile : record.Tiles)
      if (!std::isfinite(tile.HintXPos) || !std::isfinite(tile.HintYPos) ||
          !std::isfinite(tile.InitRot))
        return false;
  return true;
}

bool same(const trigon::SolutionTable& a, const trigon::SolutionTable& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].levelNo != b[i].levelNo || a[i].Tiles.size() != b[i].Tiles.size()) return false;
    for (size_t t = 0; t < a[i].Tiles.size(); ++t) {
      const auto& x = a[i].Tiles[t];
      const auto& y = b[i].Tiles[t];
      if (x.color != y.color || x.HintXPos != y.HintXPos || x.HintYPos != y.HintYPos ||
          x.InitRot != y.InitRot || x.coord != y.coord)
        return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t marker = input.find(kFileMarker);
  const std::string_view levelsText = input.substr(0, marker);
  const std::string_view solutionsText = marker == std::string_view::npos
                                             ? std::string_view{}
                                             : input.substr(marker + kFileMarker.size());
  std::string skipped;
  const nlohmann::json levelsJson = nlohmann::json::parse(levelsText, nullptr, false);
  const nlohmann::json solutionsJson = nlohmann::json::parse(solutionsText, nullptr, false);
  std::optional<trigon::LevelTable> levels;
  std::optional<trigon::SolutionTable> records;
  if (!levelsJson.is_discarded()) levels = trigon::convertLevels(levelsJson, &skipped);
  if (!solutionsJson.is_discarded()) records = trigon::convertSolutionData(solutionsJson, &skipped);

  if (levels) {
    for (const auto& [number, layout] : *levels) {
      const trigon::puzzle::Board board(layout);
      (void)board.size();
    }
  }
  if (records) {
    // What the recorder writes is what the game reads back.
    const std::string written = trigon::writeSolutionDataWrapped(*records);
    const nlohmann::json again = nlohmann::json::parse(written, nullptr, false);
    std::string skippedAgain;
    const auto reread =
        again.is_discarded() ? std::nullopt : trigon::convertSolutionData(again, &skippedAgain);
    if (finite(*records) && (!reread || !same(*records, *reread))) std::abort();
    for (const auto& record : *records)
      for (const auto& tile : record.Tiles) {
        const trigon::puzzle::TileRecord shaped{tile.color, tile.HintXPos, tile.HintYPos,
                                                tile.InitRot, tile.coord};
        (void)shaped.shape().isConnected();
      }
  }
  return 0;
}
