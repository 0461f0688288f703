// Packing a board and its tiles into the level code's bytes.
#include "level/puzzle/level_code_writer.h"

#include <cmath>

#include "level/puzzle/geometry.h"
#include "level/puzzle/hint_place.h"
#include "level/puzzle/level_code_format.h"
#include "level/puzzle/level_code_reader.h"

namespace trigon::puzzle {

// Packs a board and its tiles into bytes, adds a checksum and turns them into text, refusing at
// the first thing that does not fit. The order is fixed: version, row count, three bytes per row,
// tile count, each tile's header and row masks, hint place, checksum. The finished text is read
// back through readLevelCode before it is returned. The record's levelNo is not stored.
std::optional<std::string> writeLevelCode(const Layout& layout, const LevelRecord& record,
                                          std::string* why) {
  auto refuse = [&](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  using namespace levelcode;
  std::vector<std::uint8_t> bytes{kVersion};
  if (layout.empty() || layout.size() > size_t(geometry::kMaxRows))
    return refuse("a board of " + std::to_string(layout.size()) + " rows");
  bytes.push_back(std::uint8_t(layout.size()));
  for (const auto& row : layout) {
    std::uint32_t mask = 0;
    for (int col : row) {
      if (col < -geometry::kMaxColumn || col > geometry::kMaxColumn)
        return refuse("a board column " + std::to_string(col));
      // With a column limit of 8, column -8 lands on bit 0 and column 8 on bit 16, so a row needs
      // the three bytes pushed below, lowest first.
      mask |= 1u << (col + geometry::kMaxColumn);
    }
    for (int k = 0; k < 3; ++k) bytes.push_back(std::uint8_t(mask >> (8 * k)));
  }
  if (record.tiles.empty() || record.tiles.size() > size_t(kMaxTiles))
    return refuse(std::to_string(record.tiles.size()) + " tiles");
  bytes.push_back(std::uint8_t(record.tiles.size()));
  for (const TileRecord& t : record.tiles) {
    // Truncated as in TileRecord::shape, so 180.5 packs as 180.
    const float angle = std::trunc(t.initRot);
    if (angle != 0.0f && angle != 180.0f) return refuse("a tile turned other than 0 or 180");
    if (t.color < 1 || t.color > geometry::kColourCount)
      return refuse("a tile of colour " + std::to_string(t.color));
    if (t.coord.empty() || t.coord.size() > size_t(kMaxTileRows))
      return refuse("a tile of " + std::to_string(t.coord.size()) + " rows");
    // Colour in the low bits, 0x10 for a turned tile, the row count less one from bit 5 up: colour
    // 3, turned, two rows gives 3 + 16 + 32 = 51.
    bytes.push_back(
        std::uint8_t(t.color | (angle == 180.0f ? 0x10 : 0) | ((t.coord.size() - 1) << 5)));
    for (const auto& row : t.coord) {
      std::uint8_t mask = 0;
      for (int off : row) {
        if (off < -geometry::kMaxTileColumnReach || off > geometry::kMaxTileColumnReach)
          return refuse("a tile cell " + std::to_string(off) + " columns from its reference");
        mask |= std::uint8_t(1u << (off + geometry::kMaxTileColumnReach));
      }
      bytes.push_back(mask);
    }
  }
  // Only the first tile's hint place is stored; front() relies on the earlier refusal of an empty
  // tile list.
  const auto hint = hintCell(layout, {record.tiles.front().hintX, record.tiles.front().hintY});
  if (!hint) return refuse("a hint place off the board");
  // With a column limit of 8, row 1 and column -2 give 1 * 17 - 2 + 8 = 23.
  bytes.push_back(
      std::uint8_t(hint->row * (2 * geometry::kMaxColumn + 1) + hint->col + geometry::kMaxColumn));
  const std::uint32_t check = crc32(bytes.data(), bytes.size());
  for (int k = 0; k < 4; ++k) bytes.push_back(std::uint8_t(check >> (8 * k)));
  std::string code = toBase64Url(bytes);
  // Only what the reader takes back is handed out.
  const LevelCodeRead back = readLevelCode(code);
  if (!back.level) return refuse(back.error);
  return code;
}

}  // namespace trigon::puzzle
