// Boards are drawn row by row around a random centre, cut into tiles by the partitioner and
// then written with their columns shuffled.
#include "level/generator/random_pack.h"

#include <algorithm>
#include <cstdlib>

#include "level/generator/partition.h"
#include "level/generator/random.h"
#include "level/puzzle/board.h"
#include "level/puzzle/geometry.h"
#include "level/puzzle/hint_place.h"
#include "level/puzzle/level_files.h"

namespace trigon::levelgen {
namespace {

using puzzle::Board;
using puzzle::Cell;
using puzzle::Layout;

constexpr int kMaxCells = 40;  // small boards: a pack plays in seconds

// Rows of contiguous spans that overlap their neighbours, sometimes with a hole inside and an
// empty row at the top or the bottom. None when this draw came out unusable.
std::optional<Layout> drawBoard(Random& random) {
  const int rows = random.between(geometry::kMinRows, geometry::kMaxRows);
  const int empty = rows >= 4 ? random.between(-1, 1) : 0;  // -1 bottom, 1 top, 0 none
  const int centre = random.between(-3, 3);
  Layout layout(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    if ((empty < 0 && r == 0) || (empty > 0 && r == rows - 1)) continue;
    const int from = std::max(-geometry::kMaxColumn, centre - random.between(1, 5));
    const int to = std::min(geometry::kMaxColumn, centre + random.between(1, 5));
    for (int c = from; c <= to; ++c) layout[static_cast<std::size_t>(r)].push_back(c);
  }
  if (random.between(0, 1) == 1) {
    // A hole away from the board's edge: every neighbour is a board cell.
    std::vector<Cell> inner;
    const Board board(layout);
    for (Cell cell : board.cells()) {
      bool inside = true;
      for (Cell n : puzzle::edgeNeighbours(cell))
        inside = inside && std::binary_search(board.cells().begin(), board.cells().end(), n);
      if (inside) inner.push_back(cell);
    }
    if (!inner.empty()) {
      const Cell hole = random.pick(inner);
      auto& row = layout[static_cast<std::size_t>(hole.row)];
      row.erase(std::find(row.begin(), row.end(), hole.col));
    }
  }
  const Board board(layout);
  if (board.size() < 6 || board.size() > kMaxCells || !board.isConnected()) return std::nullopt;
  return layout;
}

// Any cell of the piece's lowest row within reach of every cell may be its reference cell, so
// that one shape comes named from different cells (a strip of three from either end).
Cell anyReference(const Piece& piece, Random& random) {
  std::vector<Cell> fit;
  for (Cell cell : piece.cells) {
    if (cell.row != piece.reference.row) continue;
    bool near = true;
    for (Cell other : piece.cells)
      near = near && std::abs(other.col - cell.col) <= geometry::kMaxTileColumnReach;
    if (near) fit.push_back(cell);
  }
  return fit.empty() ? piece.reference : random.pick(fit);
}

puzzle::TileRecord tileFor(const Piece& piece) {
  puzzle::TileRecord tile;
  tile.initRot = puzzle::isUpright(piece.reference) ? 0.0f : 180.0f;
  for (Cell cell : piece.cells) {
    const int row = cell.row - piece.reference.row;
    if (static_cast<int>(tile.coord.size()) <= row) tile.coord.resize(row + 1);
    tile.coord[static_cast<std::size_t>(row)].push_back(cell.col - piece.reference.col);
  }
  return tile;
}

std::optional<std::pair<Layout, puzzle::LevelRecord>> drawLevel(int levelNo, Random& random) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    auto layout = drawBoard(random);
    if (!layout) continue;
    const Board board(*layout);
    const int most = std::min(geometry::kColourCount, board.size() / geometry::kMinTileCells);
    const int least = (board.size() + geometry::kMaxTileCells - 1) / geometry::kMaxTileCells;
    if (least > most) continue;
    const PieceSizes sizes{random.between(std::max(2, least), std::max(2, std::min(most, 5))),
                           geometry::kMinTileCells, geometry::kMaxTileCells};
    std::optional<std::vector<Piece>> pieces;
    for (int cut = 0; cut < 40 && !pieces; ++cut) pieces = cutBoard(board, sizes, random);
    if (!pieces) continue;
    random.shuffle(*pieces);
    for (Piece& piece : *pieces) piece.reference = anyReference(piece, random);
    std::vector<int> colours{1, 2, 3, 4, 5, 6, 7, 8};
    random.shuffle(colours);
    const puzzle::HintPlace hint = puzzle::hintPlace(*layout, pieces->front().reference);
    puzzle::LevelRecord record;
    record.levelNo = levelNo;
    for (std::size_t i = 0; i < pieces->size(); ++i) {
      puzzle::TileRecord tile = tileFor((*pieces)[i]);
      tile.color = colours[i];
      tile.hintX = hint.x;
      tile.hintY = hint.y;
      for (auto& row : tile.coord) random.shuffle(row);
      record.tiles.push_back(std::move(tile));
    }
    for (auto& row : *layout) random.shuffle(row);
    return std::make_pair(std::move(*layout), std::move(record));
  }
  return std::nullopt;
}

}  // namespace

std::string RandomPack::levelsText() const {
  return puzzle::writeLevels(levels);
}

std::string RandomPack::solutionText() const {
  std::string plain = puzzle::writeSolutionData(records);
  if (!wrapped) return plain;
  while (!plain.empty() && (plain.back() == '\n' || plain.back() == ' ')) plain.pop_back();
  return "{\"$content\":" + plain + ",\"$type\":\"trigon.SolutionTable\"}\n";
}

RandomPack makeRandomPack(std::uint64_t seed, int levelCount) {
  Random random(seed);
  RandomPack pack;
  pack.wrapped = random.between(0, 1) == 1;
  for (int levelNo = 1; levelNo <= levelCount; ++levelNo) {
    auto level = drawLevel(levelNo, random);
    if (!level) break;  // not seen with these sizes; the checker would name the gap
    pack.levels[levelNo] = std::move(level->first);
    pack.records.push_back(std::move(level->second));
  }
  return pack;
}

}  // namespace trigon::levelgen
