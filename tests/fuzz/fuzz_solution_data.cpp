// The "SolutionData" text as the game reads it (plain or wrapped, lenient) and as levelcheck
// reads it, then every tile shape built from the records.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "level/level_data.h"
#include "level/puzzle/format_error.h"
#include "level/puzzle/level_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_discarded()) {
    std::string skipped;
    if (auto table = trigon::convertSolutionData(value, &skipped))
      (void)trigon::writeSolutionDataWrapped(*table);
  }
  try {
    for (const auto& record : trigon::puzzle::readSolutionData(text))
      for (const auto& tile : record.tiles) (void)tile.shape().isConnected();
  } catch (const trigon::puzzle::FormatError&) {
  }
  return 0;
}
