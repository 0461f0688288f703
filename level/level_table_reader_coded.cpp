// The level tables from the built-in level codes (the browser build).
#include "level/coded_level_tables.h"
#include "level/kept_table_read.h"
#include "level/level_table_reader.h"
#include "platform/resources/resources.h"
#include "platform/scene/error.h"

namespace trigon {
namespace {

// Serves both level tables from one decoded set, held in a static that lives as long as the
// process. Whichever reader runs first decodes the text; the other, finding the same text, gets a
// copy.
CodedLevelTables builtIn(const Resources& resources) {
  static KeptTableRead<CodedLevelTables> kept;
  auto tables = kept.get(resources.text(kLevelCodesResource), nullptr,
                         [&](std::string*) { return readCodedLevelTables(resources); });
  if (!tables)
    throw MissingError(std::string("the text resource \"") + kLevelCodesResource + "\" is missing");
  // `tables` is this call's own copy, so moving from it leaves the kept set whole.
  return std::move(*tables);
}

}  // namespace

// The unnamed argument is never written, so a caller's string keeps what it held.
std::optional<LevelTable> readLevelTable(const Resources& resources, std::string*) {
  return builtIn(resources).levels;
}

std::optional<SolutionTable> readSolutionTable(const Resources& resources, std::string*) {
  return builtIn(resources).solutions;
}

}  // namespace trigon
