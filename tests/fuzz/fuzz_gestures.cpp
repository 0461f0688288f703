// A gestures file as --replay reads it.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/input/pointer_script.h"

// The raw bytes, zero bytes included, reach the parser as one stream; its result and error text
// are ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  trigon::parsePointerScript(in, error);
  return 0;
}
