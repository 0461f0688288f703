// Unpacking a level code, checking every byte and every rule before anything is built.
#include "level/puzzle/level_code_reader.h"

#include "level/puzzle/board.h"
#include "level/puzzle/geometry.h"
#include "level/puzzle/hint_place.h"
#include "level/puzzle/level_code_format.h"
#include "level/puzzle/tile_shape.h"

namespace trigon::puzzle {
namespace {

using namespace levelcode;

// Rebuilds a level from its text form, refusing with a reason as soon as a step fails. The text is
// trimmed, decoded and compared with its stored checksum before any field is read. ByteReader then
// hands out the payload one byte at a time, in the order board rows, tiles, hint cell. Cell totals
// and the hint are held against the finished board at the end. The result carries either a level
// or an error text.
std::string_view trimmed(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Holds a reference, so the byte vector must outlive the reader. Past the end, next() keeps
// returning nullopt without moving.
class ByteReader {
 public:
  explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::optional<std::uint8_t> next() {
    if (at_ >= bytes_.size()) return std::nullopt;
    return bytes_[at_++];
  }
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

LevelCodeRead readLevelCode(std::string_view text) {
  auto refuse = [](const std::string& why) {
    return LevelCodeRead{std::nullopt, "the level code " + why};
  };
  text = trimmed(text);
  // Keeps what follows the last #, so a link ending in a code works as well as the bare code.
  if (const auto hash = text.rfind('#'); hash != std::string_view::npos)
    text.remove_prefix(hash + 1);
  if (text.empty()) return refuse("is empty");
  if (text.size() > kMaxTextLength) return refuse("is far too long to be one");
  if (!isBase64UrlText(text)) return refuse("holds characters or a length no level code has");
  // Set spare bits in the last character: a typo there, and the last character is the check's.
  const auto decoded = fromBase64Url(text);
  if (!decoded) return refuse("is damaged: its check does not match");
  const std::vector<std::uint8_t>& bytes = *decoded;
  // Four checksum bytes and the version byte are the least a code can have; this also keeps the
  // subtraction below from wrapping.
  if (bytes.size() < 5) return refuse("is cut short");
  const std::size_t body = bytes.size() - 4;
  std::uint32_t stored = 0;
  // Lowest byte first: 0x78 0x56 0x34 0x12 gives 0x12345678.
  for (int k = 0; k < 4; ++k) stored |= std::uint32_t(bytes[body + k]) << (8 * k);
  if (crc32(bytes.data(), body) != stored) return refuse("is damaged: its check does not match");
  // Tested after the checksum, so a corrupted version byte is reported as damage.
  if (bytes[0] != kVersion) return refuse("is of a newer version of the game");

  const std::vector<std::uint8_t> payload(bytes.begin() + 1, bytes.begin() + long(body));
  ByteReader in(payload);
  const char* cut = "is damaged: it ends too early";
  CodedLevel level;

  const auto rows = in.next();
  if (!rows) return refuse(cut);
  if (*rows < 1 || *rows > geometry::kMaxRows)
    return refuse("holds a board of " + std::to_string(*rows) + " rows");
  int boardCells = 0;
  for (int r = 0; r < *rows; ++r) {
    std::uint32_t mask = 0;
    for (int k = 0; k < 3; ++k) {
      const auto b = in.next();
      if (!b) return refuse(cut);
      mask |= std::uint32_t(*b) << (8 * k);
    }
    // Columns -8 to 8 need 17 bits, so bits 17 to 23 must be clear.
    if (mask >> (2 * geometry::kMaxColumn + 1))
      return refuse("holds a board wider than the screen");
    level.layout.emplace_back();
    // Bit 0 is column -8 and bit 8 is column 0, so columns come out ascending and without repeats.
    for (int bit = 0; bit <= 2 * geometry::kMaxColumn; ++bit)
      if (mask & (1u << bit)) level.layout.back().push_back(bit - geometry::kMaxColumn);
    boardCells += int(level.layout.back().size());
  }
  if (boardCells == 0) return refuse("holds an empty board");

  const auto tiles = in.next();
  if (!tiles) return refuse(cut);
  if (*tiles < 1 || *tiles > kMaxTiles) return refuse("holds " + std::to_string(*tiles) + " tiles");
  int tileCells = 0;
  for (int t = 0; t < *tiles; ++t) {
    const auto head = in.next();
    if (!head) return refuse(cut);
    TileRecord tile;
    // A head byte of 0x31 means colour 1, a turn of 180 degrees and two rows.
    tile.color = *head & 0x0f;
    tile.initRot = (*head & 0x10) ? 180.0f : 0.0f;
    const int tileRows = (*head >> 5) + 1;
    if (tile.color < 1 || tile.color > geometry::kColourCount)
      return refuse("holds a tile of colour " + std::to_string(tile.color));
    for (int r = 0; r < tileRows; ++r) {
      const auto mask = in.next();
      if (!mask) return refuse(cut);
      if (*mask >> (2 * geometry::kMaxTileColumnReach + 1))
        return refuse("holds a tile wider than a tray slot");
      // A row is added even for an empty mask, so later rows keep their index.
      tile.coord.emplace_back();
      for (int bit = 0; bit <= 2 * geometry::kMaxTileColumnReach; ++bit)
        if (*mask & (1u << bit)) tile.coord.back().push_back(bit - geometry::kMaxTileColumnReach);
    }
    const TileShape shape = tile.shape();
    const std::string which = "tile " + std::to_string(t + 1);
    if (shape.size() < geometry::kMinTileCells || shape.size() > geometry::kMaxTileCells)
      return refuse("holds " + which + " of " + std::to_string(shape.size()) + " cells");
    if (!shape.hasReferenceCell()) return refuse("holds " + which + " without its reference cell");
    if (!shape.isConnected()) return refuse("holds " + which + " in pieces");
    tileCells += shape.size();
    level.record.tiles.push_back(std::move(tile));
  }
  if (tileCells != boardCells)
    return refuse("holds tiles of " + std::to_string(tileCells) + " cells for a board of " +
                  std::to_string(boardCells));

  const auto hint = in.next();
  if (!hint) return refuse(cut);
  // Leftover bytes are refused, so two codes cannot differ only in an ignored tail.
  if (!in.atEnd()) return refuse("is damaged: it holds more than a level");
  const int width = 2 * geometry::kMaxColumn + 1;
  // A byte of 25 is row 1, column 0: 25 / 17 is 1, and the remainder 8 less 8 is 0.
  const Cell hintAt{*hint / width, *hint % width - geometry::kMaxColumn};
  if (hintAt.row >= *rows || !Board(level.layout).contains(hintAt))
    return refuse("names a hint place off the board");
  const HintPlace place = hintPlace(level.layout, hintAt);
  // The code stores one hint, so each tile's record gets the same place.
  for (TileRecord& t : level.record.tiles) {
    t.hintX = place.x;
    t.hintY = place.y;
  }
  return {std::move(level), ""};
}

}  // namespace trigon::puzzle
