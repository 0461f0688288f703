// Level rules: board limits, tile shapes and colours, coverage, the hint place, uniqueness.
#include "level/puzzle/level_check.h"

#include <algorithm>
#include <set>

#include "level/puzzle/board.h"
#include "level/puzzle/difficulty.h"
#include "level/puzzle/geometry.h"
#include "level/puzzle/hint_place.h"
#include "level/puzzle/level_files.h"
#include "level/puzzle/solver.h"

namespace trigon::puzzle {
namespace {

using geometry::kMaxTileCells;
using geometry::kMinTileCells;

// Turns broken level rules into readable lines, collecting many at once instead of stopping at the
// first. checkLevel runs the board rules, then the rules for each tile, and starts the searches
// only when the board can be tried. The searches settle whether a solution exists, whether one
// starts at the hint place and, for later levels, whether it is the only one. checkLevelSet pairs
// boards with records and counts passes and failures. checkLevelFolder reads both files first and
// checks the set only if both could be read.
std::string cellText(Cell cell) {
  return "(" + std::to_string(cell.row) + ", " + std::to_string(cell.col) + ")";
}

std::string tooFar(Cell cell) {
  return "cell " + cellText(cell) + " lies too far out (rows and columns stay within -" +
         std::to_string(kCoordinateLimit) + ".." + std::to_string(kCoordinateLimit) + ")";
}

// Board rules; false when the board is too broken to try solving.
bool checkBoard(const Layout& layout, const Board& board, std::vector<std::string>& out) {
  const int rows = static_cast<int>(layout.size());
  // Drops to false only for faults that rule out a search; a wrong row count, a repeated cell or a
  // split board is reported yet still searched.
  bool solvable = true;
  if (rows < geometry::kMinRows || rows > geometry::kMaxRows) {
    out.push_back("board has " + std::to_string(rows) + " rows, expected " +
                  std::to_string(geometry::kMinRows) + " to " + std::to_string(geometry::kMaxRows));
  }
  for (Cell cell : board.cells()) {
    if (std::abs(cell.col) > geometry::kMaxColumn) {
      out.push_back("board cell " + cellText(cell) + " lies outside columns -" +
                    std::to_string(geometry::kMaxColumn) + ".." +
                    std::to_string(geometry::kMaxColumn));
      // One line is enough for a board that is too wide, so the remaining cells are not listed.
      break;
    }
  }
  if (board.farCell()) {
    out.push_back("board " + tooFar(*board.farCell()));
    solvable = false;
  }
  for (Cell cell : board.duplicates())
    out.push_back("board lists cell " + cellText(cell) + " twice");
  if (board.size() == 0) {
    out.push_back("board has no cells");
    solvable = false;
  } else if (!board.isConnected()) {
    out.push_back("board falls apart into separate pieces");
  }
  if (!board.fitsMask()) {
    out.push_back("board has more cells than the solver can handle");
    solvable = false;
  }
  return solvable;
}

void checkTile(int index, const TileRecord& tile, const Board& board,
               std::vector<std::string>& out) {
  // Tiles count from 1 in messages, so index 0 reads as tile 1.
  const std::string name = "tile " + std::to_string(index + 1);
  if (tile.color < 1 || tile.color > geometry::kColourCount) {
    out.push_back(name + " has colour " + std::to_string(tile.color) + ", expected 1 to " +
                  std::to_string(geometry::kColourCount));
  }
  // Both values are exact in float, so 179.9 is reported rather than taken for a half turn.
  if (tile.initRot != 0.0f && tile.initRot != 180.0f) {
    out.push_back(name + " has InitRot " + formatFloat(tile.initRot) + ", expected 0 or 180");
  }
  const TileShape shape = tile.shape();
  if (shape.farCell()) out.push_back(name + " " + tooFar(*shape.farCell()));
  if (!shape.hasReferenceCell()) out.push_back(name + " has no reference cell at row 0, column 0");
  if (shape.hasRepeats()) out.push_back(name + " lists a cell twice");
  if (std::any_of(shape.cells().begin(), shape.cells().end(), [](Cell c) { return c.row < 0; })) {
    out.push_back(name + " has cells below its reference cell");
  }
  if (shape.size() < kMinTileCells || shape.size() > kMaxTileCells) {
    out.push_back(name + " has " + std::to_string(shape.size()) + " cells, expected " +
                  std::to_string(kMinTileCells) + " to " + std::to_string(kMaxTileCells));
  }
  if (shape.reach() > geometry::kMaxTileColumnReach) {
    out.push_back(name + " reaches " + std::to_string(shape.reach()) +
                  " columns from its reference cell, at most " +
                  std::to_string(geometry::kMaxTileColumnReach) + " allowed");
  }
  if (!shape.isConnected()) out.push_back(name + " is not connected across cell edges");
  // Placements are looked up only when the board fits the mask and both sides have cells within
  // range, so an empty list means that the tile has no position. The other cases have their own
  // lines already.
  if (board.fitsMask() && !board.farCell() && shape.size() > 0 && !shape.farCell() &&
      placements(board, shape).empty()) {
    // The same cells with the opposite reference orientation: if this version has a placement, the
    // message can point at the angle instead of the shape.
    const TileShape turned(tile.coord, !shape.referenceUpright());
    if (!placements(board, turned).empty()) {
      out.push_back(name + " fits only with its reference cell on " +
                    (shape.referenceUpright() ? "turned" : "upright") +
                    " cells, but its InitRot needs " +
                    (shape.referenceUpright() ? "upright" : "turned") + " ones");
    } else {
      out.push_back(name + " fits nowhere on the board");
    }
  }
}

}  // namespace

// Problems gather in order: board, tiles, cell totals, searches. The level prefix is added at the
// end, so the helpers need not know the number.
std::vector<std::string> checkLevel(int levelNo, const Layout& layout, const LevelRecord& record,
                                    const LevelCheckOptions& options, LevelStats* stats) {
  std::vector<std::string> problems;
  const Board board(layout);
  const bool solvable = checkBoard(layout, board, problems);

  if (record.tiles.empty()) problems.push_back("has no tiles");
  std::set<int> colours;
  int tileCells = 0;
  std::vector<TileShape> shapes;
  for (int t = 0; t < static_cast<int>(record.tiles.size()); ++t) {
    const TileRecord& tile = record.tiles[t];
    checkTile(t, tile, board, problems);
    // insert reports false for a colour already in the set, so the second tile of colour 3 gets a
    // line and the first does not.
    if (!colours.insert(tile.color).second) {
      problems.push_back("tile " + std::to_string(t + 1) + " repeats colour " +
                         std::to_string(tile.color));
    }
    // Shapes keep the order of the records, so the first shape is the one the hint belongs to.
    shapes.push_back(tile.shape());
    tileCells += shapes.back().size();
  }
  // Equal totals are needed for an exact cover: three tiles of 4 cells cannot fill a board of 13.
  if (tileCells != board.size()) {
    problems.push_back("tiles have " + std::to_string(tileCells) + " cells, the board has " +
                       std::to_string(board.size()));
  }

  SolveResult solution;
  std::int64_t largestSearch = 0;
  // A search that runs out of budget decides nothing: one line says so, and the level fails.
  auto gaveUp = [&](std::int64_t nodes, bool exhausted, const std::string& question) {
    // Recorded before the exhaustion test, so a search that gave up counts towards the largest
    // too.
    largestSearch = std::max(largestSearch, nodes);
    if (exhausted) {
      problems.push_back("cannot be decided: the search for " + question + " gave up after " +
                         std::to_string(nodes) + " steps");
    }
    return exhausted;
  };
  if (solvable && !shapes.empty()) {
    solution = solve(board, shapes);
    // Exhaustion is tested before missing references: a search that stopped early has not shown
    // that no cover exists.
    if (gaveUp(solution.nodes, solution.exhausted, "a way to cover the board")) {
    } else if (!solution.references) {
      problems.push_back("tiles cannot cover the board");
    } else {
      const TileRecord& first = record.tiles.front();
      // Only the first tile's hint is used, and it must map to a board cell before a search can be
      // pinned there.
      const HintPlace hint{first.hintX, first.hintY};
      const auto hintAt = hintCell(layout, hint);
      SolveResult pinned;
      if (!hintAt) {
        problems.push_back("hint place (" + formatFloat(hint.x) + ", " + formatFloat(hint.y) +
                           ") is not on a board cell");
      } else if (pinned = solve(board, shapes, *hintAt);
                 gaveUp(pinned.nodes, pinned.exhausted, "a solution from the hint place")) {
      } else if (pinned.references) {
        // The pinned solution replaces the free one, so the stats show a cover that agrees with
        // the hint.
        solution.references = pinned.references;
      } else {
        problems.push_back("the first tile at its hint place " + cellText(*hintAt) +
                           " belongs to no full solution");
      }
      if (levelNo >= options.uniqueFrom) {
        // Two is the limit because a second solution already settles the question.
        const CountResult count = countSolutions(board, shapes, 2);
        // Running out of budget matters only while fewer than two were found; with two in hand the
        // answer is known.
        if (gaveUp(count.nodes, count.exhausted && count.count < 2, "a second solution")) {
        } else if (count.count > 1) {
          problems.push_back("has more than one solution");
        }
      }
    }
  }

  if (stats) {
    // Without a solution the difficulty is left as it was.
    if (solution.references) stats->difficulty = measureDifficulty(board, shapes);
    stats->levelNo = levelNo;
    stats->tiles = static_cast<int>(record.tiles.size());
    stats->cells = board.size();
    // Steps of the free search alone, whereas largestSearch also covers the pinned and counting
    // ones.
    stats->searchNodes = solution.nodes;
    stats->largestSearch = largestSearch;
    stats->solution = solution.references;
  }
  for (std::string& line : problems) line = "level " + std::to_string(levelNo) + ": " + line;
  return problems;
}

LevelSetReport checkLevelSet(const std::map<int, Layout>& levels,
                             const std::vector<LevelRecord>& records,
                             const LevelCheckOptions& options) {
  LevelSetReport report;
  // Walks the expected numbers rather than the map, so a missing level still gets a stats entry
  // and counts as failed.
  for (int levelNo = 1; levelNo <= options.levelCount; ++levelNo) {
    std::vector<std::string> problems;
    // This reference stays valid through the loop body because the vector grows again only on the
    // next pass.
    LevelStats& stats = report.stats.emplace_back();
    stats.levelNo = levelNo;
    const auto layout = levels.find(levelNo);
    // Records are found by position: level 7 is records[6], so at least seven records are needed.
    const bool hasRecord = levelNo <= static_cast<int>(records.size());
    if (layout == levels.end()) {
      problems.push_back("level " + std::to_string(levelNo) + ": missing from Levels");
    }
    if (!hasRecord) {
      // A wrong number is reported, but the record is still checked against the board for its
      // position.
      problems.push_back("level " + std::to_string(levelNo) + ": missing from SolutionData");
    } else if (records[levelNo - 1].levelNo != levelNo) {
      problems.push_back("level " + std::to_string(levelNo) + ": SolutionData record " +
                         std::to_string(levelNo) + " has levelNo " +
                         std::to_string(records[levelNo - 1].levelNo));
    }
    if (layout != levels.end() && hasRecord) {
      auto found = checkLevel(levelNo, layout->second, records[levelNo - 1], options, &stats);
      problems.insert(problems.end(), found.begin(), found.end());
    }
    (problems.empty() ? report.passed : report.failed) += 1;
    report.problems.insert(report.problems.end(), problems.begin(), problems.end());
  }
  // Surplus levels add a problem without changing passed or failed, so ok() can be false while
  // failed is 0.
  for (const auto& [levelNo, layout] : levels) {
    if (levelNo > options.levelCount) {
      report.problems.push_back("Levels: unexpected level " + std::to_string(levelNo));
    }
  }
  if (static_cast<int>(records.size()) > options.levelCount) {
    report.problems.push_back("SolutionData: " + std::to_string(records.size()) +
                              " records, expected " + std::to_string(options.levelCount));
  }
  return report;
}

std::optional<LevelFolder> readLevelFolder(const std::string& folder,
                                           const LevelCheckOptions& options,
                                           LevelSetReport& unreadable) {
  LevelFolder read;
  // Separate try blocks let one call report both files when neither has the expected shape.
  try {
    read.levels = readLevels(readTextFile(folder + "/Levels.json"));
  } catch (const FormatError& error) {
    unreadable.problems.push_back(std::string("Levels.json: ") + error.what());
  }
  try {
    read.records = readSolutionData(readTextFile(folder + "/SolutionData.json"));
  } catch (const FormatError& error) {
    unreadable.problems.push_back(std::string("SolutionData.json: ") + error.what());
  }
  // Relies on `unreadable` arriving without problems: a line already in it would discard files
  // that were read.
  if (unreadable.problems.empty()) return read;
  unreadable.failed = options.levelCount;
  return std::nullopt;
}

LevelSetReport checkLevelFolder(const std::string& folder, const LevelCheckOptions& options) {
  LevelSetReport unreadable;
  const auto read = readLevelFolder(folder, options, unreadable);
  return read ? checkLevelSet(read->levels, read->records, options) : unreadable;
}

}  // namespace trigon::puzzle
