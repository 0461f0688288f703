// A level code as the game reads it from a player: any text is refused with a reason or gives
// a level, and a level it gives is one the writer can write again and the reader read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "level/puzzle/level_code_reader.h"
#include "level/puzzle/level_code_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace trigon::puzzle;
  const LevelCodeRead read = readLevelCode({reinterpret_cast<const char*>(data), size});
  if (!read.level) {
    if (read.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const auto code = writeLevelCode(read.level->layout, read.level->record);
  if (!code) std::abort();
  const LevelCodeRead again = readLevelCode(*code);
  if (!again.level || again.level->layout != read.level->layout) std::abort();
  return 0;
}
