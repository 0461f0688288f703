// The level tables from the built-in level codes (the browser build).
#include "level/coded_level_tables.h"
#include "level/level_table_reader.h"
#include "platform/scene/error.h"

namespace trigon {
namespace {

CodedLevelTables builtIn(const Resources& resources) {
  auto tables = readCodedLevelTables(resources);
  if (!tables)
    throw MissingError(std::string("the text resource \"") + kLevelCodesResource + "\" is missing");
  return std::move(*tables);
}

}  // namespace

std::optional<LevelTable> readLevelTable(const Resources& resources, std::string*) {
  return builtIn(resources).levels;
}

std::optional<SolutionTable> readSolutionTable(const Resources& resources, std::string*) {
  return builtIn(resources).solutions;
}

}  // namespace trigon
