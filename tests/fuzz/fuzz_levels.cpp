// The "Levels" text as the game reads it (lenient, entry by entry) and as levelcheck reads it
// (strict), then the boards built from what was read.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "level/level_data.h"
#include "level/puzzle/board.h"
#include "level/puzzle/format_error.h"
#include "level/puzzle/level_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_discarded()) {
    std::string skipped;
    trigon::convertLevels(value, &skipped);
  }
  try {
    for (const auto& [number, layout] : trigon::puzzle::readLevels(text)) {
      const trigon::puzzle::Board board(layout);
      (void)board.size();
    }
  } catch (const trigon::puzzle::FormatError&) {
  }
  return 0;
}
